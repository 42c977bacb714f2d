// The text chart that both programs draw: one line per abscissa, in which 60 cells stand
// for the value range from its lower end (left) to its upper end (right), and the digits
// "1", "2" and "3" mark where the three function values lie.
#pragma once

#include <cstdio>
#include <optional>

constexpr int LARGHEZZA = 60; // cells in a row

// Column of valore in a row that starts at Ymin with cells intervallo wide: the quotient
// (valore - Ymin) / intervallo truncated toward zero; none when the quotient is infinite,
// not a number, or too large for an index. Only columns 0 to 59 are drawn.
std::optional<int> posiz_punto(float valore, float Ymin, float intervallo);

// Prints "\nX= " with x and a tab, then the 60 cells with the marks of y1, y2 and y3:
// "3" shows over "2" and "1", "2" over "1". No line break follows the last cell.
void disegna_riga(std::FILE *uscita, float x, float y1, float y2, float y3, float Ymin,
                  float intervallo);

// Prints the closing line, which also ends the last row.
void chiudi_grafico(std::FILE *uscita);
