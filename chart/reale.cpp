#include "reale.h"

#include <cstdio>

char *reale_dettaglio::scrivi_reale_printf(char *testo, float v)
{
    char t[LUNGHEZZA_REALE + 1];
    const int n = std::snprintf(t, sizeof t, "%f", static_cast<double>(v));
    std::memcpy(testo, t, static_cast<std::size_t>(n));
    return testo + n;
}
