// vandry: the lines of a triangle's three sides, tabulated and charted across the points.
#include "chart.h"
#include "reale.h"

#include <cstdlib>

const char PROGRAMMA[] = "vandry";

// The three points: main reads them, the sides read them at every evaluation.
float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0;

// Ordinate at t of the line through (p1, q1) and (p2, q2), in double and not rounded.
// Ends the program when the two points coincide.
double retta(float p1, float q1, float p2, float q2, float t)
{
    if (p1 == p2 && q1 == q2) {
        stampa("\npunti coincidenti");
        std::exit(-1); // the console hands out all it holds at the exit, this message included
    }
    // A vertical side divides by zero: the value is infinite, or NaN at t == p1, and goes on.
    const double pendenza = (static_cast<double>(q2) - q1) / (static_cast<double>(p2) - p1);
    return pendenza * (static_cast<double>(t) - p1) + q1;
}

double f1(float x) { return retta(X1, Y1, X2, Y2, x); }
double f2(float x) { return retta(X3, Y3, X2, Y2, x); } // anchored at point 3
double f3(float x) { return retta(X1, Y1, X3, Y3, x); }

static float avanza(float x, float deltaX) { return static_cast<float>(static_cast<double>(x) + deltaX); }

int main(int, char **)
{
    // A coordinate that the read does not deliver keeps its value.
    stampa("\n dammi il punto 1 X1 e Y1 \t");
    leggi(X1, Y1);
    stampa("\n dammi il punto 2 X2 e Y2 \t");
    leggi(X2, Y2);
    stampa("\n dammi il punto 3 X3 e Y3 \t");
    leggi(X3, Y3);

    // The bounding box of the points alone; the sides leave it past their end points.
    float Xmin = X1, Xmax = X1, Ymin = Y1, Ymax = Y1;
    allarga(X2, Xmin, Xmax);
    allarga(X3, Xmin, Xmax);
    allarga(Y2, Ymin, Ymax);
    allarga(Y3, Ymin, Ymax);
    stampa("\n minX  %f maxX %f minY %f maxY %f", Xmin, Xmax, Ymin, Ymax);

    const auto deltaX = static_cast<float>((static_cast<double>(Xmax) - Xmin) / 100);
    const auto deltaY = static_cast<float>((static_cast<double>(Ymax) - Ymin) / LARGHEZZA);
    stampa("\n deltaX e Y  %f   %f\n", deltaX, deltaY);

    // The abscissa is accumulated in float, so rounding errors add up along the rows.
    float x = Xmin;
    for (int I = 0; I < 100; ++I) {
        // All three sides before the row starts, so that a stop on coincident points
        // leaves no part of it; they are printed unrounded.
        const double y3 = f3(x);
        const double y2 = f2(x);
        const double y1 = f1(x);
        stampa("\n %f  %f %f  %f ", x, y1, y2, y3);
        x = avanza(x, deltaX);
    }

    // One row more than the table, up to the far edge of the box.
    x = Xmin;
    for (int I = 0; I <= 100; ++I) {
        const auto YY1 = static_cast<float>(f1(x));
        const auto YY2 = static_cast<float>(f2(x));
        const auto YY3 = static_cast<float>(f3(x));
        disegna_riga(x, YY1, YY2, YY3, Ymin, deltaY);
        x = avanza(x, deltaX);
    }
    chiudi_grafico();
    return 0;
}
