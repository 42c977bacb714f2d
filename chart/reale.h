// Reals on their way out: into an index, into a value range, into the text of an output line.
#pragma once

#include <cstring>
#include <optional>

#if defined(__FAST_MATH__)
#error "the printed results are exact IEEE 754 arithmetic: build without -ffast-math"
#endif

// The index that q truncates to toward zero; none when q is not a number
// or its truncation does not fit in an int.
std::optional<int> indice(double q);

// Widens [minimo, massimo] to take in v. The tests are strict, so a NaN changes nothing.
inline void allarga(float v, float &minimo, float &massimo)
{
    if (v < minimo)
        minimo = v;
    if (v > massimo)
        massimo = v;
}

// The longest text of scrivi_reale: a sign, the 39 integer digits of the largest float,
// the point and six decimals.
constexpr int LUNGHEZZA_REALE = 47;

// Writes v as printf("%f") prints it, without a terminator; returns the end of the text.
char *scrivi_reale(char *testo, float v);

// Writes a fixed text, without its terminator; returns the end of the text.
template <std::size_t N>
char *scrivi_testo(char *testo, const char (&fisso)[N])
{
    std::memcpy(testo, fisso, N - 1);
    return testo + (N - 1);
}
