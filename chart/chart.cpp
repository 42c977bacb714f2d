#include "chart.h"

#include "reale.h"

std::optional<int> posiz_punto(float valore, float Ymin, float intervallo)
{
    // Truncation toward zero, not rounding down: a value less than one cell below Ymin
    // still lands in cell 0.
    return indice((static_cast<double>(valore) - Ymin) / intervallo);
}

// A mark outside the row is not drawn; the row keeps its 60 cells.
static void segna(char *riga, std::optional<int> colonna, char cifra)
{
    if (colonna && *colonna >= 0 && *colonna < LARGHEZZA)
        riga[*colonna] = cifra;
}

void disegna_riga(std::FILE *uscita, float x, float y1, float y2, float y3, float Ymin,
                  float intervallo)
{
    // The line is assembled here and written in one call: rows are the bulk of a wide chart.
    char linea[sizeof "\nX= \t" + LUNGHEZZA_REALE + LARGHEZZA];
    char *p = scrivi_testo(linea, "\nX= ");
    p = scrivi_reale(p, x);
    p = scrivi_testo(p, "\t");

    char *riga = p;
    for (int J = 0; J < LARGHEZZA; ++J)
        riga[J] = '.';
    // In this order, so that a later mark covers an earlier one in the same cell.
    segna(riga, posiz_punto(y1, Ymin, intervallo), '1');
    segna(riga, posiz_punto(y2, Ymin, intervallo), '2');
    segna(riga, posiz_punto(y3, Ymin, intervallo), '3');

    std::fwrite(linea, 1, static_cast<std::size_t>(riga + LARGHEZZA - linea), uscita);
}

void chiudi_grafico(std::FILE *uscita)
{
    std::fputs("\n FINE DEL GRAFICO\n\n\n", uscita);
}
