// The console of both programs. What they print is held here and handed to C stdio in large
// blocks; all of it goes out before every read and when the program ends, by a return from
// main or by std::exit. A write that fails ends the program at once with status 1 and
// "NAME: standard output: REASON" on standard error.
#pragma once

#include <cstddef>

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
// and what the program does last, once all it printed is out, before its console may close.
void congedo();
} // namespace console_dettaglio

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

// Prints as printf does.
#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
void stampa(const char *formato, ...);

// Hands all that is held to the console now.
void svuota();

// Reads two reals with "%f%f", once all that was printed has reached the console. The result
// of the read is not looked at: a real that the read does not deliver keeps its value.
void leggi(float &a, float &b);
