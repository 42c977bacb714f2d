#include "console.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <windows.h>
#include <winternl.h>

namespace {

// Whether standard output is a file on a disk with no room left for this user. The volume is
// asked through the file's handle, which every kind of file has; a path may not (a file that
// wine was given by Linux has none).
bool disco_pieno()
{
    const HANDLE uscita = GetStdHandle(STD_OUTPUT_HANDLE);
    if (GetFileType(uscita) != FILE_TYPE_DISK)
        return false;
    IO_STATUS_BLOCK stato;
    FILE_FS_FULL_SIZE_INFORMATION misure;
    return NT_SUCCESS(NtQueryVolumeInformationFile(uscita, &stato, &misure, sizeof misure, FileFsFullSizeInformation)) &&
           misure.CallerAvailableAllocationUnits.QuadPart == 0;
}

} // namespace

// Windows has no SIGPIPE, and its C library turns a write to a pipe whose reader has gone
// into EINVAL; the system's own code, kept in _doserrno, tells that case apart: the pipe
// is being closed, or is closed, or (as wine reports a reader that is not a Windows
// process) no longer connected. It is reported as on POSIX, a broken pipe.
// A write that fills the disk part way through gives EINVAL too, with no code of the
// system's (under wine; what Windows' own msvcrt gives is not known here), where a write
// that finds no room at all gives ENOSPC: a disk that has no room left is reported full.
int console_dettaglio::errore_di_scrittura()
{
    const int errore = errno;
    if (errore != EINVAL)
        return errore;
    if (_doserrno == ERROR_NO_DATA || _doserrno == ERROR_BROKEN_PIPE || _doserrno == ERROR_PIPE_NOT_CONNECTED)
        return EPIPE;
    return disco_pieno() ? ENOSPC : errore;
}

// A program started from Explorer gets a console of its own, which closes the moment the
// program ends, before anyone has read the run. That console holds this process alone; one
// that a command prompt shares holds the prompt too. There, with both standard input and
// standard output at the console, the program waits for Enter, asked on standard error, so
// that standard output stays what it is. What is left of the line last typed is dropped
// first, or its line break would end the wait at once.
void console_dettaglio::congedo()
{
    DWORD processi[2];
    DWORD modo;
    const HANDLE ingresso = GetStdHandle(STD_INPUT_HANDLE);
    if (GetConsoleProcessList(processi, 2) != 1 || !GetConsoleMode(ingresso, &modo) ||
        !GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &modo))
        return;
    std::fputs("\n\nPremi Invio per chiudere la finestra.", stderr);
    std::fflush(stderr);
    FlushConsoleInputBuffer(ingresso);
    char riga[256];
    DWORD letti = 0;
    while (ReadConsoleA(ingresso, riga, sizeof riga, &letti, nullptr) && letti > 0 && riga[letti - 1] != '\n') {
    }
}
