#include "chart.h"
#include "console.h"

#include "atteso.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

const char PROGRAMMA[] = "chart_test";

namespace {

// A file of its own, taken away when it is closed. msvcrt's tmpfile() is not safe from
// programs that run at the same time: under wine, of two test programs started together one
// now and then gets no file, or a file the other uses too; and on Windows it makes its files
// in the root of the drive, where a user may not write. GetTempFileName makes the file
// itself, in the user's temporary folder, under a name that no other file has.
std::FILE *file_temporaneo()
{
#ifdef _WIN32
    char cartella[MAX_PATH + 1];
    char nome[MAX_PATH + 1];
    const DWORD lunghezza = GetTempPathA(sizeof cartella, cartella);
    if (lunghezza == 0 || lunghezza > MAX_PATH || GetTempFileNameA(cartella, "fz", 0, nome) == 0)
        return nullptr;
    const int fd = _open(nome, _O_RDWR | _O_BINARY | _O_TEMPORARY);
    if (fd < 0) {
        DeleteFileA(nome);
        return nullptr;
    }
    return _fdopen(fd, "w+b");
#else
    return std::tmpfile();
#endif
}

// What stampe prints, caught at the file descriptor of standard output, where stdio
// delivers it.
std::string catturato(const std::function<void()> &stampe)
{
    std::fflush(stdout);
    std::FILE *f = file_temporaneo();
    const int salvato = dup(STDOUT_FILENO);
    if (f == nullptr || salvato < 0) {
        ADD_FAILURE() << "no temporary file";
        return {};
    }
    dup2(fileno(f), STDOUT_FILENO);
    stampe();
    svuota();
    dup2(salvato, STDOUT_FILENO);
    close(salvato);
    std::rewind(f);
    std::string testo;
    for (int c; (c = std::fgetc(f)) != EOF;)
        testo += static_cast<char>(c);
    std::fclose(f);
    return testo;
}

void scrivi(const std::string &testo)
{
    char *p = spazio(testo.size());
    testo.copy(p, testo.size());
    occupa(p + testo.size());
}

TEST(Console, KeepsTheOrderOfWhatIsPrinted)
{
    EXPECT_EQ(catturato([] {
                  stampa("a%d", 1);
                  scrivi("bcd");
                  stampa("%s|%f", "e", 0.5);
              }),
              "a1bcde|0.500000");
}

// --- stampa: the text of printf, written by stampa itself for the programs' formats ---

struct Stampa {
    const char *nome;
    std::function<void()> stampe;
    std::string atteso;
};

// printf's own text of v, for the digits that only the C library decides: a NaN's, and
// the 309 of the largest double.
std::string di_printf(double v)
{
    char testo[400];
    std::snprintf(testo, sizeof testo, "%f", v);
    return testo;
}

TEST(Stampa, PrintsAsPrintfDoes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Stampa casi[] = {
        {"a table line of ostrel", [] { stampa("%f\t", 0.1f); stampa(" le tre funzioni =  %f\t%f\t%f\n", 1.8f, -5.1f, 23.25f); },
         "0.100000\t le tre funzioni =  1.800000\t-5.100000\t23.250000\n"},
        {"a text alone", [] { stampa("\n FINE DEL GRAFICO\n\n\n"); }, "\n FINE DEL GRAFICO\n\n\n"},
        // Rounded to a float, 1000.0199999995 would print as 1000.020020.
        {"a double, unrounded", [] { stampa("\n %f ", 1000.0 + 0.0199999995); }, "\n 1000.020000 "},
        {"negative zero", [] { stampa("%f|%f", -0.0f, -0.0); }, "-0.000000|-0.000000"},
        {"the largest double", [] { stampa("<%f>", DBL_MAX); }, "<" + di_printf(DBL_MAX) + ">"},
        {"the largest float", [] { stampa("%f", FLT_MAX); }, "340282346638528859811704183484516925440.000000"},
        {"infinities and NaN", [nan] { stampa("%f %f %f", -HUGE_VALF, HUGE_VAL, nan); },
         "-inf inf " + di_printf(static_cast<double>(nan))},
        {"a character and a text", [] { stampa("%c%s|%s", 'x', "yz", ""); }, "xyz|"},
        // Formats that printf alone writes.
        {"flags, widths and precisions", [] { stampa("%5.1f|%-3c|%.2s|%e", 2.3, 'a', "xyz", 1.0f); },
         "  2.3|a  |xy|1.000000e+00"},
        {"other conversions", [] { stampa("%d %u %lu %x", -7, 7u, 8ul, 255); }, "-7 7 8 ff"},
        {"a percent sign", [] { stampa("100%%"); stampa("%f%%", 1.0f); }, "100%1.000000%"},
    };
    for (const Stampa &c : casi)
        EXPECT_EQ(catturato(c.stampe), c.atteso) << c.nome;
}

// A format of the programs' kind that is longer than the whole block, as a learner's change
// may write one: it cannot be written into the block, and printf prints it.
struct Lunghissimo {
    char formato[2 * CAPIENZA + sizeof "%f|%f"];
};
constexpr Lunghissimo lunghissimo()
{
    Lunghissimo l{};
    for (std::size_t i = 0; i < CAPIENZA; ++i)
        l.formato[i] = l.formato[CAPIENZA + 5 + i] = 'a';
    const char mezzo[] = "%f|%f";
    for (std::size_t i = 0; i < 5; ++i)
        l.formato[CAPIENZA + i] = mezzo[i];
    return l;
}
constexpr Lunghissimo LUNGHISSIMO = lunghissimo();

TEST(Stampa, FormatLongerThanTheBlockPrintsAsPrintfDoes)
{
    const std::string a(CAPIENZA, 'a');
    EXPECT_EQ(catturato([] { console_dettaglio::stampa_formato(Origine::qui(), LUNGHISSIMO.formato, 1.0f, 2.0f); }),
              a + "1.000000|2.000000" + a);
}

TEST(Stampa, WritesTheProgramsFormatsItself)
{
    // The formats that stampa writes without printf: text, and a plain %f for each real in
    // turn. Any other goes to printf, whose text it would otherwise have to match.
    using console_dettaglio::diretto;
    EXPECT_TRUE(diretto("\n dammi il punto 1 X1 e Y1 \t"));
    EXPECT_TRUE(diretto("%f\t", 0.5f));
    EXPECT_TRUE(diretto(" le tre funzioni =  %f\t%f\t%f\n", 1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(diretto("\n %f  %f %f  %f ", 1.0f, 2.0, 3.0, 4.0));

    EXPECT_FALSE(diretto("100%%"));
    EXPECT_FALSE(diretto("%5f", 1.0f));
    EXPECT_FALSE(diretto("%.2f", 1.0));
    EXPECT_FALSE(diretto("%d", 1));
    EXPECT_FALSE(diretto("%c%s", 'a', "b"));
    EXPECT_FALSE(diretto("%s", 1.0f));
    EXPECT_FALSE(diretto("%f %f", 1.0f));
    EXPECT_FALSE(diretto("%f", 1.0f, 2.0f));
}

// A format in memory of exactly its own length, guarded at its end by AddressSanitizer; the
// optimiser does not see into it, as it does into a literal, where it would warn of reads
// on paths that the scan never takes.
std::vector<char> in_memoria(const char *formato)
{
    return std::vector<char>(formato, formato + std::strlen(formato) + 1);
}

TEST(Stampa, ScansNoFurtherThanItsFormat)
{
    // A % that ends the format is no conversion of any value: the scan stops on it, where
    // reading on would go past the format's end.
    using console_dettaglio::diretto;
    EXPECT_FALSE(diretto(in_memoria("x%").data(), 1));
    EXPECT_FALSE(diretto(in_memoria("x%").data(), 1.0f));
    EXPECT_FALSE(diretto(in_memoria("%f%").data(), 1.0f, 2.0));
}

TEST(Console, CarriesMoreThanItHolds)
{
    // Lines of two lengths, so that the blocks end anywhere in a line.
    std::string atteso;
    const std::string uscita = catturato([&] {
        for (int n = 0; n < 6000; ++n) {
            const std::string linea = std::to_string(n) + std::string(static_cast<std::size_t>(n % 97), '.') + "\n";
            atteso += linea;
            if (n % 2 == 0)
                scrivi(linea);
            else
                stampa("%s", linea.c_str());
        }
    });
    ASSERT_GT(atteso.size(), 3 * CAPIENZA);
    EXPECT_EQ(uscita, atteso);
}

TEST(Console, TextsLongerThanTheFreeRoomKeepTheirPlace)
{
    const std::string quasi_pieno(CAPIENZA - 5, 'a');
    const std::string lungo(3 * CAPIENZA, 'c');
    EXPECT_EQ(catturato([&] {
                  scrivi(quasi_pieno);
                  stampa("%s", "bbbbbbbbbb");
                  stampa("%s", lungo.c_str());
                  scrivi("d");
              }),
              quasi_pieno + "bbbbbbbbbb" + lungo + "d");
}

// --- At the edge of the buffer: the free room from none to a little more than a text needs ---

// Leaves exactly libero bytes of the buffer free, with filler held before them.
void riempi(const std::string &filler)
{
    svuota();
    scrivi(filler);
}

std::string filler_per(std::size_t libero) { return std::string(CAPIENZA - libero, 'a'); }

// What came out after the filler, which must have come out whole first. Only the rest is
// compared, so that a failure does not print the 64 KiB before it.
std::string dopo(const std::string &uscita, const std::string &filler)
{
    if (uscita.compare(0, filler.size(), filler) != 0) {
        ADD_FAILURE() << "the filler did not come out whole";
        return uscita;
    }
    return uscita.substr(filler.size());
}

// The buffer never holds more than it has room for: a byte past it would land on
// whatever lies beyond, and the free-room test would wrap around from then on.
void entro_il_blocco() { EXPECT_LE(console_dettaglio::pieno, CAPIENZA); }

TEST(ConsoleBordo, RoomGivenIsRoomThatIsThere)
{
    for (std::size_t libero : {0u, 1u, 2u, 111u, 112u, 113u})
        for (std::size_t n : {libero - 1, libero, libero + 1}) {
            if (n == 0 || n > CAPIENZA)
                continue;
            const std::string filler = filler_per(libero);
            const std::string testo(n, 'b');
            const std::string uscita = catturato([&] {
                riempi(filler);
                char *p = spazio(n);
                EXPECT_LE(p + n, console_dettaglio::blocco + CAPIENZA) << libero << " free, " << n;
                testo.copy(p, n);
                occupa(p + n);
                entro_il_blocco();
                scrivi("z");
            });
            EXPECT_EQ(dopo(uscita, filler), testo + "z") << libero << " free, " << n << " written";
        }
}

TEST(ConsoleBordo, StampaKeepsTheLastByteOfATextThatFillsTheRoom)
{
    // vsnprintf ends what it writes with a terminator, which takes the place of the last
    // byte of a text exactly as long as the free room.
    for (std::size_t libero : {1u, 2u, 40u})
        for (std::size_t n : {libero - 1, libero, libero + 1}) {
            const std::string filler = filler_per(libero);
            // Its last byte differs from the others, so that losing it shows.
            const std::string testo = n > 0 ? std::string(n - 1, 'c') + "d" : "";
            const std::string uscita = catturato([&] {
                riempi(filler);
                stampa("%s", testo.c_str());
                entro_il_blocco();
                scrivi("z");
            });
            EXPECT_EQ(dopo(uscita, filler), testo + "z") << libero << " free, " << n << " printed";
        }
}

TEST(ConsoleBordo, LongestRowComesOutWholeAtEveryFreeRoom)
{
    // The widest abscissa there is, -FLT_MAX in 47 characters, makes the longest row.
    const std::string piu_lunga = riga("-340282346638528859811704183484516925440.000000", {{0, '1'}, {59, '2'}});
    ASSERT_EQ(piu_lunga.size(), LUNGHEZZA_RIGA);
    for (std::size_t libero = 0; libero <= LUNGHEZZA_RIGA + 1; ++libero) {
        const std::string filler = filler_per(libero);
        const std::string uscita = catturato([&] {
            riempi(filler);
            disegna_riga(-FLT_MAX, 0, 59, 70, 0, 1);
            entro_il_blocco();
            chiudi_grafico();
        });
        EXPECT_EQ(dopo(uscita, filler), piu_lunga + CHIUSURA) << libero << " free";
    }
}

TEST(ConsoleBordo, LongestDoubleComesOutWholeAtEveryFreeRoom)
{
    // A double's text is the longest that stampa writes itself: 317 characters for -DBL_MAX.
    const std::string piu_lunga = "\n " + di_printf(-DBL_MAX) + " ";
    ASSERT_EQ(piu_lunga.size(), 3u + LUNGHEZZA_DOPPIO);
    for (std::size_t libero = 0; libero <= piu_lunga.size() + 1; ++libero) {
        const std::string filler = filler_per(libero);
        const std::string uscita = catturato([&] {
            riempi(filler);
            stampa("\n %f ", -DBL_MAX);
            entro_il_blocco();
            scrivi("z");
        });
        EXPECT_EQ(dopo(uscita, filler), piu_lunga + "z") << libero << " free";
    }
}

// --- Failed writes that show late: on the long path of stampa, and at the close ---

TEST(ConsoleGuastoDeathTest, FailedLongPrintEndsTheProgram)
{
    // Longer than the whole buffer, so stampa hands it to stdio directly.
    const std::string lungo(2 * CAPIENZA, 'e');
    EXPECT_EXIT(
        {
            svuota();
            const int pieno = open("/dev/full", O_WRONLY);
            dup2(pieno, STDOUT_FILENO);
            stampa("%s", lungo.c_str());
            std::_Exit(0);
        },
        testing::ExitedWithCode(1), "^chart_test: standard output: No space left on device\n$");
}

TEST(ConsoleGuastoDeathTest, FailedCloseEndsTheProgram)
{
    // All is out; then the descriptor goes behind stdio's back, so the only write error
    // left is the one that the close reports, as a quota or a network file system may.
    EXPECT_EXIT(
        {
            svuota();
            close(STDOUT_FILENO);
            std::exit(0);
        },
        testing::ExitedWithCode(1), "^chart_test: standard output: Bad file descriptor\n$");
}

#if defined(__GLIBC__)
// A format that printf cannot print is not a failed write: the message names the format. An
// è is no character of the C locale's.
TEST(ConsoleGuastoDeathTest, BadFormatIsToldAsABadFormat)
{
    EXPECT_EXIT(
        {
            stampa("%s", "prima");
            stampa("%ls", L"\u00e8");
            std::_Exit(0);
        },
        testing::ExitedWithCode(1), "^chart_test: bad format \"%ls\": .+\n$");
}

// A stream whose every write fails and says nothing in errno, as a write through a stream
// of one's own, or a C library's, may do.
ssize_t scrive_niente(void *, const char *, size_t) { return -1; }

TEST(ConsoleGuastoDeathTest, FailedWriteWithNoReasonSaysWriteError)
{
    // errno holds a stale reason from before the write, which the message must not give.
    const std::function<void()> stampe[] = {
        [] { stampa("%s", "a"); },
        [] { stampa("%s", std::string(2 * CAPIENZA, 'e').c_str()); },
    };
    for (const auto &stampa_e_svuota : stampe)
        EXPECT_EXIT(
            {
                svuota();
                cookie_io_functions_t funzioni{};
                funzioni.write = scrive_niente;
                stdout = fopencookie(nullptr, "w", funzioni);
                std::setvbuf(stdout, nullptr, _IONBF, 0);
                errno = EACCES;
                stampa_e_svuota();
                svuota();
                std::_Exit(0);
            },
            testing::ExitedWithCode(1), "^chart_test: standard output: write error\n$");
}
#endif

TEST(ChiudiGrafico, EndsTheLastRow)
{
    EXPECT_EQ(catturato([] {
                  disegna_riga(0, 1, 2, 3, 0, 1);
                  chiudi_grafico();
              }),
              riga("0.000000", {{1, '1'}, {2, '2'}, {3, '3'}}) + CHIUSURA);
}

} // namespace
