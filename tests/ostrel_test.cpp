// ostrel run whole: the dialogue, the table, the range and the chart, byte for byte.
#include "atteso.h"
#include "esegui.h"

#include "console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string DOMANDA = DOMANDA_OSTREL;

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
    EXPECT_EQ(esito.errore, "");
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
        // The first end above the second, but both tenfolds truncate to 1: one sample, 0.1.
        Corsa{"FirstEndAboveTheSecondOneSample", "0.19 0.11", eco("0.190000", "0.110000"),
              {tabella("0.100000", "1.800000", "-5.100000", "23.250000")},
              estremi("-5.100000", "23.250000"), {riga("0.100000", {{0, '2'}, {14, '1'}})}},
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

// Each value worked out in double from float operands and rounded only where it is stored.
// Every case here prints other digits, or another chart, under one tempting wrong evaluation.
INSTANTIATE_TEST_SUITE_P(
    Aritmetica, Ostrel,
    testing::Values(
        // f1 in double: 762600.875 * -22 + 4 = -16777215.25 rounds to -16777215. The product
        // rounded to float first is -16777220, and the sum -16777216.
        Corsa{"FirstFunctionInDouble", "762600.94 762600.94", eco("762600.937500", "762600.937500"),
              {tabella("762600.875000", "-16777215.000000", "-762605.875000", "9532533.000000")},
              estremi("-16777215.000000", "9532533.000000"),
              {riga("762600.875000", {{0, '1'}, {36, '2'}, {59, '3'}})}},
        // f3 in double: -20.7000008 * 12.5 + 22 = -236.7500095 rounds to -236.750015. The
        // product rounded to float first is -258.75, and the sum -236.75; the chart changes too.
        Corsa{"ThirdFunctionInDouble", "-20.7 -20.7", eco("-20.700001", "-20.700001"),
              {tabella("-20.700001", "459.400024", "15.700001", "-236.750015")},
              estremi("-236.750015", "459.400024"),
              {riga("-20.700001", {{0, '3'}, {21, '2'}, {59, '1'}})}},
        // The sample number is 2^24 + 1, which a float cannot hold: 16777217 / 10 in double
        // gives 1677721.75, but 16777216 / 10 would give 1677721.625.
        Corsa{"AbscissaDividedInDouble", "1677721.7 1677721.7", eco("1677721.750000", "1677721.750000"),
              {tabella("1677721.750000", "-36909876.000000", "-1677726.750000", "20971544.000000")},
              estremi("-36909876.000000", "20971544.000000"),
              {riga("1677721.750000", {{0, '1'}, {36, '2'}})}},
        // The step from the width 73.2000008 in double rounds up to 1.2200000286, so the upper
        // end shows in cell 59. The width rounded to float first, 73.1999969, would give the
        // step 1.2199999094 and push the upper end to column 60.
        Corsa{"StepInDouble", "1.6 1.6", eco("1.600000", "1.600000"),
              {tabella("1.600000", "-31.200001", "-6.600000", "42.000000")},
              estremi("-31.200001", "42.000000"),
              {riga("1.600000", {{0, '1'}, {20, '2'}, {59, '3'}})}},
        // The column's difference in double: the upper end 24.5 lies 29.6999998 above the
        // lower end, 59.999999 steps, so it shows. In float the difference is 29.7000008.
        Corsa{"ColumnDifferenceInDouble", "0.2 0.2", eco("0.200000", "0.200000"),
              {tabella("0.200000", "-0.400000", "-5.200000", "24.500000")},
              estremi("-5.200000", "24.500000"),
              {riga("0.200000", {{0, '2'}, {9, '1'}, {59, '3'}})}},
        // The step 1777.5 / 60 = 29.625 is exact and the upper end's quotient exactly 60, so it
        // does not show. Times the reciprocal of the step it would be 59.99999999999999.
        Corsa{"ColumnDividedByTheStep", "51 51", eco("51.000000", "51.000000"),
              {tabella("51.000000", "-1118.000000", "-56.000000", "659.500000")},
              estremi("-1118.000000", "659.500000"),
              {riga("51.000000", {{0, '1'}, {35, '2'}})}}),
    per_nome);

// How the reads take their input: a read that fails leaves 0 where it delivered nothing,
// and no error is printed.
INSTANTIATE_TEST_SUITE_P(
    Lettura, Ostrel,
    testing::Values(// Line ends typed on Windows: the \r is white space like any other.
                    come("CarriageReturnLineFeed", "0\r\n0.1\r\n", ZERO_UN_DECIMO),
                    come("EmptyInput", "", SENZA_NUMERI),
                    come("NotANumber", "abc 1\n", SENZA_NUMERI),
                    Corsa{"OnlyOneReal", "0.5 abc", eco("0.500000", "0.000000"), {},
                          estremi("0.000000", "0.000000"), {}}),
    per_nome);

// --- A run longer than the output buffer ---

TEST(OstrelLungo, RowsAcrossTheEdgeOfTheBufferComeOutWhole)
{
    // The expected text comes from the plain form of the program (tests/ostrel-letterale.cpp),
    // a printf for every number and every cell straight into stdio, with no buffer of its own.
    // It prints what the text says on the run worked out above.
    EXPECT_EQ(esegui(LETTERALE, "0 0.1\n").uscita, ZERO_UN_DECIMO.uscita());

    // 506 samples, about 70 KB: the chart pass meets the end of the output buffer.
    const std::string atteso = esegui(LETTERALE, "50 100.5\n").uscita;
    // The edge falls inside a chart row, past its start: that row does not fit the room left.
    const std::size_t inizio = atteso.rfind("\nX= ", CAPIENZA - 1);
    ASSERT_NE(inizio, std::string::npos);
    ASSERT_GT(atteso.find('\n', inizio + 1), CAPIENZA);

    const Esito esito = esegui(OSTREL, "50 100.5\n");
    EXPECT_EQ(esito.segnale, 0);
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errore, "");
    EXPECT_TRUE(esito.uscita == atteso) << "the output differs from byte "
                                        << std::mismatch(atteso.begin(), atteso.end(), esito.uscita.begin(),
                                                         esito.uscita.end()).first - atteso.begin();
}

TEST(OstrelDialogo, PromptArrivesBeforeTheReply)
{
    const Esito esito = dialogo(OSTREL, {{DOMANDA, "0 0.1\n"}});
    EXPECT_EQ(esito.uscita, ZERO_UN_DECIMO.uscita());
    EXPECT_EQ(esito.stato, 0);
}

} // namespace
