#include "esegui.h"
#include "esegui_comune.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sched.h>
#include <sys/mount.h>
#endif

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace esegui_comune;

using orologio = std::chrono::steady_clock;

struct Processo {
    pid_t pid;
    int ingresso; // our end of its standard input
    int uscita;   // our end of its standard output, or -1 when it goes elsewhere
    int errore;   // our end of its standard error
    orologio::time_point inizio;
};

#if defined(__linux__)
// In the child: a filesystem of 100 KiB on cartella, for this process alone, as a user may
// mount one in a user and mount namespace of its own; false where the system refuses.
bool disco_piccolo(const char *cartella)
{
    const uid_t utente = getuid();
    const gid_t gruppo = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    const auto scrivi_in = [](const char *file, const std::string &testo) {
        const int fd = open(file, O_WRONLY);
        const bool fatto = fd >= 0 && write(fd, testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
        if (fd >= 0)
            close(fd);
        return fatto;
    };
    return scrivi_in("/proc/self/setgroups", "deny") &&
           scrivi_in("/proc/self/uid_map", "0 " + std::to_string(utente) + " 1") &&
           scrivi_in("/proc/self/gid_map", "0 " + std::to_string(gruppo) + " 1") &&
           mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", cartella, "tmpfs", 0, "size=100k") == 0;
}
#endif

// In the child, before the program starts: standard output where verso says.
void prepara_uscita(const Destinazione &verso, int tubo)
{
    if (verso.disco_piccolo != nullptr) {
#if defined(__linux__)
        if (!disco_piccolo(verso.disco_piccolo))
            _exit(125);
        const std::string file = std::string(verso.disco_piccolo) + "/uscita.txt";
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            _exit(125);
        dup2(fd, STDOUT_FILENO);
        close(fd);
#else
        _exit(125);
#endif
    } else if (verso.chiusa) {
        close(STDOUT_FILENO);
    } else if (verso.file != nullptr) {
        const int fd = open(verso.file, O_WRONLY);
        if (fd < 0)
            _exit(126);
        dup2(fd, STDOUT_FILENO);
        close(fd);
    } else {
        dup2(tubo, STDOUT_FILENO);
    }
    // Set either way, so that the program does not inherit whatever the test runner has.
    signal(SIGPIPE, verso.sigpipe_di_norma ? SIG_DFL : SIG_IGN);
}

Processo avvia(const char *programma, const Destinazione &verso)
{
    int verso_in[2], da_out[2], da_err[2];
    if (pipe(verso_in) != 0 || pipe(da_out) != 0 || pipe(da_err) != 0)
        throw std::runtime_error("pipe");
    // Through the emulator, when the program is built for another machine.
    std::vector<const char *> comando;
    for (const char *const *parola = EMULATORE; *parola != nullptr; ++parola)
        comando.push_back(*parola);
    comando.push_back(programma);
    comando.push_back(nullptr);
    const auto inizio = orologio::now();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork");
    if (pid == 0) {
        dup2(verso_in[0], STDIN_FILENO);
        dup2(da_err[1], STDERR_FILENO);
        prepara_uscita(verso, da_out[1]);
        for (int fd : {verso_in[0], verso_in[1], da_out[0], da_out[1], da_err[0], da_err[1]})
            close(fd);
        execvp(comando[0], const_cast<char *const *>(comando.data()));
        _exit(127);
    }
    close(verso_in[0]);
    close(da_out[1]);
    close(da_err[1]);
    const bool tubo = !verso.chiusa && verso.file == nullptr && verso.disco_piccolo == nullptr;
    if (!tubo)
        close(da_out[0]);
    return {pid, verso_in[1], tubo ? da_out[0] : -1, da_err[0], inizio};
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

void scrivi(int fd, const std::string &testo)
{
    std::size_t fatto = 0;
    while (fatto < testo.size()) {
        const ssize_t n = write(fd, testo.data() + fatto, testo.size() - fatto);
        if (n <= 0)
            return; // the program has gone: what it printed tells the rest
        fatto += static_cast<std::size_t>(n);
    }
}

// Waits for the end of the program, killing it when it runs past fine.
int attendi(pid_t pid, orologio::time_point fine)
{
    int stato = 0;
    while (waitpid(pid, &stato, WNOHANG) == 0) {
        if (orologio::now() >= fine) {
            ADD_FAILURE() << "the program did not finish in time";
            kill(pid, SIGKILL);
            waitpid(pid, &stato, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return stato;
}

Esito concludi(Processo &p, Esito esito)
{
    close(p.ingresso);
    const auto fine = orologio::now() + std::chrono::milliseconds(ATTESA_MS);
    if (p.uscita >= 0) {
        while (orologio::now() < fine && leggi(p.uscita, esito.uscita, ATTESA_MS)) {
        }
        close(p.uscita);
    }
    const int stato = attendi(p.pid, fine);
    esito.secondi = std::chrono::duration<double>(orologio::now() - p.inizio).count();
    while (leggi(p.errore, esito.errore, 0)) {
    }
    close(p.errore);
    esito.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    esito.codice = esito.stato;
    esito.segnale = WIFSIGNALED(stato) ? WTERMSIG(stato) : 0;
    return esito;
}

} // namespace

Esito dialogo(const char *programma, const std::vector<Battuta> &battute)
{
    signal(SIGPIPE, SIG_IGN);
    Processo p = avvia(programma, {});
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

Esito esegui(const char *programma, const std::string &ingresso, const Destinazione &verso)
{
    signal(SIGPIPE, SIG_IGN);
    Processo p = avvia(programma, verso);
    Esito esito;
    if (p.uscita >= 0 && verso.basta != SIZE_MAX) {
        while (esito.uscita.size() < verso.basta && leggi(p.uscita, esito.uscita, ATTESA_MS)) {
        }
        close(p.uscita);
        p.uscita = -1;
    }
    scrivi(p.ingresso, ingresso);
    return concludi(p, esito);
}
