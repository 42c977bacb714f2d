#include "chart.h"

// A mark outside the row is not drawn; the row keeps its 60 cells.
static void segna(char *riga, std::optional<int> colonna, char cifra)
{
    if (colonna && *colonna >= 0 && *colonna < LARGHEZZA)
        riga[*colonna] = cifra;
}

#if defined(__EMSCRIPTEN__)
#include <cstdio>

extern "C" void funzioni_riga(std::size_t pieno, const char *testo);

// The page explains each row it shows from what the program drew it with, told to its
// console (colla.js) as the row's output starts: x, the three values, Ymin and the cell's
// width as %f prints them, then each value's quotient, as %f prints it and with twelve
// decimals, for one that %f rounds across a whole number, and its column, or none; a tab
// between each.
// The longest quotient, the largest double with twelve decimals, then its tab and the end.
constexpr int LUNGHEZZA_QUOZIENTE = LUNGHEZZA_DOPPIO + 6 + 2;
static void spiega_riga(const float (&reali)[6], const std::optional<int> (&colonne)[3])
{
    char testo[6 * (LUNGHEZZA_REALE + 1) + 6 * LUNGHEZZA_QUOZIENTE + 3 * 16];
    char *p = testo;
    for (const float v : reali) {
        p = scrivi_reale(p, v);
        *p++ = '\t';
    }
    for (int f = 1; f <= 3; ++f)
        p += std::snprintf(p, LUNGHEZZA_QUOZIENTE, "%f\t", quoziente(reali[f], reali[4], reali[5]));
    for (int f = 1; f <= 3; ++f)
        p += std::snprintf(p, LUNGHEZZA_QUOZIENTE, "%.12f\t", quoziente(reali[f], reali[4], reali[5]));
    for (const std::optional<int> &colonna : colonne) {
        if (colonna)
            p += std::snprintf(p, 16, "%d", *colonna);
        *p++ = '\t';
    }
    p[-1] = '\0';
    funzioni_riga(console_dettaglio::pieno, testo);
}
#endif

char *componi_riga(char *testo, float x, float y1, float y2, float y3, float Ymin, float intervallo)
{
    char *riga = console_dettaglio::componi(testo, "\nX= %f\t", x);
    for (int J = 0; J < LARGHEZZA; ++J)
        riga[J] = '.';
    // In this order, so that a later mark covers an earlier one in the same cell.
    segna(riga, posiz_punto(y1, Ymin, intervallo), '1');
    segna(riga, posiz_punto(y2, Ymin, intervallo), '2');
    segna(riga, posiz_punto(y3, Ymin, intervallo), '3');
#if defined(__EMSCRIPTEN__)
    spiega_riga({x, y1, y2, y3, Ymin, intervallo},
                {posiz_punto(y1, Ymin, intervallo), posiz_punto(y2, Ymin, intervallo), posiz_punto(y3, Ymin, intervallo)});
#endif
    return riga + LARGHEZZA;
}

void chiudi_grafico(Origine da) { stampa_da(da, "\n FINE DEL GRAFICO\n\n\n"); }
