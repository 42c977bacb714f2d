#include "chart.h"
#include "reale.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

// --- indice: truncation toward zero, and nothing where it would not fit ---

TEST(Indice, TruncatesTowardZero)
{
    EXPECT_EQ(indice(0.0), 0);
    EXPECT_EQ(indice(0.99), 0);
    EXPECT_EQ(indice(-0.99), 0);
    EXPECT_EQ(indice(-1.2), -1);
    EXPECT_EQ(indice(57.354), 57);
    EXPECT_EQ(indice(-6.99999988), -6);
}

TEST(Indice, KeepsTheEdgesOfTheIndexRange)
{
    EXPECT_EQ(indice(2147483647.9), INT_MAX);
    EXPECT_EQ(indice(-2147483648.9), INT_MIN);
}

TEST(Indice, GivesNothingOutsideTheIndexRange)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (double q : {2147483648.0, -2147483649.0, 1e300, -1e300, inf, -inf,
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(indice(q).has_value()) << q;
}

// --- allarga: the value range grows only on strict comparisons ---

TEST(Allarga, WidensEitherEnd)
{
    float minimo = 0, massimo = 0;
    allarga(4, minimo, massimo);
    allarga(-5, minimo, massimo);
    allarga(2, minimo, massimo);
    EXPECT_EQ(minimo, -5);
    EXPECT_EQ(massimo, 4);
    allarga(std::numeric_limits<float>::quiet_NaN(), minimo, massimo);
    EXPECT_EQ(minimo, -5);
    EXPECT_EQ(massimo, 4);
}

// --- scrivi_reale: exactly the text of printf("%f") ---

std::string scritto(float v)
{
    char testo[LUNGHEZZA_REALE];
    return std::string(testo, scrivi_reale(testo, v));
}

std::string stampato(float v)
{
    char testo[LUNGHEZZA_REALE + 1];
    std::snprintf(testo, sizeof testo, "%f", static_cast<double>(v));
    return testo;
}

TEST(ScriviReale, WritesTheTextsWorthKnowing)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float v;
        const char *testo;
    } casi[] = {
        {0.0f, "0.000000"},
        {-0.0f, "-0.000000"},
        {-1e-9f, "-0.000000"},
        {0.0078125f, "0.007812"},  // a tie, to even
        {0.0234375f, "0.023438"},  // a tie, to even upwards
        {-1.8f, "-1.800000"},
        {23.25f, "23.250000"},
        {1000.02f, "1000.020020"},
        {0.99999994f, "1.000000"},           // the decimals carry into the whole part
        {99999.9921875f, "99999.992188"},    // a tie at five digits, to even upwards
        {99999992.0f, "99999992.000000"},    // the largest with eight digits before the point
        {100000000.0f, "100000000.000000"},
        {9007199254.0f, "9007199232.000000"},
        {3.4028234663852886e38f, "340282346638528859811704183484516925440.000000"},
        {-3.4028234663852886e38f, "-340282346638528859811704183484516925440.000000"},
        {inf, "inf"},
        {-inf, "-inf"},
        {nan, "nan"},
        // Widened to double for printing, a NaN keeps its sign on most machines, but RISC-V
        // and MIPS make a new one, without it: only printf's own text is expected here.
        {-nan, nullptr},
    };
    for (const auto &c : casi) {
        if (c.testo != nullptr) {
            EXPECT_EQ(scritto(c.v), c.testo);
        }
        EXPECT_EQ(scritto(c.v), stampato(c.v));
    }
}

TEST(ScriviReale, MatchesPrintfOnEveryTie)
{
    // A float ends in an exact half of the sixth decimal only as an odd multiple of 2^-7.
    for (int n = -20001; n <= 20001; n += 2) {
        const float v = static_cast<float>(n / 128.0);
        ASSERT_EQ(scritto(v), stampato(v)) << n << "/128";
    }
}

TEST(ScriviReale, MatchesPrintfAcrossAllFloats)
{
    // A stride through every bit pattern: both signs, every exponent, NaNs and infinities.
    for (std::uint64_t bit = 0; bit <= UINT32_MAX; bit += 4093) {
        const auto parola = static_cast<std::uint32_t>(bit);
        float v;
        std::memcpy(&v, &parola, sizeof v);
        ASSERT_EQ(scritto(v), stampato(v)) << std::hex << parola;
    }
}

TEST(ScriviReale, MatchesPrintfWhereTheWholePartGainsADigit)
{
    // The floats on both sides of each power of ten up to 10^7, where the count of digits
    // changes, those that round up to it included, of both signs.
    for (float potenza = 1; potenza <= 1e7f; potenza *= 10) {
        float v = potenza;
        for (int passi = 0; passi < 3000; ++passi)
            v = std::nextafter(v, 0.0f);
        for (int passi = 0; passi < 6000; ++passi, v = std::nextafter(v, 1e10f)) {
            ASSERT_EQ(scritto(v), stampato(v)) << v;
            ASSERT_EQ(scritto(-v), stampato(-v)) << -v;
        }
    }
}

TEST(ScriviReale, MatchesPrintfNearTheEdgeOfTheFastPath)
{
    // Around 10^8, where the digits worked out here hand over to printf.
    for (float v = 9.9e7f; v < 1.01e8f; v = std::nextafter(v, 1e10f)) {
        ASSERT_EQ(scritto(v), stampato(v)) << v;
        ASSERT_EQ(scritto(-v), stampato(-v)) << -v;
    }
}

} // namespace
