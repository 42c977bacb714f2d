#include "chart.h"

// A mark outside the row is not drawn; the row keeps its 60 cells.
static void segna(char *riga, std::optional<int> colonna, char cifra)
{
    if (colonna && *colonna >= 0 && *colonna < LARGHEZZA)
        riga[*colonna] = cifra;
}

char *componi_riga(char *testo, float x, float y1, float y2, float y3, float Ymin, float intervallo)
{
    char *riga = console_dettaglio::componi(testo, "\nX= %f\t", x);
    for (int J = 0; J < LARGHEZZA; ++J)
        riga[J] = '.';
    // In this order, so that a later mark covers an earlier one in the same cell.
    segna(riga, posiz_punto(y1, Ymin, intervallo), '1');
    segna(riga, posiz_punto(y2, Ymin, intervallo), '2');
    segna(riga, posiz_punto(y3, Ymin, intervallo), '3');
    return riga + LARGHEZZA;
}

void chiudi_grafico(Origine da) { stampa_da(da, "\n FINE DEL GRAFICO\n\n\n"); }
