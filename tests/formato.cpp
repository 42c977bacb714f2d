// Compiled by the tests with format warnings as errors: a stampa whose values do not suit its
// format must not compile, as with printf.
#include "console.h"

void stampa_un_numero(int n)
{
#if defined(VALORI_GIUSTI)
    stampa("%d\t%f\n", n, 1.0f);
#else
    stampa("%f\n", n);
#endif
}
