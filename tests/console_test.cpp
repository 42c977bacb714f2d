#include "chart.h"
#include "console.h"

#include "atteso.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

const char PROGRAMMA[] = "chart_test";

namespace {

// What stampe prints, caught at the file descriptor of standard output, where stdio
// delivers it.
std::string catturato(const std::function<void()> &stampe)
{
    std::fflush(stdout);
    std::FILE *f = std::tmpfile();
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

TEST(ChiudiGrafico, EndsTheLastRow)
{
    EXPECT_EQ(catturato([] {
                  disegna_riga(0, 1, 2, 3, 0, 1);
                  chiudi_grafico();
              }),
              riga("0.000000", {{1, '1'}, {2, '2'}, {3, '3'}}) + CHIUSURA);
}

} // namespace
