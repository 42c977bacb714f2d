// ostrel: three straight lines tabulated over the whole tenths of an interval, then charted.
#include "chart.h"
#include "reale.h"

#include <climits>
#include <cstdint>

const char PROGRAMMA[] = "ostrel";

// Each value is worked out in double from the float x, the product first.
float f1(float x) { return static_cast<float>(static_cast<double>(x) * -22 + 4); }
double f2(float x) { return -5 - static_cast<double>(x); } // every caller stores it as a float
float f3(float x) { return static_cast<float>(static_cast<double>(x) * 12.5 + 22); }

// Number of the sample at or inside an end: its tenfold truncated toward zero. A tenfold
// that is not a number or does not fit in an index gives the smallest index.
static int numero_campione(float X) { return indice(static_cast<double>(X) * 10).value_or(INT_MIN); }

// Computed from I, not accumulated, so that the chart pass meets the abscissas of the table.
static float ascissa(std::int64_t I) { return static_cast<float>(static_cast<double>(I) / 10); }

int main(int, char **)
{
    // An end that the read does not deliver stays 0.
    float X1 = 0, X2 = 0;
    stampa("\n dammi l'intervallo X1 e X2 come due numeri float\t");
    leggi(X1, X2);
    stampa("\n intervallo considerato  %f  %f\n", X1, X2);

    const int I1 = numero_campione(X1);
    const int I2 = numero_campione(X2);

    // The counters are wider than an index, so that ++I cannot overflow after I2.
    float Ymin = 0, Ymax = 0;
    for (std::int64_t I = I1; I <= I2; ++I) {
        const float x = ascissa(I);
        stampa("%f\t", x);
        const float y1 = f1(x);
        allarga(y1, Ymin, Ymax);
        const auto y2 = static_cast<float>(f2(x));
        allarga(y2, Ymin, Ymax);
        const float y3 = f3(x);
        allarga(y3, Ymin, Ymax);
        stampa(" le tre funzioni =  %f\t%f\t%f\n", y1, y2, y3);
    }
    stampa("\nIl min e il max sono   %f  %f\n", Ymin, Ymax);

    // Rounded to float here: the column of the upper end depends on which way it went.
    const auto intervallo = static_cast<float>((static_cast<double>(Ymax) - Ymin) / LARGHEZZA);
    for (std::int64_t I = I1; I <= I2; ++I) {
        const float x = ascissa(I);
        disegna_riga(x, f1(x), static_cast<float>(f2(x)), f3(x), Ymin, intervallo);
    }
    chiudi_grafico();
    return 0;
}
