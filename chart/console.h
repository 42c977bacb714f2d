// The console of both programs. What they print is held here and handed to C stdio in large
// blocks; all of it goes out before every read and when the program ends, by a return from
// main or by std::exit. A write that fails ends the program at once with status 1 and
// "NAME: standard output: REASON" on standard error.
#pragma once

#include "reale.h"

#include <cstddef>
#include <cstring>
#if defined(__EMSCRIPTEN__)
#include <cstdio>
#include <type_traits>
#endif

// The NAME of the error message; each program defines it.
extern const char PROGRAMMA[];

constexpr std::size_t CAPIENZA = 64 * 1024; // bytes held at most

namespace console_dettaglio {
inline char blocco[CAPIENZA];
inline std::size_t pieno = 0;
void scarica();
// What differs from platform to platform, in one source file for each:
// the errno of a write that has failed, as the platform's C library tells it;
int errore_di_scrittura();
// and what the program does last, once all it printed is out and before standard output is
// closed, before its console may close.
void congedo();
} // namespace console_dettaglio

// Where a call that prints stands in the source: its file and line, as the compiler knows
// them at the call; Origine::qui() as a default argument gives the caller's place. The page
// links each line of its terminal to the calls that printed it, and learns of them from
// console_dettaglio::origine(da), called as da's output starts: the place goes to the page's
// console (colla.js) with the number of bytes held, which tell where that output starts.
// A native console shows no source: there the place is empty and origine does nothing, so
// that a native program holds no source file's name and computes nothing more for it.
#if defined(__EMSCRIPTEN__)
struct Origine {
    const char *file;
    int riga;
    static constexpr Origine qui(const char *file = __builtin_FILE(), int riga = __builtin_LINE())
    {
        return {file, riga};
    }
};
namespace console_dettaglio {
extern "C" void funzioni_origine(std::size_t pieno, const char *file, int riga);
inline void origine(Origine da) { funzioni_origine(pieno, da.file, da.riga); }
// The values of the call placed last, each as its type and the digits that give it back
// exactly: "f" and %.9g for a float, "d" and %.17g for a double, "-" for a value of another
// type; a tab between each. The page works a table's values out again from them.
extern "C" void funzioni_esatti(const char *testo);
template <typename V>
char *esatto(char *testo, V v)
{
    if constexpr (std::is_same_v<V, float>) {
        return testo + std::sprintf(testo, "f%.9g\t", static_cast<double>(v));
    } else if constexpr (std::is_same_v<V, double>) {
        return testo + std::sprintf(testo, "d%.17g\t", v);
    } else {
        testo[0] = '-';
        testo[1] = '\t';
        return testo + 2;
    }
}
template <typename... T>
void esatti(T... valori)
{
    if constexpr (sizeof...(T) > 0) {
        char testo[sizeof...(T) * 32]; // "d-1.2345678901234567e-308\t" at most for each
        char *fine = testo;
        ((fine = esatto(fine, valori)), ...);
        fine[-1] = '\0';
        funzioni_esatti(testo);
    }
}
// A call that prints nothing, and the values it read or changed, as %f prints them: the
// page steps on it too.
template <std::size_t N>
void fatto(Origine da, const float (&valori)[N]);
} // namespace console_dettaglio
#else
struct Origine {
    const char *file;
    int riga;
    static constexpr Origine qui() { return {nullptr, 0}; }
};
namespace console_dettaglio {
inline void origine(Origine) {}
template <typename... T>
inline void esatti(T...) {}
template <std::size_t N>
inline void fatto(Origine, const float (&)[N]) {}
} // namespace console_dettaglio
#endif

// Room for n more bytes, n at most CAPIENZA: write them from the pointer returned, then pass
// their end to occupa. What is held goes out first when they would not fit.
inline char *spazio(std::size_t n)
{
    using namespace console_dettaglio;
    if (CAPIENZA - pieno < n)
        scarica();
    return blocco + pieno;
}

// Takes the bytes written from the last spazio up to fine as printed.
inline void occupa(const char *fine)
{
    console_dettaglio::pieno = static_cast<std::size_t>(fine - console_dettaglio::blocco);
}

// Prints as printf does, through vsnprintf: the path of any format that stampa does not
// write itself.
void stampa_printf(const char *formato, ...);

