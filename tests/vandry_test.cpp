// vandry run whole: the prompts, the box and steps, the table, the chart, or the stop.
#include "atteso.h"
#include "esegui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string DOMANDA1 = DOMANDE_VANDRY[0];
const std::string DOMANDA2 = DOMANDE_VANDRY[1];
const std::string DOMANDA3 = DOMANDE_VANDRY[2];
const std::string DOMANDE = DOMANDA1 + DOMANDA2 + DOMANDA3;
const std::string COINCIDENTI = "\npunti coincidenti";

// The prompts, the box line and the steps line: all that comes before the table.
std::string testa(const std::string &Xmin, const std::string &Xmax, const std::string &Ymin,
                  const std::string &Ymax, const std::string &deltaX, const std::string &deltaY)
{
    return DOMANDE + "\n minX  " + Xmin + " maxX " + Xmax + " minY " + Ymin + " maxY " + Ymax +
           "\n deltaX e Y  " + deltaX + "   " + deltaY + "\n";
}

std::string tabella(const std::string &x, const std::string &y1, const std::string &y2,
                    const std::string &y3)
{
    return "\n " + x + "  " + y1 + " " + y2 + "  " + y3 + " ";
}

// A completed run cut into its parts: each table line and chart row keeps its leading
// line break, so that it compares with tabella() and riga().
struct Parti {
    std::string testa, coda;
    std::vector<std::string> tabella, righe;
};

Parti parti(const std::string &uscita)
{
    Parti p;
    const std::size_t passi = uscita.find("\n deltaX e Y  ");
    const std::size_t inizio = uscita.find('\n', passi + 1) + 1;
    const std::size_t grafico = uscita.find("\nX= ");
    const std::size_t fine = uscita.rfind(CHIUSURA);
    if (passi == std::string::npos || grafico == std::string::npos || fine == std::string::npos) {
        ADD_FAILURE() << "not a whole run: " << uscita;
        return p;
    }
    p.testa = uscita.substr(0, inizio);
    p.coda = uscita.substr(fine);
    for (std::size_t i = inizio; i < grafico; i = uscita.find('\n', i + 1))
        p.tabella.push_back(uscita.substr(i, uscita.find('\n', i + 1) - i));
    for (std::size_t i = grafico; i < fine; i = uscita.find('\n', i + 1))
        p.righe.push_back(uscita.substr(i, uscita.find('\n', i + 1) - i));
    return p;
}

// Runs vandry on three points that complete a run: status 0, 100 table lines, 101 rows.
Parti corsa(const std::string &punti)
{
    const Esito esito = esegui(VANDRY, punti);
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errore, "");
    Parti p = parti(esito.uscita);
    EXPECT_EQ(p.tabella.size(), 100u);
    EXPECT_EQ(p.righe.size(), 101u);
    EXPECT_EQ(p.coda, CHIUSURA);
    return p;
}

// The row whose header shows x.
std::string riga_a(const Parti &p, const std::string &x)
{
    for (const std::string &r : p.righe)
        if (r.rfind("\nX= " + x + "\t", 0) == 0)
            return r;
    return "no row at " + x;
}

std::string celle(const std::string &riga) { return riga.substr(riga.size() - LARGHEZZA); }

// The text of the NaN that this machine makes for a vertical side at its own abscissa, from
// the side's infinite slope times zero. IEEE 754 leaves its sign to the machine: x86 sets
// it, Arm, POWER, RISC-V and others leave it clear, and software floating point (armel)
// takes it from the infinity's sign.
std::string nan_della_macchina(double pendenza)
{
    volatile double infinito = pendenza, zero = 0;
    char testo[16];
    std::snprintf(testo, sizeof testo, "%f", infinito * zero);
    return testo;
}

// --- Triangles that complete a run ---

TEST(Vandry, CollinearPointsAccumulateTheAbscissa)
{
    const Parti p = corsa("0 0\n2 1\n4 2\n");
    EXPECT_EQ(p.testa, testa("0.000000", "4.000000", "0.000000", "2.000000", "0.040000", "0.033333"));
    ASSERT_EQ(p.tabella.size(), 100u);
    EXPECT_EQ(p.tabella[0], tabella("0.000000", "0.000000", "0.000000", "0.000000"));
    EXPECT_EQ(p.tabella[1], tabella("0.040000", "0.020000", "0.020000", "0.020000"));
    EXPECT_EQ(p.tabella[99], tabella("3.959997", "1.979999", "1.979999", "1.979999"));
    // The three values coincide, so each row shows a single "3".
    ASSERT_EQ(p.righe.size(), 101u);
    EXPECT_EQ(p.righe[0], riga("0.000000", {{0, '3'}}));
    EXPECT_EQ(p.righe[1], riga("0.040000", {{0, '3'}}));
    EXPECT_EQ(p.righe[2], riga("0.080000", {{1, '3'}}));
    EXPECT_EQ(p.righe[98], riga("3.919997", {{58, '3'}}));
    EXPECT_EQ(p.righe[99], riga("3.959997", {{59, '3'}}));
    EXPECT_EQ(p.righe[100], riga("3.999997", {{59, '3'}}));
}

