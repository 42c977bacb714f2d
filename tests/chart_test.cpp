#include "chart.h"

#include "atteso.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// The step both programs use: the width of the range over the row's cells, rounded to float.
float passo(float Ymin, float Ymax)
{
    return static_cast<float>((static_cast<double>(Ymax) - Ymin) / LARGHEZZA);
}

// --- posiz_punto: the column of a value ---

struct Colonna {
    const char *nome;
    float valore, Ymin, intervallo;
    std::optional<int> atteso;
};

// Names the case in test listings, instead of a dump of its bytes.
void PrintTo(const Colonna &c, std::ostream *os) { *os << c.nome; }

class PosizPunto : public testing::TestWithParam<Colonna> {};

TEST_P(PosizPunto, Column)
{
    const Colonna &c = GetParam();
    EXPECT_EQ(posiz_punto(c.valore, c.Ymin, c.intervallo), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, PosizPunto,
    testing::Values(
        Colonna{"LowerEnd", -5.1f, -5.1f, passo(-5.1f, 23.25f), 0},
        Colonna{"OneStepAbove", 0.25f, 0, 0.25f, 1},
        Colonna{"ThirdOfAStepBelow", -0.25f, 0, 0.75f, 0},
        Colonna{"OnePointTwoStepsBelow", -1.2f, 0, 1, -1},
        Colonna{"InsideTheRow", 22, -5.1f, passo(-5.1f, 23.25f), 57},
        // 189 / 60 = 3.15 rounds up to 3.1500000954: the upper end stays in the row.
        Colonna{"UpperEndStepRoundedUp", 136, -53, passo(-53, 136), 59},
        // 28.35 / 60 rounds down to 0.4724999964: the upper end falls just past it.
        Colonna{"UpperEndStepRoundedDown", 23.25f, -5.1f, passo(-5.1f, 23.25f), 60},
        Colonna{"UpperEndStepExact", 34.5f, -18, passo(-18, 34.5f), 60},
        // The difference taken in double is 29.6999998 and its quotient 59.999999; taken in
        // float it would round up to 29.7000008 and reach 60.000001.
        Colonna{"DifferenceInDouble", 24.5f, -5.2f, passo(-5.2f, 24.5f), 59},
        // 1777.5 / 29.625 is exactly 60; times the reciprocal of 29.625 it would be
        // 59.99999999999999 and show the upper end in cell 59.
        Colonna{"DividedByTheStep", 659.5f, -1118, passo(-1118, 659.5f), 60},
        Colonna{"FarOutside", 6, 0, passo(0, 3), 119},
        Colonna{"TooLargeForAnIndex", 3e9f, 0, 1, std::nullopt},
        Colonna{"TooSmallForAnIndex", -3e9f, 0, 1, std::nullopt},
        Colonna{"InfiniteValue", inf, 0, 1, std::nullopt},
        Colonna{"MinusInfiniteValue", -inf, 0, 1, std::nullopt},
        Colonna{"NaNValue", nan, 0, 1, std::nullopt},
        Colonna{"ZeroStepAtTheLowerEnd", 5, 5, 0, std::nullopt},
        Colonna{"ZeroStepAbove", 6, 5, 0, std::nullopt}),
    [](const testing::TestParamInfo<Colonna> &info) { return info.param.nome; });

// --- componi_riga: the text of a row ---

std::string riga_di(float x, float y1, float y2, float y3, float Ymin, float intervallo)
{
    char testo[LUNGHEZZA_RIGA];
    return std::string(testo, componi_riga(testo, x, y1, y2, y3, Ymin, intervallo));
}

TEST(ComponiRiga, PrintsHeaderAndSixtyCells)
{
    const float intervallo = passo(-5.1f, 23.25f);
    EXPECT_EQ(riga_di(0, 4, -5, 22, -5.1f, intervallo),
              riga("0.000000", {{0, '2'}, {19, '1'}, {57, '3'}}));
}

TEST(ComponiRiga, LeavesOutMarksOutsideTheRow)
{
    const float intervallo = passo(-5.1f, 23.25f);
    EXPECT_EQ(riga_di(0.1f, 1.8f, -5.1f, 23.25f, -5.1f, intervallo),
              riga("0.100000", {{0, '2'}, {14, '1'}}));
    EXPECT_EQ(riga_di(-2, -1.5f, 3e9f, 60, 0, 1),
              riga("-2.000000", {}));
    EXPECT_EQ(riga_di(1, inf, -inf, nan, 0, 1),
              riga("1.000000", {}));
    EXPECT_EQ(riga_di(1, 5, 5, 6, 5, 0),
              riga("1.000000", {}));
}

TEST(ComponiRiga, MarkWithoutAColumnLeavesNoTrace)
{
    // Rows one after the other, as a chart draws them: a mark that has no column must not
    // turn up at the column of an earlier mark, of this row or of the row before.
    EXPECT_EQ(riga_di(0, 10, 20, 30, 0, 1) + riga_di(1, 15, nan, inf, 0, 1) +
                  riga_di(2, -inf, 25, nan, 0, 1) + riga_di(3, 5, 6, 7, 0, 0),
              riga("0.000000", {{10, '1'}, {20, '2'}, {30, '3'}}) + riga("1.000000", {{15, '1'}}) +
                  riga("2.000000", {{25, '2'}}) + riga("3.000000", {}));
}

TEST(ComponiRiga, LaterMarksCoverEarlierOnes)
{
    // All three in one cell, then each pair in turn.
    EXPECT_EQ(riga_di(0, 7, 7, 7, 0, 1),
              riga("0.000000", {{7, '3'}}));
    EXPECT_EQ(riga_di(0, 7, 7, 9, 0, 1),
              riga("0.000000", {{7, '2'}, {9, '3'}}));
    EXPECT_EQ(riga_di(0, 7, 9, 7, 0, 1),
              riga("0.000000", {{7, '3'}, {9, '2'}}));
    EXPECT_EQ(riga_di(0, 9, 7, 7, 0, 1),
              riga("0.000000", {{7, '3'}, {9, '1'}}));
}

TEST(ComponiRiga, WritesNothingPastTheLongestRow)
{
    // The widest abscissa fills the row's whole room; marks at column 60 and beyond would
    // land just past it, on bytes that the next text overwrites in a whole run.
    char testo[LUNGHEZZA_RIGA + 64];
    const std::string sentinella(64, '#');
    for (const float y : {60.0f, 61.0f, 123.0f}) {
        sentinella.copy(testo + LUNGHEZZA_RIGA, sentinella.size());
        const char *fine = componi_riga(testo, -3.4028234663852886e38f, 0, y, y, 0, 1);
        EXPECT_EQ(fine, testo + LUNGHEZZA_RIGA) << y;
        EXPECT_EQ(std::string(testo + LUNGHEZZA_RIGA, sentinella.size()), sentinella) << y;
    }
}

TEST(ComponiRiga, HeaderCarriesTheWholeAbscissa)
{
    EXPECT_EQ(riga_di(-0.0f, 0, 0, 0, 0, 1),
              riga("-0.000000", {{0, '3'}}));
    EXPECT_EQ(riga_di(3.4028234663852886e38f, 0, 0, 0, 0, 1),
              riga("340282346638528859811704183484516925440.000000", {{0, '3'}}));
}

} // namespace
