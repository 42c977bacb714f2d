// The process starter on Windows: CreateProcess with a pipe for each standard stream.
// Standard output comes back with its line ends translated, once the test has checked that
// every line break is a \r\n, so that the texts expected are those of every platform.
#include "esegui.h"
#include "esegui_comune.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace esegui_comune;

using orologio = std::chrono::steady_clock;

struct Processo {
    HANDLE processo;
    HANDLE ingresso; // our end of its standard input
    HANDLE uscita;   // our end of its standard output, or nullptr when it goes elsewhere
    HANDLE errore;   // our end of its standard error
    orologio::time_point inizio;
    std::string grezzo; // standard output as it came, \r\n and all
};

// A pipe whose one end the program inherits, and whose other end stays ours alone.
void tubo(HANDLE &suo, HANDLE &nostro, bool scrive_lui)
{
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE lettura, scrittura;
    if (!CreatePipe(&lettura, &scrittura, &sa, 0))
        throw std::runtime_error("CreatePipe");
    suo = scrive_lui ? scrittura : lettura;
    nostro = scrive_lui ? lettura : scrittura;
    SetHandleInformation(nostro, HANDLE_FLAG_INHERIT, 0);
}

// Standard output where verso says: a file, nothing at all, or a pipe.
HANDLE prepara_uscita(const Destinazione &verso, HANDLE tubo_suo)
{
    if (verso.chiusa)
        return nullptr;
    if (verso.file != nullptr) {
        SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
        HANDLE h = CreateFileA(verso.file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            throw std::runtime_error(std::string("cannot open ") + verso.file);
        return h;
    }
    return tubo_suo;
}

Processo avvia(const char *programma, const Destinazione &verso)
{
    HANDLE in_suo, in_nostro, out_suo, out_nostro, err_suo, err_nostro;
    tubo(in_suo, in_nostro, false);
    tubo(out_suo, out_nostro, true);
    tubo(err_suo, err_nostro, true);
    const HANDLE uscita_sua = prepara_uscita(verso, out_suo);

    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = in_suo;
    si.hStdOutput = uscita_sua;
    si.hStdError = err_suo;
    PROCESS_INFORMATION pi{};
    std::string riga = std::string("\"") + programma + "\"";
    const auto inizio = orologio::now();
    if (!CreateProcessA(nullptr, riga.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi))
        throw std::runtime_error(std::string("CreateProcess ") + programma + ": error " + std::to_string(GetLastError()));
    CloseHandle(pi.hThread);
    CloseHandle(in_suo);
    CloseHandle(out_suo);
    CloseHandle(err_suo);
    if (uscita_sua != out_suo && uscita_sua != nullptr)
        CloseHandle(uscita_sua);
    const bool a_noi = !verso.chiusa && verso.file == nullptr;
    if (!a_noi)
        CloseHandle(out_nostro);
    return {pi.hProcess, in_nostro, a_noi ? out_nostro : nullptr, err_nostro, inizio, {}};
}

// Reads what is there; false at the end of the output or when nothing came in time.
// Anonymous pipes cannot be waited on, so this looks every millisecond.
bool leggi(HANDLE h, std::string &testo, int ms)
{
    const auto fine = orologio::now() + std::chrono::milliseconds(ms);
    for (;;) {
        DWORD pronti = 0;
        if (!PeekNamedPipe(h, nullptr, 0, nullptr, &pronti, nullptr))
            return false; // the program has closed its end
        if (pronti > 0) {
            char blocco[65536];
            DWORD n = 0;
            if (!ReadFile(h, blocco, pronti < sizeof blocco ? pronti : sizeof blocco, &n, nullptr) || n == 0)
                return false;
            testo.append(blocco, n);
            return true;
        }
        if (orologio::now() >= fine)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The text as the tests expect it, once every line break has been checked to be \r\n.
std::string tradotto(const std::string &grezzo, const char *flusso)
{
    std::string testo;
    for (std::size_t i = 0; i < grezzo.size(); ++i) {
        if (grezzo[i] == '\n' && (i == 0 || grezzo[i - 1] != '\r'))
            ADD_FAILURE() << flusso << " has a bare \\n at byte " << i;
        if (grezzo[i] == '\r' && i + 1 < grezzo.size() && grezzo[i + 1] == '\n')
            continue;
        testo += grezzo[i];
    }
    return testo;
}

void scrivi(HANDLE h, const std::string &testo)
{
    std::size_t fatto = 0;
    while (fatto < testo.size()) {
        DWORD n = 0;
        if (!WriteFile(h, testo.data() + fatto, static_cast<DWORD>(testo.size() - fatto), &n, nullptr) || n == 0)
            return; // the program has gone: what it printed tells the rest
        fatto += n;
    }
}

Esito concludi(Processo &p)
{
    CloseHandle(p.ingresso);
    const auto fine = orologio::now() + std::chrono::milliseconds(ATTESA_MS);
    if (p.uscita != nullptr) {
        while (orologio::now() < fine && leggi(p.uscita, p.grezzo, ATTESA_MS)) {
        }
        CloseHandle(p.uscita);
    }
    const auto resto = std::chrono::duration_cast<std::chrono::milliseconds>(fine - orologio::now()).count();
    if (WaitForSingleObject(p.processo, resto > 0 ? static_cast<DWORD>(resto) : 0) != WAIT_OBJECT_0) {
        ADD_FAILURE() << "the program did not finish in time";
        TerminateProcess(p.processo, 1);
        WaitForSingleObject(p.processo, INFINITE);
    }
    Esito esito;
    esito.secondi = std::chrono::duration<double>(orologio::now() - p.inizio).count();
    std::string errore;
    while (leggi(p.errore, errore, 0)) {
    }
    CloseHandle(p.errore);
    DWORD codice = 0;
    GetExitCodeProcess(p.processo, &codice);
    CloseHandle(p.processo);
    esito.uscita = tradotto(p.grezzo, "standard output");
    esito.errore = tradotto(errore, "standard error");
    // The status as a POSIX parent sees it, its low eight bits, so that exit(-1) is 255 here
    // too; an exception that ended the program (0xC0000005 and the like) is no exit.
    esito.stato = (codice & 0xF0000000) == 0xC0000000 ? -1 : static_cast<int>(codice & 0xFF);
    esito.codice = static_cast<std::int32_t>(codice);
    return esito;
}

} // namespace

Esito dialogo(const char *programma, const std::vector<Battuta> &battute)
{
    Processo p = avvia(programma, {});
    for (const Battuta &b : battute) {
        while (!finisce_con(tradotto(p.grezzo, "standard output"), b.domanda)) {
            if (!leggi(p.uscita, p.grezzo, ATTESA_MS)) {
                ADD_FAILURE() << "no prompt " << testing::PrintToString(b.domanda) << " before the reply; output so far "
                              << testing::PrintToString(p.grezzo);
                return concludi(p);
            }
        }
        scrivi(p.ingresso, b.risposta);
    }
    return concludi(p);
}

Esito esegui(const char *programma, const std::string &ingresso, const Destinazione &verso)
{
    Processo p = avvia(programma, verso);
    if (p.uscita != nullptr && verso.basta != SIZE_MAX) {
        while (p.grezzo.size() < verso.basta && leggi(p.uscita, p.grezzo, ATTESA_MS)) {
        }
        CloseHandle(p.uscita);
        p.uscita = nullptr;
    }
    scrivi(p.ingresso, ingresso);
    return concludi(p);
}
