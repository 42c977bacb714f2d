// The text chart that both programs draw: one line per abscissa, in which 60 cells stand
// for the value range from its lower end (left) to its upper end (right), and the digits
// "1", "2" and "3" mark where the three function values lie.
#pragma once

#include "console.h"
#include "reale.h"

#include <cstddef>
#include <optional>

constexpr int LARGHEZZA = 60; // cells in a row

// Column of valore in a row that starts at Ymin with cells intervallo wide: its quotient
// (valore - Ymin) / intervallo, worked out in double, truncated toward zero; none when the
// quotient is infinite, not a number, or too large for an index. Only columns 0 to 59 are
// drawn.
inline double quoziente(float valore, float Ymin, float intervallo)
{
    return (static_cast<double>(valore) - Ymin) / intervallo;
}
inline std::optional<int> posiz_punto(float valore, float Ymin, float intervallo)
{
    // Truncation toward zero, not rounding down: a value less than one cell below Ymin
    // still lands in cell 0.
    return indice(quoziente(valore, Ymin, intervallo));
}

// Widens [minimo, massimo] to take in v. The tests are strict, so a NaN changes nothing.
// The page's build tells its console what the call did (console_dettaglio::fatto).
inline void allarga(float v, float &minimo, float &massimo, Origine da = Origine::qui())
{
    const float prima[] = {minimo, massimo};
    if (v < minimo)
        minimo = v;
    if (v > massimo)
        massimo = v;
    console_dettaglio::fatto(da, {v, prima[0], prima[1], minimo, massimo});
}

// The longest row: its header with the longest abscissa, then the cells.
constexpr std::size_t LUNGHEZZA_RIGA = sizeof "\nX= \t" - 1 + LUNGHEZZA_REALE + LARGHEZZA;

// Writes "\nX= " with x and a tab, then the 60 cells with the marks of y1, y2 and y3:
// "3" shows over "2" and "1", "2" over "1". No line break follows the last cell.
// Returns the end of the row, at most LUNGHEZZA_RIGA bytes on.
char *componi_riga(char *testo, float x, float y1, float y2, float y3, float Ymin, float intervallo);

// Prints the row of componi_riga, as the caller's output.
inline void disegna_riga(float x, float y1, float y2, float y3, float Ymin, float intervallo,
                         Origine da = Origine::qui())
{
    console_dettaglio::origine(da);
    occupa(componi_riga(spazio(LUNGHEZZA_RIGA), x, y1, y2, y3, Ymin, intervallo));
}

// Prints the closing line, which also ends the last row, as the caller's output.
void chiudi_grafico(Origine da = Origine::qui());
