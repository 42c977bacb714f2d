// ostrel run whole: the dialogue, the table, the range and the chart, byte for byte.
#include "atteso.h"
#include "esegui.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string DOMANDA = "\n dammi l'intervallo X1 e X2 come due numeri float\t";

std::string eco(const std::string &X1, const std::string &X2)
{
    return "\n intervallo considerato  " + X1 + "  " + X2 + "\n";
}

std::string tabella(const std::string &x, const std::string &y1, const std::string &y2,
                    const std::string &y3)
{
    return x + "\t le tre funzioni =  " + y1 + "\t" + y2 + "\t" + y3 + "\n";
}

std::string estremi(const std::string &Ymin, const std::string &Ymax)
{
    return "\nIl min e il max sono   " + Ymin + "  " + Ymax + "\n";
}

struct Corsa {
    const char *nome;
    std::string ingresso;
    std::string eco;
    std::vector<std::string> tabella;
    std::string estremi;
    std::vector<std::string> righe;

    std::string uscita() const
    {
        std::string testo = DOMANDA + eco;
        for (const std::string &t : tabella)
            testo += t;
        testo += estremi;
        for (const std::string &r : righe)
            testo += r;
        return testo + CHIUSURA;
    }
};

// Names the case in test listings, instead of a dump of its bytes.
void PrintTo(const Corsa &c, std::ostream *os) { *os << c.nome; }

const Corsa ZERO_UN_DECIMO{
    "ZeroToOneTenth",
    "0 0.1\n",
    eco("0.000000", "0.100000"),
    {tabella("0.000000", "4.000000", "-5.000000", "22.000000"),
     tabella("0.100000", "1.800000", "-5.100000", "23.250000")},
    estremi("-5.100000", "23.250000"),
    // 23.25 is the upper end; the step was rounded down, so it falls in column 60.
    {riga("0.000000", {{0, '2'}, {19, '1'}, {57, '3'}}), riga("0.100000", {{0, '2'}, {14, '1'}})},
};

// With no real read, both ends stay 0: one sample at 0.
const Corsa SENZA_NUMERI{
    "", "", eco("0.000000", "0.000000"),
    {tabella("0.000000", "4.000000", "-5.000000", "22.000000")},
    estremi("-5.000000", "22.000000"),
    {riga("0.000000", {{0, '2'}, {20, '1'}})},
};

Corsa come(const char *nome, const std::string &ingresso, Corsa corsa)
{
    corsa.nome = nome;
    corsa.ingresso = ingresso;
    return corsa;
}

class Ostrel : public testing::TestWithParam<Corsa> {};

// Each case is listed under its own name.
std::string per_nome(const testing::TestParamInfo<Corsa> &info) { return info.param.nome; }

TEST_P(Ostrel, PrintsTheWholeRun)
{
    const Corsa &c = GetParam();
    const Esito esito = esegui(OSTREL, c.ingresso);
    EXPECT_EQ(esito.uscita, c.uscita());
    EXPECT_EQ(esito.stato, 0);
}

