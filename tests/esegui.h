// Runs a built program over pipes, as a user at a console would.
#pragma once

#include <string>
#include <vector>

struct Esito {
    std::string uscita; // all of standard output
    int stato = -1;     // exit status, or -1 when the program did not exit normally
};

// One exchange: wait until the output so far ends with domanda, then type risposta.
struct Battuta {
    std::string domanda;
    std::string risposta;
};

// Holds each reply back until its prompt has arrived; a prompt that does not arrive within
// a few seconds is a test failure. Standard input is closed after the last reply.
Esito dialogo(const char *programma, const std::vector<Battuta> &battute);

// Gives the whole of ingresso at once, then closes standard input.
Esito esegui(const char *programma, const std::string &ingresso);
