#include "console.h"

#include <cerrno>

// A POSIX write says why it failed in errno, a reader that has gone included (EPIPE).
int console_dettaglio::errore_di_scrittura() { return errno; }

// A terminal stays open when the program ends: nothing to wait for.
void console_dettaglio::congedo() {}