namespace console_dettaglio {

// How stampa writes a value of a type that it writes itself, a real with %f: the room its text
// takes at most, and the writing. A value of any other type goes to printf.
template <typename T>
struct Diretto {
    static constexpr bool scritto = false;
};
template <>
struct Diretto<float> {
    static constexpr bool scritto = true;
    static constexpr std::size_t misura = LUNGHEZZA_REALE;
    [[gnu::always_inline]] static char *scrivi(char *testo, float v) { return scrivi_reale(testo, v); }
};
template <>
struct Diretto<double> {
    static constexpr bool scritto = true;
    static constexpr std::size_t misura = LUNGHEZZA_DOPPIO;
    static char *scrivi(char *testo, double v) { return scrivi_reale(testo, v); }
};

// Whether formato holds nothing but text and, for each value in turn, a real and its %f, with
// no flag, width or precision. The scan stops at the first conversion that is not a plain %f,
// so it never reads past formato's end. Where stampa is inlined at an optimised call with a
// literal formato, as in the programs, the optimiser folds each strchr and the whole answer
// into a constant; elsewhere, as in a build without optimisation, the scan runs at each call.
[[gnu::always_inline]] inline bool diretto(const char *formato) { return std::strchr(formato, '%') == nullptr; }
template <typename T, typename... Resto>
[[gnu::always_inline]] inline bool diretto(const char *formato, T, Resto... resto)
{
    if constexpr (!Diretto<T>::scritto) {
        return false;
    } else {
        const char *segno = std::strchr(formato, '%');
        return segno != nullptr && segno[1] == 'f' && diretto(segno + 2, resto...);
    }
}

// Writes formato with its values, where diretto holds, as printf would; returns the end of
// the text. Folded as diretto is, the length of each piece of text becomes a constant too: the
// call becomes the stores of the text and the digits.
[[gnu::always_inline]] inline char *componi(char *testo, const char *formato)
{
    const std::size_t n = std::strlen(formato);
    std::memcpy(testo, formato, n);
    return testo + n;
}
template <typename T, typename... Resto>
[[gnu::always_inline]] inline char *componi(char *testo, const char *formato, T valore, Resto... resto)
{
    const char *segno = std::strchr(formato, '%');
    const auto n = static_cast<std::size_t>(segno - formato);
    std::memcpy(testo, formato, n);
    return componi(Diretto<T>::scrivi(testo + n, valore), segno + 2, resto...);
}

// stampa as a function, for the call at da: its text written straight into the block where
// componi can write it, by printf otherwise.
template <std::size_t N, typename... T>
[[gnu::always_inline]] inline void stampa_formato(Origine da, const char (&formato)[N], T... valori)
{
    origine(da);
    esatti(valori...);
    if constexpr ((Diretto<T>::scritto && ...)) {
        constexpr std::size_t n = (N + ... + Diretto<T>::misura);
        if (n <= CAPIENZA && diretto(formato, valori...)) {
            occupa(componi(spazio(n), formato, valori...));
            return;
        }
    }
    stampa_printf(formato, valori...);
}

// Never called: the compiler checks the format of each stampa against its values as it
// checks printf's.
#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
int formato_di_printf(const char *formato, ...);

} // namespace console_dettaglio

// Prints as printf does, the format a literal. A macro, so that the compiler, which checks a
// format only where it sees the literal, checks it against the values here; sizeof leaves
// that check uncompiled. The output is the call's own; stampa_da prints for the call at da,
// a function's caller.
#define stampa(...) stampa_da(Origine::qui(), __VA_ARGS__)
#define stampa_da(da, ...)                                                                         \
    (static_cast<void>(sizeof console_dettaglio::formato_di_printf(__VA_ARGS__)),                 \
     console_dettaglio::stampa_formato(da, __VA_ARGS__))

// Hands all that is held to the console now.
void svuota();

// Reads two reals with "%f%f", once all that was printed has reached the console. The result
// of the read is not looked at: a real that the read does not deliver keeps its value. The
// page's build tells its console the two as the read leaves them, for the call at da; a
// native build's leggi is what it always was.
#if defined(__EMSCRIPTEN__)
void leggi(float &a, float &b, Origine da = Origine::qui());
#else
void leggi(float &a, float &b);
#endif
