// ostrel written the plain way, for the benchmark to compare against: one printf per
// number and one per cell, straight into stdio. It prints the same bytes as ostrel on
// any interval whose ends have tenfolds that fit in an int.
#include <cstdio>

static float f1(float x) { return static_cast<float>(static_cast<double>(x) * -22 + 4); }
static float f2(float x) { return static_cast<float>(-5 - static_cast<double>(x)); }
static float f3(float x) { return static_cast<float>(static_cast<double>(x) * 12.5 + 22); }

static float ascissa(long long I) { return static_cast<float>(static_cast<double>(I) / 10); }

static void riga(float x, float y1, float y2, float y3, float Ymin, float intervallo)
{
    char celle[60];
    for (int J = 0; J < 60; ++J)
        celle[J] = '.';
    const float y[3] = {y1, y2, y3};
    for (int k = 0; k < 3; ++k) {
        const double q = (static_cast<double>(y[k]) - Ymin) / intervallo;
        if (q > -1 && q < 60)
            celle[static_cast<int>(q)] = static_cast<char>('1' + k);
    }
    std::printf("\nX= %f\t", static_cast<double>(x));
    for (int J = 0; J < 60; ++J)
        std::printf("%c", celle[J]);
}

int main()
{
    float X1 = 0, X2 = 0;
    std::printf("\n dammi l'intervallo X1 e X2 come due numeri float\t");
    std::fflush(stdout);
    if (std::scanf("%f%f", &X1, &X2) < 0) {
        // nothing read: both ends stay 0
    }
    std::printf("\n intervallo considerato  %f  %f\n", static_cast<double>(X1), static_cast<double>(X2));
    const auto I1 = static_cast<long long>(static_cast<double>(X1) * 10);
    const auto I2 = static_cast<long long>(static_cast<double>(X2) * 10);
    float Ymin = 0, Ymax = 0;
    for (long long I = I1; I <= I2; ++I) {
        const float x = ascissa(I);
        std::printf("%f\t", static_cast<double>(x));
        const float y[3] = {f1(x), f2(x), f3(x)};
        for (float v : y) {
            if (v < Ymin)
                Ymin = v;
            if (v > Ymax)
                Ymax = v;
        }
        std::printf(" le tre funzioni =  %f\t%f\t%f\n", static_cast<double>(y[0]), static_cast<double>(y[1]),
                    static_cast<double>(y[2]));
    }
    std::printf("\nIl min e il max sono   %f  %f\n", static_cast<double>(Ymin), static_cast<double>(Ymax));
    const auto intervallo = static_cast<float>((static_cast<double>(Ymax) - Ymin) / 60);
    for (long long I = I1; I <= I2; ++I) {
        const float x = ascissa(I);
        riga(x, f1(x), f2(x), f3(x), Ymin, intervallo);
    }
    std::printf("\n FINE DEL GRAFICO\n\n\n");
    return 0;
}
