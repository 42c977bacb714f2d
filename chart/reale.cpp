#include "reale.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

std::optional<int> indice(double q)
{
    // The truncation fits exactly when q lies strictly between the two integers just outside
    // the range of an int. Both bounds are exact in double, and a NaN fails both tests.
    constexpr double sotto = std::numeric_limits<int>::min() - 1.0;
    constexpr double sopra = std::numeric_limits<int>::max() + 1.0;
    if (q > sotto && q < sopra)
        return static_cast<int>(q);
    return std::nullopt;
}

char *scrivi_reale(char *testo, float v)
{
    // A float has 24 significant bits and 10^6 = 2^6 * 15625 adds 14, so the product is exact
    // in double, and rounding it to a whole number breaks a tie to even, as printf does.
    const double milionesimi = std::nearbyint(std::fabs(static_cast<double>(v)) * 1e6);
    if (!(milionesimi < 0x1p32 * 1e6)) {
        // Too large for 32-bit digits, infinite or not a number: printf has the text.
        char t[LUNGHEZZA_REALE + 1];
        const int n = std::snprintf(t, sizeof t, "%f", static_cast<double>(v));
        std::memcpy(testo, t, static_cast<std::size_t>(n));
        return testo + n;
    }
    const auto tutto = static_cast<std::uint64_t>(milionesimi);
    auto intero = static_cast<std::uint32_t>(tutto / 1000000);
    auto decimali = static_cast<std::uint32_t>(tutto % 1000000);

    if (std::signbit(v))
        *testo++ = '-'; // also for -0 and for tiny negatives that print as -0.000000
    char cifre[10];
    char *c = cifre + sizeof cifre;
    do {
        *--c = static_cast<char>('0' + intero % 10);
        intero /= 10;
    } while (intero != 0);
    const auto n = static_cast<std::size_t>(cifre + sizeof cifre - c);
    std::memcpy(testo, c, n);
    testo += n;
    *testo++ = '.';
    for (int k = 5; k >= 0; --k) {
        testo[k] = static_cast<char>('0' + decimali % 10);
        decimali /= 10;
    }
    return testo + 6;
}
