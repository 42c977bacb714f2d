// Both programs when their output cannot be written: one line on standard error, status 1,
// and no more work once the first write has failed.
#include "esegui.h"

#include <gtest/gtest.h>

#include <signal.h>
#if defined(__linux__)
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

namespace {

std::string messaggio(const std::string &programma, int errore)
{
    return programma + ": standard output: " + std::strerror(errore) + "\n";
}

struct Guasto {
    const char *nome;
    const char *programma;
    std::string ingresso;
    Destinazione verso;
    std::string errore;
};

// Names the case in test listings, instead of a dump of its bytes.
void PrintTo(const Guasto &c, std::ostream *os) { *os << c.nome; }

Destinazione file(const char *nome)
{
    Destinazione d;
    d.file = nome;
    return d;
}

Destinazione chiusa()
{
    Destinazione d;
    d.chiusa = true;
    return d;
}

// A reader that takes the first prompt and goes; SIGPIPE ignored, as many supervisors
// leave it.
Destinazione lettore_breve()
{
    Destinazione d;
    d.basta = 1;
    return d;
}

class Scrittura : public testing::TestWithParam<Guasto> {};

TEST_P(Scrittura, FailsWithStatusOneAndTheReason)
{
    const Guasto &c = GetParam();
    const Esito esito = esegui(c.programma, c.ingresso, c.verso);
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.errore, c.errore);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Scrittura,
    testing::Values(
        // A full device refuses the first block, whether it holds the prompt or the whole run.
        Guasto{"OstrelFullDevice", OSTREL, "0 1\n", file("/dev/full"), messaggio("ostrel", ENOSPC)},
        Guasto{"VandryFullDevice", VANDRY, "0 0 4 3 8 0\n", file("/dev/full"), messaggio("vandry", ENOSPC)},
        // The stop on coincident points is a write like any other.
        Guasto{"VandryStopOnAFullDevice", VANDRY, "1 1 2 2 1 1\n", file("/dev/full"),
               messaggio("vandry", ENOSPC)},
        Guasto{"OstrelOutputClosed", OSTREL, "0 1\n", chiusa(), messaggio("ostrel", EBADF)},
        Guasto{"VandryOutputClosed", VANDRY, "0 0 4 3 8 0\n", chiusa(), messaggio("vandry", EBADF)},
        // The rest of vandry's output fits in one block: the write at its end is the one
        // that fails.
        Guasto{"VandryReaderGone", VANDRY, "0 0 4 3 8 0\n", lettore_breve(), messaggio("vandry", EPIPE)}),
    [](const testing::TestParamInfo<Guasto> &info) { return info.param.nome; });

TEST(ScritturaLettoreAndato, OstrelStopsComputingAtOnce)
{
    // nan gives the first sample number -2^31: hours of output, were the run to go on.
    const Esito esito = esegui(OSTREL, "nan 0\n", lettore_breve());
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.errore, messaggio("ostrel", EPIPE));
    EXPECT_LT(esito.secondi, 1.0);
}

TEST(ScritturaLettoreAndato, SigpipeAtItsDefaultEndsTheProgram)
{
#if defined(_WIN32)
    GTEST_SKIP() << "Windows has no SIGPIPE: there a reader that has gone is a failed write, "
                    "as in OstrelStopsComputingAtOnce";
#else
    Destinazione verso = lettore_breve();
    verso.sigpipe_di_norma = true;
    const Esito esito = esegui(OSTREL, "nan 0\n", verso);
    EXPECT_EQ(esito.segnale, SIGPIPE);
    EXPECT_EQ(esito.errore, "");
#endif
}

TEST(ScritturaDiscoPieno, ADiskThatFillsPartWayThroughAWriteIsFull)
{
    // A disk usually fills part way through a write, which /dev/full never does: a small
    // filesystem, with room for less than the run and not for a whole number of blocks. On
    // Linux the test mounts one for the program alone; CI mounts one and names it in
    // FUNZIONI_DISCO_PIENO, which the Windows build takes too. There Windows' C library
    // (under wine) reports EINVAL, with no code of the system's, where a write that finds no
    // room gives ENOSPC.
    const char *cartella = std::getenv("FUNZIONI_DISCO_PIENO");
    if (cartella == nullptr) {
#if defined(__linux__)
        std::string proprio = testing::TempDir() + "disco-XXXXXX";
        ASSERT_NE(mkdtemp(proprio.data()), nullptr) << proprio;
        Destinazione verso;
        verso.disco_piccolo = proprio.c_str();
        const Esito esito = esegui(OSTREL, "0 3000\n", verso);
        rmdir(proprio.c_str());
        if (esito.stato == 125)
            GTEST_SKIP() << "this system mounts no filesystem for a user, and FUNZIONI_DISCO_PIENO names none";
        EXPECT_EQ(esito.stato, 1);
        EXPECT_EQ(esito.errore, messaggio("ostrel", ENOSPC));
        return;
#else
        GTEST_SKIP() << "FUNZIONI_DISCO_PIENO names no small filesystem (CI mounts one)";
#endif
    }
    // Made empty here: the program's standard output is a file that exists.
    const std::string file = std::string(cartella) + "/ostrel.txt";
    std::FILE *vuoto = std::fopen(file.c_str(), "w");
    ASSERT_NE(vuoto, nullptr) << file;
    std::fclose(vuoto);
    const Esito esito = esegui(OSTREL, "0 3000\n", Destinazione{file.c_str()});
    std::remove(file.c_str());
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.errore, messaggio("ostrel", ENOSPC));
}

} // namespace