// Where the samples start and end: whole tenths, truncated toward zero.
INSTANTIATE_TEST_SUITE_P(
    Campioni, Ostrel,
    testing::Values(
        ZERO_UN_DECIMO,
        // 0.7 is 0.699999988 as a float: its tenfold truncates to 6.
        Corsa{"StartsBelowAnInexactEnd", "0.7 1", eco("0.700000", "1.000000"),
              {tabella("0.600000", "-9.200001", "-5.600000", "29.500000"),
               tabella("0.700000", "-11.400000", "-5.700000", "30.750000"),
               tabella("0.800000", "-13.600000", "-5.800000", "32.000000"),
               tabella("0.900000", "-15.799999", "-5.900000", "33.250000"),
               tabella("1.000000", "-18.000000", "-6.000000", "34.500000")},
              estremi("-18.000000", "34.500000"),
              {riga("0.600000", {{10, '1'}, {14, '2'}, {54, '3'}}),
               riga("0.700000", {{7, '1'}, {14, '2'}, {55, '3'}}),
               riga("0.800000", {{5, '1'}, {13, '2'}, {57, '3'}}),
               riga("0.900000", {{2, '1'}, {13, '2'}, {58, '3'}}),
               riga("1.000000", {{0, '1'}, {13, '2'}})}},
        Corsa{"NegativeEndTruncatesTowardZero", "-0.35\t0", eco("-0.350000", "0.000000"),
              {tabella("-0.300000", "10.600000", "-4.700000", "18.250000"),
               tabella("-0.200000", "8.400000", "-4.800000", "19.500000"),
               tabella("-0.100000", "6.200000", "-4.900000", "20.750000"),
               tabella("0.000000", "4.000000", "-5.000000", "22.000000")},
              estremi("-5.000000", "22.000000"),
              {riga("-0.300000", {{0, '2'}, {34, '1'}, {51, '3'}}),
               riga("-0.200000", {{0, '2'}, {29, '1'}, {54, '3'}}),
               riga("-0.100000", {{0, '2'}, {24, '1'}, {57, '3'}}),
               riga("0.000000", {{0, '2'}, {20, '1'}})}},
        Corsa{"EmptyInterval", "1 0", eco("1.000000", "0.000000"), {},
              estremi("0.000000", "0.000000"), {}},
        // A tenfold that does not fit in an index, or is not a number, is the smallest index.
        Corsa{"EndTooLargeForAnIndex", "0 inf", eco("0.000000", "inf"), {},
              estremi("0.000000", "0.000000"), {}},
        Corsa{"BothEndsNotANumber", "nan nan", eco("nan", "nan"),
              {tabella("-214748368.000000", "4724464128.000000", "214748368.000000",
                       "-2684354560.000000")},
              estremi("-2684354560.000000", "4724464128.000000"),
              {riga("-214748368.000000", {{0, '3'}, {23, '2'}, {59, '1'}})}}),
    per_nome);

// One sample: the range is that sample's values, and the upper end shows only when
// rounding made the step larger than the exact sixtieth.
INSTANTIATE_TEST_SUITE_P(
    UnCampione, Ostrel,
    testing::Values(
        Corsa{"StepRoundedDown", "0.5 0.5", eco("0.500000", "0.500000"),
              {tabella("0.500000", "-7.000000", "-5.500000", "28.250000")},
              estremi("-7.000000", "28.250000"),
              {riga("0.500000", {{0, '1'}, {2, '2'}})}},
        Corsa{"StepRoundedUp", "-6 -6", eco("-6.000000", "-6.000000"),
              {tabella("-6.000000", "136.000000", "1.000000", "-53.000000")},
              estremi("-53.000000", "136.000000"),
              {riga("-6.000000", {{0, '3'}, {17, '2'}, {59, '1'}})}},
        Corsa{"StepExact", "1\n1\n", eco("1.000000", "1.000000"),
              {tabella("1.000000", "-18.000000", "-6.000000", "34.500000")},
              estremi("-18.000000", "34.500000"),
              {riga("1.000000", {{0, '1'}, {13, '2'}})}}),
    per_nome);

// A read that fails leaves 0 where it delivered nothing; no error is printed.
INSTANTIATE_TEST_SUITE_P(
    LetturaMancata, Ostrel,
    testing::Values(come("EmptyInput", "", SENZA_NUMERI),
                    come("NotANumber", "abc 1\n", SENZA_NUMERI),
                    Corsa{"OnlyOneReal", "0.5 abc", eco("0.500000", "0.000000"), {},
                          estremi("0.000000", "0.000000"), {}}),
    per_nome);

TEST(OstrelDialogo, PromptArrivesBeforeTheReply)
{
    const Esito esito = dialogo(OSTREL, {{DOMANDA, "0 0.1\n"}});
    EXPECT_EQ(esito.uscita, ZERO_UN_DECIMO.uscita());
    EXPECT_EQ(esito.stato, 0);
}

} // namespace