TEST(Vandry, SideLeavesTheBox)
{
    // The side through points 3 and 2, followed back to x = 0, reaches 6: column 119.
    const Parti p = corsa("0 0 4 3 8 0");
    EXPECT_EQ(p.testa, testa("0.000000", "8.000000", "0.000000", "3.000000", "0.080000", "0.050000"));
    ASSERT_FALSE(p.tabella.empty());
    EXPECT_EQ(p.tabella[0], tabella("0.000000", "0.000000", "6.000000", "0.000000"));
    EXPECT_EQ(riga_a(p, "0.000000"), riga("0.000000", {{0, '3'}}));
}

TEST(Vandry, TablePrintsTheSidesAtDoublePrecision)
{
    const Parti p = corsa("0 1000 3 1001 6 1000");
    ASSERT_GE(p.tabella.size(), 2u);
    EXPECT_EQ(p.tabella[1], tabella("0.060000", "1000.020000", "1001.980000", "1000.000000"));
}

TEST(Vandry, SidesAreEvaluatedSlopeFirstFromTheirFirstPoint)
{
    // At these heights the last decimal shows the rounding: the second side anchored at
    // point 2, or its product divided last, would end in 9.
    const Parti p = corsa("0 0 7 100000000 10 8");
    ASSERT_GE(p.tabella.size(), 2u);
    EXPECT_EQ(p.tabella[1], tabella("0.100000", "1428571.449859", "329999981.550330", "0.080000"));

    // The third side from point 1 at the origin: its slope 233333333.33333334 times
    // 0.0500000007 is 11666666.8405135. Anchored at point 3, (x - 3) times the slope plus
    // 700000000 loses the last digit: 11666666.840513.
    const Parti q = corsa("0 0 5 1 3 700000000");
    ASSERT_GE(q.tabella.size(), 2u);
    EXPECT_EQ(q.tabella[1], tabella("0.050000", "0.010000", "1732499998.264230", "11666666.840514"));
}

TEST(Vandry, SideIsAProductThenASumNeverFused)
{
    // The slopes 3333333333.3333335 and 2857143003.428571 times x = 1.6100003719, each
    // product rounded to double before 1e10 is added: 15366667906.443279 and
    // 14600001298.185722. A fused multiply-add, which rounds once, prints ...277 and ...720;
    // only machines that have one (arm64, ppc64el, riscv64, s390x) can show it.
    const Parti p = corsa("0 1e10 3 2e10 7 3e10");
    ASSERT_GE(p.tabella.size(), 24u);
    EXPECT_EQ(p.tabella[23], tabella("1.610000", "15366667906.443279", "16525000573.992554", "14600001298.185722"));
}

TEST(Vandry, DeltaXIsWorkedOutInDouble)
{
    // The width 9.9 - (-0.1) is 9.9999996 in double and gives deltaX = 0.0999999940, one ulp
    // short of the -0.1000000015 it is added to: the second abscissa is -2^-27. Rounded to
    // float first, the width would be 10, deltaX 0.1000000015 and the abscissa exactly 0.
    const Parti p = corsa("-0.1 0 9.9 1 1 2");
    EXPECT_EQ(p.testa, testa("-0.100000", "9.900000", "0.000000", "2.000000", "0.100000", "0.033333"));
    ASSERT_GE(p.tabella.size(), 2u);
    EXPECT_EQ(p.tabella[1], tabella("-0.000000", "0.010000", "2.112360", "0.181818"));
}

TEST(Vandry, DeltaYIsWorkedOutInDouble)
{
    // The height 0.1 - (-0.5) is 0.6000000015 in double: deltaY rounds down to 0.0099999998
    // and the upper end, where the first and third sides start, falls in column 60. Rounded
    // to float first, the height 0.6000000238 would give 0.0100000007 and a "3" in cell 59.
    const Parti p = corsa("0 0.1 1 -0.5 2 -0.5");
    EXPECT_EQ(p.testa, testa("0.000000", "2.000000", "-0.500000", "0.100000", "0.020000", "0.010000"));
    ASSERT_FALSE(p.righe.empty());
    EXPECT_EQ(p.righe[0], riga("0.000000", {{0, '2'}}));
}

