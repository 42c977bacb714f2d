/*
 * Starts a program with pipes on its standard input and output, feeds it text, and gathers what it
 * prints and its exit status. Both entry points ignore SIGPIPE, start the child and finish in
 * concludi, which closes the input, drains the output and reaps the child. With dialogo each reply
 * waits for its prompt; with esegui the input is written before any output is read.
 */
#include "esegui.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

constexpr int ATTESA_MS = 10000; // for one prompt, or for the rest of the output

struct Processo {
    pid_t pid;
    int ingresso; // our end of its standard input
    int uscita;   // our end of its standard output
};

Processo avvia(const char *programma)
{
    int verso[2], da[2];
    if (pipe(verso) != 0 || pipe(da) != 0)
        throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork");
    if (pid == 0) {
        dup2(verso[0], STDIN_FILENO);
        dup2(da[1], STDOUT_FILENO);
        close(verso[0]);
        // If the child kept this write end, it would never see the end of its own input.
        close(verso[1]);
        close(da[0]);
        close(da[1]);
        execl(programma, programma, static_cast<char *>(nullptr));
        // Reached only when execl fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    close(verso[0]);
    // While the parent held this end, read could not report the end of the output.
    close(da[1]);
    return {pid, verso[1], da[0]};
}

// Reads what is there; false at the end of the output or when nothing came in time.
bool leggi(int fd, std::string &testo, int ms)
{
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0)
        return false;
    char blocco[65536];
    const ssize_t n = read(fd, blocco, sizeof blocco);
    if (n <= 0)
        return false;
    testo.append(blocco, static_cast<std::size_t>(n));
    return true;
}

bool finisce_con(const std::string &testo, const std::string &coda)
{
    // The size test comes first, as the subtraction would wrap around for a testo shorter than
    // coda.
    return testo.size() >= coda.size() && testo.compare(testo.size() - coda.size(), coda.size(), coda) == 0;
}

void scrivi(int fd, const std::string &testo)
{
    // A write may take only part of the text; fatto is where the next resumes.
    std::size_t fatto = 0;
    while (fatto < testo.size()) {
        const ssize_t n = write(fd, testo.data() + fatto, testo.size() - fatto);
        if (n <= 0)
            return; // the program has gone: what it printed tells the rest
        fatto += static_cast<std::size_t>(n);
    }
}

Esito concludi(Processo &p, Esito esito)
{
    close(p.ingresso);
    using orologio = std::chrono::steady_clock;
    const auto fine = orologio::now() + std::chrono::milliseconds(ATTESA_MS);
    while (orologio::now() < fine && leggi(p.uscita, esito.uscita, ATTESA_MS)) {
    }
    // leggi returns false both at the end and on a timeout; the clock tells them apart.
    if (orologio::now() >= fine) {
        ADD_FAILURE() << "the program did not finish in time";
        kill(p.pid, SIGKILL);
    }
    close(p.uscita);
    int stato = 0;
    waitpid(p.pid, &stato, 0);
    // A child ended by a signal, the SIGKILL above included, gives -1.
    esito.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    return esito;
}

} // namespace

Esito dialogo(const char *programma, const std::vector<Battuta> &battute)
{
    // Otherwise writing to a program that has gone would end the test process.
    signal(SIGPIPE, SIG_IGN);
    Processo p = avvia(programma);
    Esito esito;
    for (const Battuta &b : battute) {
        while (!finisce_con(esito.uscita, b.domanda)) {
            if (!leggi(p.uscita, esito.uscita, ATTESA_MS)) {
                ADD_FAILURE() << "no prompt " << testing::PrintToString(b.domanda) << " before the reply; output so far "
                              << testing::PrintToString(esito.uscita);
                return concludi(p, esito);
            }
        }
        scrivi(p.ingresso, b.risposta);
    }
    return concludi(p, esito);
}

Esito esegui(const char *programma, const std::string &ingresso)
{
    signal(SIGPIPE, SIG_IGN);
    Processo p = avvia(programma);
    scrivi(p.ingresso, ingresso);
    return concludi(p, Esito{});
}
