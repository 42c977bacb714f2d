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
    if (!(milionesimi < 0x1p53)) {
        // Too large for the whole-number path, infinite or not a number: printf has the text.
        char t[LUNGHEZZA_REALE + 1];
        const int n = std::snprintf(t, sizeof t, "%f", static_cast<double>(v));
        std::memcpy(testo, t, static_cast<std::size_t>(n));
        return testo + n;
    }
    if (std::signbit(v))
        *testo++ = '-'; // also for -0 and for tiny negatives that print as -0.000000
    auto resto = static_cast<std::uint64_t>(milionesimi);
    char cifre[20];
    int k = 0;
    do {
        cifre[k++] = static_cast<char>('0' + resto % 10);
        resto /= 10;
    } while (resto != 0 || k <= 6); // six decimals and at least one integer digit
    while (k > 6)
        *testo++ = cifre[--k];
    *testo++ = '.';
    while (k > 0)
        *testo++ = cifre[--k];
    return testo;
}