TEST(Vandry, BoxKeepsTheFirstOfMinusZeroAndZero)
{
    // -0 equals 0, so neither strict test replaces the -0 of point 1: it stays the left
    // edge, against the 0 of point 3, and the top edge, against the 0 of point 2.
    const Parti p = corsa("-0 -0 1 0 0 -1");
    EXPECT_EQ(p.testa, testa("-0.000000", "1.000000", "-1.000000", "-0.000000", "0.010000", "0.016667"));
    ASSERT_FALSE(p.righe.empty());
    EXPECT_EQ(p.righe[0].substr(0, 14), "\nX= -0.000000\t");
}

TEST(Vandry, QuotientBetweenMinusOneAndZeroLandsInCellZero)
{
    const Parti p = corsa("0 0 1 0 3 1");
    EXPECT_EQ(p.testa, testa("0.000000", "3.000000", "0.000000", "1.000000", "0.030000", "0.016667"));
    ASSERT_GE(p.tabella.size(), 34u);
    EXPECT_EQ(p.tabella[33], tabella("0.990000", "0.000000", "-0.005000", "0.330000"));
    EXPECT_EQ(riga_a(p, "0.990000"), riga("0.990000", {{0, '2'}, {19, '3'}}));
    // One row earlier the second side is 1.2 steps below: column -1, not shown.
    EXPECT_EQ(riga_a(p, "0.960000"), riga("0.960000", {{0, '1'}, {19, '3'}}));
}

TEST(Vandry, QuotientTooLargeForAnIndexIsNotShown)
{
    const Parti p = corsa("0 0 0.0000001 1 10 0");
    EXPECT_EQ(riga_a(p, "3.599999"), riga("3.599999", {{0, '3'}, {38, '2'}}));
    ASSERT_EQ(p.righe.size(), 101u);
    for (std::size_t i = 36; i < p.righe.size(); ++i)
        EXPECT_EQ(celle(p.righe[i]).find('1'), std::string::npos) << p.righe[i];
}

TEST(Vandry, UpperEndWithAnExactStepIsNotShown)
{
    // A height of 15 gives the exact step 0.25: the upper end's quotient is exactly 60.
    const Parti p = corsa("0 15 1 0 2 0");
    EXPECT_EQ(p.testa, testa("0.000000", "2.000000", "0.000000", "15.000000", "0.020000", "0.250000"));
    ASSERT_FALSE(p.righe.empty());
    EXPECT_EQ(p.righe[0], riga("0.000000", {{0, '2'}}));
}

// --- Degenerate triangles: no failure, and marks without a column are not drawn ---

TEST(Vandry, PointsAtOneHeightGiveAZeroStep)
{
    const Parti p = corsa("0 5 1 5 2 5");
    EXPECT_EQ(p.testa, testa("0.000000", "2.000000", "5.000000", "5.000000", "0.020000", "0.000000"));
    for (const std::string &t : p.tabella)
        EXPECT_EQ(t.substr(t.find("  ")), "  5.000000 5.000000  5.000000 ");
    for (const std::string &r : p.righe)
        EXPECT_EQ(celle(r), std::string(LARGHEZZA, '.')) << r;
}

TEST(Vandry, VerticalSideGivesInfinitiesAndNaN)
{
    // The side through (1, 0) and (1, 2): inf x 0 at its own abscissa, inf to the right.
    const Parti p = corsa("1 0 1 2 3 0");
    EXPECT_EQ(p.testa, testa("1.000000", "3.000000", "0.000000", "2.000000", "0.020000", "0.033333"));
    ASSERT_GE(p.tabella.size(), 2u);
    EXPECT_EQ(p.tabella[0], tabella("1.000000", nan_della_macchina(HUGE_VAL), "2.000000", "0.000000"));
    EXPECT_EQ(p.tabella[1], tabella("1.020000", "inf", "1.980000", "0.000000"));
    ASSERT_GE(p.righe.size(), 2u);
    EXPECT_EQ(p.righe[0], riga("1.000000", {{0, '3'}, {59, '2'}}));
    EXPECT_EQ(p.righe[1], riga("1.020000", {{0, '3'}, {59, '2'}}));
}

