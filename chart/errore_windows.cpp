#include "console.h"

#include <cerrno>
#include <cstdlib>

#include <windows.h>

// Windows has no SIGPIPE, and its C library turns a write to a pipe whose reader has gone
// into EINVAL; the system's own code, kept in _doserrno, tells that case apart. It is
// reported as on POSIX, a broken pipe.
int console_dettaglio::errore_di_scrittura()
{
    if (errno == EINVAL && (_doserrno == ERROR_NO_DATA || _doserrno == ERROR_BROKEN_PIPE))
        return EPIPE;
    return errno;
}
