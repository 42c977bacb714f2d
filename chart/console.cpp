#include "console.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace console_dettaglio;

namespace {

[[noreturn]] void fallita()
{
    const int e = errore_di_scrittura();
    std::fprintf(stderr, "%s: standard output: %s\n", PROGRAMMA, e != 0 ? std::strerror(e) : "write error");
    // Not exit: this may run inside it, and nothing held is worth another failed write.
    std::_Exit(1);
}

// A text that printf cannot make of its format and values, as a wide character that the
// locale cannot write: the program's own fault, which no write would mend. What is held goes
// out first.
[[noreturn]] void formato_sbagliato(const char *formato)
{
    const int e = errno;
    scarica();
    std::fprintf(stderr, "%s: bad format \"%s\"%s%s\n", PROGRAMMA, formato, e != 0 ? ": " : "",
                 e != 0 ? std::strerror(e) : "");
    std::_Exit(1);
}

// A write to stdout has failed when its result says so, or when the stream's own error state
// does: mingw-w64's vfprintf returns success after the write under it failed.
void verifica(bool riuscita)
{
    if (!riuscita || std::ferror(stdout))
        fallita();
}

// The last of the program's output, and the close that reports a write stdio held back.
struct Chiusura {
    // The blocks held here are stdio's buffer: stdio passes them on as they come.
    Chiusura() { std::setvbuf(stdout, nullptr, _IONBF, 0); }
    ~Chiusura()
    {
        scarica();
        // All is out, as stdio holds nothing back. The farewell comes before the close: on
        // Windows, closing standard output lets go of its console handle too, and the
        // farewell would no longer find the console to wait at.
        congedo();
        errno = 0;
        if (std::fclose(stdout) != 0)
            fallita();
    }
} chiusura;

} // namespace

void console_dettaglio::scarica()
{
    errno = 0;
    if (pieno != 0)
        verifica(std::fwrite(blocco, 1, pieno, stdout) == pieno);
    pieno = 0;
}

void stampa_printf(const char *formato, ...)
{
    std::va_list valori;
    va_start(valori, formato);
    std::va_list copia;
    va_copy(copia, valori);
    const std::size_t libero = CAPIENZA - pieno;
    errno = 0;
    const int n = std::vsnprintf(blocco + pieno, libero, formato, valori);
    if (n < 0)
        formato_sbagliato(formato);
    if (static_cast<std::size_t>(n) < libero) {
        pieno += static_cast<std::size_t>(n);
    } else {
        // Too long for the free room: what is held goes first, then the text straight to stdio.
        scarica();
        errno = 0;
        verifica(std::vfprintf(stdout, formato, copia) >= 0);
    }
    va_end(copia);
    va_end(valori);
}

void svuota()
{
    scarica();
    errno = 0;
    verifica(std::fflush(stdout) == 0);
}

#if defined(__EMSCRIPTEN__)
void leggi(float &a, float &b, Origine da)
{
    svuota();
    [[maybe_unused]] const int letti = std::scanf("%f%f", &a, &b);
    console_dettaglio::fatto(da, {a, b});
}

// The values of a call that prints nothing, told to the page's console (colla.js) where the
// output stands: each as %f prints it, a tab between each; then each exactly.
extern "C" void funzioni_passo(std::size_t pieno, const char *file, int riga, const char *fatto);
template <std::size_t N>
void console_dettaglio::fatto(Origine da, const float (&valori)[N])
{
    char testo[N * (LUNGHEZZA_REALE + 1)];
    char *p = testo;
    for (const float v : valori) {
        p = scrivi_reale(p, v);
        *p++ = '\t';
    }
    p[-1] = '\0';
    funzioni_passo(pieno, da.file, da.riga, testo);
    char cifre[N * 32];
    p = cifre;
    for (const float v : valori)
        p = esatto(p, v);
    p[-1] = '\0';
    funzioni_esatti(cifre);
}
template void console_dettaglio::fatto(Origine, const float (&)[2]);
template void console_dettaglio::fatto(Origine, const float (&)[5]);
#else
void leggi(float &a, float &b)
{
    svuota();
    [[maybe_unused]] const int letti = std::scanf("%f%f", &a, &b);
}
#endif