TEST(Vandry, MarkWithoutAColumnIsNeverDrawn)
{
    // The second side, through (2, 0) and (2, 3), is vertical: no row has a column for its
    // "2", while the first side's "1" moves across the rows and the third's "3" stays in cell 0.
    const Parti p = corsa("0 0 2 3 2 0");
    for (const std::string &r : p.righe) {
        EXPECT_EQ(celle(r).find('2'), std::string::npos) << r;
        EXPECT_EQ(celle(r)[0], '3') << r;
    }
    ASSERT_EQ(p.righe.size(), 101u);
    EXPECT_EQ(p.righe[2], riga("0.040000", {{0, '3'}, {1, '1'}}));
    EXPECT_EQ(p.righe[50], riga("1.000000", {{0, '3'}, {29, '1'}}));
    EXPECT_EQ(p.righe[100], riga("1.999999", {{0, '3'}, {59, '1'}}));
}

TEST(Vandry, PointsAtOneAbscissaRepeatTheRow)
{
    // deltaX is 0: every row is at x = 2, where all three sides are vertical and undefined.
    // The second side's slope, (1 - 3) / 0, is the one that is minus infinity.
    const Parti p = corsa("2 0 2 1 2 3");
    EXPECT_EQ(p.testa, testa("2.000000", "2.000000", "0.000000", "3.000000", "0.000000", "0.050000"));
    for (const std::string &t : p.tabella)
        EXPECT_EQ(t, tabella("2.000000", nan_della_macchina(HUGE_VAL), nan_della_macchina(-HUGE_VAL),
                             nan_della_macchina(HUGE_VAL)));
    for (const std::string &r : p.righe)
        EXPECT_EQ(r, riga("2.000000", {}));
}

// --- Coincident points stop the run before the table's first row ---

struct Arresto {
    const char *nome;
    std::string ingresso;
    std::string uscita;
};

// Names the case in test listings, instead of a dump of its bytes.
void PrintTo(const Arresto &c, std::ostream *os) { *os << c.nome; }

class VandryArresto : public testing::TestWithParam<Arresto> {};

TEST_P(VandryArresto, StopsWithStatus255)
{
    const Esito esito = esegui(VANDRY, GetParam().ingresso);
    EXPECT_EQ(esito.uscita, GetParam().uscita);
    EXPECT_EQ(esito.errore, "");
    EXPECT_EQ(esito.stato, 255);
#if defined(_WIN32)
    // What cmd shows as %ERRORLEVEL%: the program's -1 whole, which exit(255) would not give.
    EXPECT_EQ(esito.codice, -1);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Casi, VandryArresto,
    testing::Values(
        Arresto{"ThirdPointOnTheFirst", "1 1 2 2 1 1",
                testa("1.000000", "2.000000", "1.000000", "2.000000", "0.010000", "0.016667") + COINCIDENTI},
        Arresto{"MinusZeroEqualsZero", "0 0 1 1 -0 -0",
                testa("0.000000", "1.000000", "0.000000", "1.000000", "0.010000", "0.016667") + COINCIDENTI},
        // Nothing read: all six coordinates stay 0.
        Arresto{"EmptyInput", "",
                testa("0.000000", "0.000000", "0.000000", "0.000000", "0.000000", "0.000000") + COINCIDENTI},
        // The input ends after two points alike; the third stays at 0.
        Arresto{"ShortInput", "1 1 1 1",
                testa("0.000000", "1.000000", "0.000000", "1.000000", "0.010000", "0.016667") + COINCIDENTI},
        // "x" stops the second read, and the third finds it still there: point 3 stays at 0.
        Arresto{"TextLeftUnread", "0 0 4 x 8 0",
                testa("0.000000", "4.000000", "0.000000", "0.000000", "0.040000", "0.000000") + COINCIDENTI}),
    [](const testing::TestParamInfo<Arresto> &info) { return info.param.nome; });

TEST(VandryArresto, NaNPointsNeverCoincide)
{
    // A NaN equals nothing, itself included: the run goes on to the end.
    const Esito esito = esegui(VANDRY, "nan 0 nan 0 1 1");
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(parti(esito.uscita).righe.size(), 101u);
}

TEST(VandryDialogo, EachPromptArrivesBeforeItsReply)
{
    const Esito esito = dialogo(VANDRY, {{DOMANDA1, "0 0\n"}, {DOMANDA2, "4 3\n"}, {DOMANDA3, "8 0\n"}});
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.uscita, esegui(VANDRY, "0 0 4 3 8 0").uscita);
}

} // namespace
