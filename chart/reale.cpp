/*
 * Formats reals with snprintf, by way of a local buffer.
 */
#include "reale.h"

#include <cstdio>

char *reale_dettaglio::scrivi_reale_printf(char *testo, double v)
{
    char t[LUNGHEZZA_DOPPIO + 1];
    const int n = std::snprintf(t, sizeof t, "%f", v);
    // The terminator stays behind: LUNGHEZZA_REALE counts no byte for it.
    std::memcpy(testo, t, static_cast<std::size_t>(n));
    return testo + n;
}
