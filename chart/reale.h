// Reals on their way out: into an index, into the text of an output line.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#if defined(__FAST_MATH__)
#error "the printed results are exact IEEE 754 arithmetic: build without -ffast-math"
#endif
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "float arithmetic here carries more precision than the type (FLT_EVAL_METHOD is not 0, as with x87), which prints other digits: on i386 build with -msse2 -mfpmath=sse (the project's CMake does), elsewhere for an FPU that rounds each operation to its type"
#endif

// The index that q truncates to toward zero; none when q is not a number
// or its truncation does not fit in an int.
inline std::optional<int> indice(double q)
{
    // The truncation fits exactly when q lies strictly between the two integers just outside
    // the range of an int. Both bounds are exact in double, and a NaN fails both tests.
    constexpr double sotto = std::numeric_limits<int>::min() - 1.0;
    constexpr double sopra = std::numeric_limits<int>::max() + 1.0;
    if (q > sotto && q < sopra)
        return static_cast<int>(q);
    return std::nullopt;
}

// The room scrivi_reale needs for a float: a sign, the 39 integer digits of the largest
// float, the point and six decimals. It may write past the end of its text, within this room.
constexpr int LUNGHEZZA_REALE = 47;
// And for a double: a sign, the 309 integer digits of the largest double, the point and six
// decimals.
constexpr int LUNGHEZZA_DOPPIO = 1 + DBL_MAX_10_EXP + 1 + 1 + 6;

namespace reale_dettaglio {

// The texts "0000" to "9999", each in a word, the first digit lowest.
struct Quaterne {
    std::uint32_t di[10000];
};

constexpr Quaterne fai_quaterne()
{
    Quaterne q{};
    for (std::uint32_t n = 0; n < 10000; ++n)
        q.di[n] = ('0' + n / 1000) | ('0' + n / 100 % 10) << 8 | ('0' + n / 10 % 10) << 16 | ('0' + n % 10) << 24;
    return q;
}

inline constexpr Quaterne QUATERNE = fai_quaterne();

// The eight digits of n < 10^8 in text, leading zeros included, the first in the lowest byte.
inline std::uint64_t otto_cifre(std::uint32_t n)
{
    return QUATERNE.di[n / 10000] | std::uint64_t{QUATERNE.di[n % 10000]} << 32;
}

// The texts ".00" to ".99", each in a word, the point in the lowest byte.
struct Centesimi {
    std::uint32_t di[100];
};

constexpr Centesimi fai_centesimi()
{
    Centesimi c{};
    for (std::uint32_t n = 0; n < 100; ++n)
        c.di[n] = '.' | ('0' + n / 10) << 8 | ('0' + n % 10) << 16;
    return c;
}

inline constexpr Centesimi CENTESIMI = fai_centesimi();

// A point and six digits of n < 10^6 in text, leading zeros included.
inline std::uint64_t punto_e_sei_cifre(std::uint32_t n)
{
    return CENTESIMI.di[n / 10000] | std::uint64_t{QUATERNE.di[n % 10000]} << 24;
}

// Stores the eight bytes of a word of text, its lowest byte first, whatever the machine's
// byte order: this is the one place that depends on it.
inline void scrivi_parola(char *testo, std::uint64_t parola)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(testo, &parola, sizeof parola); // the machine's own order: one store
#else
    for (int i = 0; i < 8; ++i)
        testo[i] = static_cast<char>(parola >> (8 * i));
#endif
}

// How many digits n < 10^8 has, at least one. Told by comparing n with powers of ten, not by
// counting the zeros of its text: the comparisons need n alone, so the processor can foresee
// them while the digits are still being looked up, and over the neighbouring numbers of a
// table it foresees them right; the count on the text would wait for the lookups.
inline int cifre(std::uint32_t n)
{
    if (n < 10000)
        return n < 100 ? (n < 10 ? 1 : 2) : (n < 1000 ? 3 : 4);
    return n < 1000000 ? (n < 100000 ? 5 : 6) : (n < 10000000 ? 7 : 8);
}

// printf's own text, for the values too large for the digits above, infinities, NaNs and the
// digits of a double.
char *scrivi_reale_printf(char *testo, double v);

} // namespace reale_dettaglio

// Writes v as printf("%f") prints it, without a terminator; returns the end of the text.
// Always inline, as stampa's pieces are: g++ and clang would call it from a table line, and
// the call, with its spills, costs as much as a tenth of the line.
[[gnu::always_inline]] inline char *scrivi_reale(char *testo, float v)
{
    using namespace reale_dettaglio;
    // A float has 24 significant bits and 10^6 = 2^6 * 15625 adds 14, so the product is exact.
    // Below 10^8 the whole part has at most eight digits, even once rounded: a float close
    // enough to 10^8 to round up to it is a whole number and needs no rounding.
    const double milionesimi = std::fabs(static_cast<double>(v)) * 1e6;
    if (!(milionesimi < 1e14))
        return scrivi_reale_printf(testo, static_cast<double>(v));
    // Rounded to a whole number in the default rounding mode, a tie to even as printf breaks
    // it: below 2^52, the sum with 2^52 leaves no bit for a fraction, and its 52 bits of
    // mantissa are then that whole number. llrint would round the same, but it is a call into
    // libm on many machines; and this is quicker than converting the sum back.
    std::uint64_t bit;
    const double arrotondato = milionesimi + 0x1p52;
    std::memcpy(&bit, &arrotondato, sizeof bit);
    const std::uint64_t tutto = bit & ((std::uint64_t{1} << 52) - 1);
    const auto intero = static_cast<std::uint32_t>(tutto / 1000000);
    const auto decimali = static_cast<std::uint32_t>(tutto % 1000000);

    if (std::signbit(v))
        *testo++ = '-'; // also for -0 and for tiny negatives that print as -0.000000
    // The whole part's eight digits with its leading zeros shifted out. The word may reach
    // past the last digit: the decimals overwrite that.
    const int n = cifre(intero);
    scrivi_parola(testo, otto_cifre(intero) >> (8 * (8 - n)));
    testo += n;
    scrivi_parola(testo, punto_e_sei_cifre(decimali));
    return testo + 7;
}

// Writes v as printf("%f") prints it: a double has too many digits for the lookups above, and
// is printed rarely, so it keeps printf's own text.
inline char *scrivi_reale(char *testo, double v) { return reale_dettaglio::scrivi_reale_printf(testo, v); }
