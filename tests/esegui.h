// Runs a built program over pipes, as a user at a console would.
#pragma once

#include "programmi.h"

#include <cstddef>
#include <string>
#include <vector>

struct Esito {
    std::string uscita; // all of standard output that was read
    std::string errore; // all of standard error
    int stato = -1;     // exit status, or -1 when the program did not exit normally
    int segnale = 0;    // the signal that ended the program, or 0
    long codice = -1;   // the exit code whole, as the system keeps it: on Windows all 32 bits,
                        // read as cmd's %ERRORLEVEL% shows them (exit(-1) gives -1 there,
                        // exit(255) 255); on POSIX the status, as stato
    double secondi = 0; // from the start until the program ended
};

// One exchange: wait until the output so far ends with domanda, then type risposta.
struct Battuta {
    std::string domanda;
    std::string risposta;
};

// Holds each reply back until its prompt has arrived; a prompt that does not arrive within
// a few seconds is a test failure. Standard input is closed after the last reply.
Esito dialogo(const char *programma, const std::vector<Battuta> &battute);

// Where standard output goes, when not to a pipe that is read to its end.
struct Destinazione {
    const char *file = nullptr;      // to this file instead, opened for writing
    bool chiusa = false;             // closed before the program starts
    std::size_t basta = SIZE_MAX;    // the pipe's reader goes away once it has this many
                                     // bytes, before the input is given
    bool sigpipe_di_norma = false;   // SIGPIPE at its default; otherwise ignored
    const char *disco_piccolo = nullptr; // Linux: to a file in this folder, on a filesystem of
                                         // 100 KiB mounted there for the program alone, in a
                                         // user and mount namespace of its own; status 125
                                         // where the system gives none
};

// Gives the whole of ingresso at once, then closes standard input.
Esito esegui(const char *programma, const std::string &ingresso, const Destinazione &verso = {});
