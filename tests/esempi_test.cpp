// Every example session that a text shows, read as its reader gets the text, against a real
// run of the programs on the input typed in it: line by line, as a terminal shows it (tabs at
// 8 columns, blanks at the end of a line unseen), with the same blank lines. A line of "..."
// stands for lines that the text leaves out; the rest must still match, in order.
#include "atteso.h"
#include "esegui.h"
#include "testi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Names a text in test listings, instead of a dump of its bytes.
void PrintTo(const Testo &t, std::ostream *os) { *os << t.nome; }

namespace {

using Righe = std::vector<std::string>;

// --- The text as its reader sees it ---

Righe in_righe(const std::string &testo)
{
    Righe righe;
    std::string riga;
    for (char c : testo) {
        if (c == '\n') {
            righe.push_back(riga);
            riga.clear();
        } else if (c != '\r') {
            riga += c;
        }
    }
    if (!riga.empty())
        righe.push_back(riga);
    return righe;
}

// A line as a terminal shows it: each tab to the next multiple of 8 columns, and no blanks
// at the end, which show as nothing. Columns are counted in characters of UTF-8.
std::string a_schermo(const std::string &riga)
{
    std::string visto;
    std::size_t colonna = 0;
    for (char c : riga) {
        if (c == '\t') {
            do {
                visto += ' ';
            } while (++colonna % 8 != 0);
        } else {
            visto += c;
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
                ++colonna;
        }
    }
    return visto.substr(0, visto.find_last_not_of(' ') + 1);
}

// The text in the blocks where its examples stand: a Markdown file's fenced code blocks, an
// HTML page's <pre> blocks with their tags taken away and their entities read, and a plain
// text whole.
std::string entita(const std::string &nome)
{
    if (nome == "lt")
        return "<";
    if (nome == "gt")
        return ">";
    if (nome == "amp")
        return "&";
    if (nome == "quot")
        return "\"";
    if (nome.size() > 1 && nome[0] == '#') {
        const bool esadecimale = nome[1] == 'x' || nome[1] == 'X';
        auto n = static_cast<std::uint32_t>(std::stoul(nome.substr(esadecimale ? 2 : 1), nullptr, esadecimale ? 16 : 10));
        std::string utf8;
        if (n < 0x80) {
            utf8 += static_cast<char>(n);
        } else if (n < 0x800) {
            utf8 += static_cast<char>(0xC0 | n >> 6);
            utf8 += static_cast<char>(0x80 | (n & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | n >> 12);
            utf8 += static_cast<char>(0x80 | (n >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (n & 0x3F));
        }
        return utf8;
    }
    return "&" + nome + ";";
}

std::string testo_di_html(const std::string &html)
{
    std::string testo;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            const std::size_t fine = html.find('>', i);
            const std::string marca = html.substr(i, fine - i + 1);
            if (marca == "<br/>" || marca == "<br>")
                testo += '\n';
            i = fine;
        } else if (html[i] == '&') {
            const std::size_t fine = html.find(';', i);
            testo += entita(html.substr(i + 1, fine - i - 1));
            i = fine;
        } else {
            testo += html[i];
        }
    }
    return testo;
}

std::vector<Righe> blocchi(const Testo &t)
{
    std::ifstream file(t.percorso, std::ios::binary);
    std::stringstream letto;
    letto << file.rdbuf();
    const std::string tutto = letto.str();
    std::vector<Righe> trovati;
    if (t.forma == Forma::testo) {
        trovati.push_back(in_righe(tutto));
    } else if (t.forma == Forma::markdown) {
        std::optional<Righe> blocco;
        for (const std::string &riga : in_righe(tutto)) {
            if (riga.rfind("```", 0) == 0) {
                if (blocco)
                    trovati.push_back(*blocco);
                blocco = blocco ? std::nullopt : std::optional<Righe>(Righe{});
            } else if (blocco) {
                blocco->push_back(riga);
            }
        }
    } else {
        // A line break right after <pre> belongs to the tag, as a browser reads it.
        for (std::size_t i = tutto.find("<pre>"); i != std::string::npos; i = tutto.find("<pre>", i)) {
            std::size_t inizio = i + 5;
            if (tutto.compare(inizio, 1, "\n") == 0)
                ++inizio;
            const std::size_t fine = tutto.find("</pre>", inizio);
            trovati.push_back(in_righe(testo_di_html(tutto.substr(inizio, fine - inizio))));
            i = fine;
        }
    }
    for (Righe &blocco : trovati)
        for (std::string &riga : blocco)
            riga = a_schermo(riga);
    return trovati;
}

// --- The screen of a real run ---

// The prompts of each program, which end where the user types.
const std::vector<std::string> &domande(const std::string &programma)
{
    static const std::vector<std::string> ostrel = {DOMANDA_OSTREL};
    return programma == "ostrel" ? ostrel : DOMANDE_VANDRY;
}

const char *percorso(const std::string &programma) { return programma == "ostrel" ? OSTREL : VANDRY; }

// What the user typed in a line of the text that shows a prompt of programma, if it does.
std::optional<std::string> battuto(const std::string &programma, const std::string &riga)
{
    for (const std::string &domanda : domande(programma)) {
        // The prompt's line: after its line break, up to its tab.
        const std::string vista = a_schermo(domanda.substr(1, domanda.size() - 2));
        if (riga.rfind(vista, 0) == 0) {
            const std::string resto = riga.substr(vista.size());
            return resto.substr(std::min(resto.size(), resto.find_first_not_of(' ')));
        }
    }
    return std::nullopt;
}

// The output of a typed run with each reply shown where it was typed, after its prompt.
std::string digitato(const std::string &programma, const Righe &risposte, long &stato)
{
    std::string ingresso;
    for (const std::string &r : risposte)
        ingresso += r + "\n";
    const Esito esito = esegui(percorso(programma), ingresso);
    stato = esito.codice;
    // Windows' \r\n stays: in_righe takes it for a line's end.
    std::string uscita = esito.uscita;
    std::size_t dove = 0;
    for (const std::string &r : risposte) {
        std::size_t trovata = std::string::npos;
        std::size_t lunga = 0;
        for (const std::string &domanda : domande(programma)) {
            const std::size_t p = uscita.find(domanda, dove);
            if (p < trovata) {
                trovata = p;
                lunga = domanda.size();
            }
        }
        if (trovata == std::string::npos)
            break;
        dove = trovata + lunga;
        uscita.insert(dove, r + "\n");
        dove += r.size() + 1;
    }
    return uscita;
}

// The shell of the text's platform: a POSIX shell's prompt, or cmd's with the folder that the
// texts shorten it to.
#if defined(_WIN32)
const std::string INVITO = "C:\\funzioni>";
const std::string ALTRO_INVITO = "$ ";
#else
const std::string INVITO = "$ ";
const std::string ALTRO_INVITO = "C:\\funzioni>";
#endif

// What the screen shows for a command typed at the shell, with the replies typed after it
// where the program asks; stato is the exit status that the shell keeps, as it shows it.
// Fails the test for a command that it does not know how to run.
std::string schermo_di(const std::string &comando, const Righe &risposte, long &stato)
{
    if (comando == "ostrel" || comando == "vandry")
        return digitato(comando, risposte, stato);
    if (comando == "echo %ERRORLEVEL%" || comando == "echo $?")
        return std::to_string(stato) + "\n";

    // echo INPUT | PROGRAM, its output filtered, thrown away, or followed by its status.
    std::string resto = comando;
    auto togli = [&](const std::string &coda) {
        if (resto.size() >= coda.size() && resto.compare(resto.size() - coda.size(), coda.size(), coda) == 0) {
            resto.erase(resto.size() - coda.size());
            return true;
        }
        return false;
    };
    const bool mostra_stato = togli("; echo $?");
    const bool scartato = togli(" > /dev/null") || togli(" > NUL");
    // grep keeps the lines that start with X=, find those that hold it.
    const bool in_testa = togli(" | grep '^X='");
    const bool dentro = togli(" | find \"X=\"");
    std::string programma;
    if (togli(" | ostrel"))
        programma = "ostrel";
    else if (togli(" | vandry"))
        programma = "vandry";
    if (programma.empty() || resto.rfind("echo ", 0) != 0) {
        ADD_FAILURE() << "a command that this test cannot run: " << comando;
        return "";
    }
    std::string ingresso = resto.substr(5);
    if (ingresso.size() >= 2 && ingresso.front() == '\'' && ingresso.back() == '\'')
        ingresso = ingresso.substr(1, ingresso.size() - 2);
    const Esito esito = esegui(percorso(programma), ingresso + "\n");
    stato = esito.codice;
    std::string uscita = esito.uscita;
    if (in_testa || dentro) {
        std::string filtrata;
        for (const std::string &riga : in_righe(uscita))
            if (in_testa ? riga.rfind("X=", 0) == 0 : riga.find("X=") != std::string::npos)
                filtrata += riga + "\n";
        uscita = filtrata;
    }
    if (scartato)
        uscita.clear();
    if (mostra_stato)
        uscita += std::to_string(stato) + "\n";
    return uscita;
}

// --- Sessions in a text, against the screen ---

struct Sessione {
    std::size_t riga;    // where it starts in its block
    std::size_t margine; // the indent of its lines
    std::string programma; // with no command line, the program that the text shows running
};

// A line of the text, its indent taken away, where it belongs to the session; none where it
// does not reach the session's indent, or lies past the block.
std::optional<std::string> nella_sessione(const Righe &blocco, std::size_t i, std::size_t margine)
{
    if (i >= blocco.size())
        return std::nullopt;
    const std::string &riga = blocco[i];
    if (riga.empty())
        return riga;
    if (riga.find_first_not_of(' ') < margine)
        return std::nullopt;
    return riga.substr(margine);
}

bool puntini(const std::string &riga)
{
    const std::size_t inizio = riga.find_first_not_of(' ');
    return inizio != std::string::npos && riga.substr(inizio) == "...";
}

bool comando(const std::optional<std::string> &riga) { return riga && riga->rfind(INVITO, 0) == 0; }

// Matches the screen's lines from j on against the text's from i on, up to the end of the
// screen, or to where the screen has only blank lines left and the text goes on otherwise;
// returns what differs, or nothing.
std::string combacia(const Righe &blocco, std::size_t &i, std::size_t margine, const Righe &atteso, std::size_t j)
{
    while (j < atteso.size()) {
        const auto riga = nella_sessione(blocco, i, margine);
        if (riga && puntini(*riga)) {
            // At least one line left out, up to the one that the text shows next.
            ++i;
            ++j;
            const auto dopo = nella_sessione(blocco, i, margine);
            if (!dopo || dopo->empty())
                return "";
            while (j < atteso.size() && atteso[j] != *dopo)
                ++j;
            if (j == atteso.size())
                return "after \"...\" the text shows \"" + *dopo + "\", which the screen does not show there";
            continue;
        }
        if (riga && *riga == atteso[j]) {
            ++i;
            ++j;
            continue;
        }
        bool resto_vuoto = true;
        for (std::size_t k = j; k < atteso.size(); ++k)
            resto_vuoto = resto_vuoto && atteso[k].empty();
        if (resto_vuoto)
            return "";
        return "the text shows " + (riga ? "\"" + *riga + "\"" : std::string("no more of it")) +
               " where the screen shows \"" + atteso[j] + "\"";
    }
    return "";
}

// Compares the session s of blocco, command by command, with the screen of a real run;
// returns what differs, or nothing.
std::string confronta(const Righe &blocco, const Sessione &s)
{
    std::size_t i = s.riga;
    long stato = 0;
    do {
        const std::string linea = s.programma.empty() ? *nella_sessione(blocco, i, s.margine) : "";
        const std::string programma = s.programma.empty() ? linea.substr(INVITO.size()) : s.programma;
        // The replies typed at the program's prompts, up to the next command.
        Righe risposte;
        if (programma == "ostrel" || programma == "vandry")
            for (std::size_t k = s.programma.empty() ? i + 1 : i;; ++k) {
                const auto riga = nella_sessione(blocco, k, s.margine);
                if (!riga || comando(riga))
                    break;
                if (const auto r = battuto(programma, *riga))
                    risposte.push_back(*r);
            }
        std::string schermo = schermo_di(programma, risposte, stato);
        // cmd starts a line of its own, blank after output that ended its line, before its
        // next prompt.
        if (INVITO != "$ ")
            schermo += "\n";
        Righe atteso;
        if (s.programma.empty())
            atteso.push_back(linea);
        for (const std::string &riga : in_righe(schermo))
            atteso.push_back(a_schermo(riga));
        // With no command line the text starts at the program's first words.
        std::size_t j = 0;
        while (!s.programma.empty() && j < atteso.size() && atteso[j].empty())
            ++j;
        const std::string diverso = combacia(blocco, i, s.margine, atteso, j);
        if (!diverso.empty())
            return "at its line " + std::to_string(i + 1) + ", in the run of " + programma + ": " + diverso;
    } while (s.programma.empty() && comando(nella_sessione(blocco, i, s.margine)));
    return "";
}

// The sessions of a block: at each line with the shell's prompt that does not follow another
// command of a session, and, in a block with none, at the first line of a program's prompt.
std::vector<Sessione> sessioni(const Righe &blocco)
{
    std::vector<Sessione> trovate;
    for (std::size_t i = 0; i < blocco.size(); ++i) {
        const std::size_t margine = blocco[i].find_first_not_of(' ');
        if (margine == std::string::npos || blocco[i].compare(margine, INVITO.size(), INVITO) != 0)
            continue;
        // A command after a blank line, or right after another, carries its session on.
        std::size_t prima = i;
        while (prima > 0 && blocco[prima - 1].empty())
            --prima;
        if (prima > 0 && blocco[prima - 1].compare(std::min(margine, blocco[prima - 1].size()), INVITO.size(), INVITO) == 0 &&
            !trovate.empty() && trovate.back().margine == margine)
            continue;
        trovate.push_back({i, margine, ""});
    }
    if (trovate.empty())
        for (std::size_t i = 0; i < blocco.size(); ++i)
            for (const char *programma : {"ostrel", "vandry"})
                if (battuto(programma, blocco[i]))
                    return {{i, 0, programma}};
    return trovate;
}

// What differs between the text t and the screens of real runs, session by session, and its
// count of sessions; nothing where it shows what the screen shows.
std::string diverso_da_schermo(const Testo &t)
{
    std::string diverso;
    int contate = 0;
    const auto tutti = blocchi(t);
    for (std::size_t b = 0; b < tutti.size(); ++b) {
        for (const std::string &riga : tutti[b])
            if (riga.substr(std::min(riga.size(), riga.find_first_not_of(' '))).rfind(ALTRO_INVITO, 0) == 0)
                diverso += "a session in another platform's shell: " + riga + "\n";
        for (const Sessione &s : sessioni(tutti[b])) {
            ++contate;
            const std::string questo = confronta(tutti[b], s);
            if (!questo.empty())
                diverso += "block " + std::to_string(b + 1) + ", the session at its line " + std::to_string(s.riga + 1) +
                           ": " + questo + "\n";
        }
    }
    if (contate != t.sessioni)
        diverso += std::to_string(contate) + " sessions found, where " + std::to_string(t.sessioni) + " were counted\n";
    return diverso;
}

class Esempi : public testing::TestWithParam<Testo> {};

TEST_P(Esempi, EachSessionShowsWhatTheScreenShows)
{
    const Testo &t = GetParam();
    EXPECT_EQ(diverso_da_schermo(t), "") << t.percorso;
}

// --- The comparison itself, on small texts of its own: each slip that would let a text show
// what the screen does not ---

// The chart rows of ostrel on [0, 0.1], as the text's shell filters them.
#if defined(_WIN32)
const std::string RIGHE_DEL_GRAFICO = "echo 0 0.1 | ostrel | find \"X=\"";
#else
const std::string RIGHE_DEL_GRAFICO = "echo '0 0.1' | ostrel | grep '^X='";
#endif
const std::string RIGA_0 = "X= 0.000000\t2..................1.....................................3..";
const std::string RIGA_1 = "X= 0.100000\t2.............1.............................................";

struct Prova {
    const char *nome;
    std::string testo;        // a Markdown text
    int sessioni;             // the sessions it is said to hold
    const char *atteso;       // a part of what differs, or "" where nothing may
};

TEST(EsempiControllo, TellsWhatATextShowsAmiss)
{
    const std::string comando = "```\n" + INVITO;
    const Prova prove[] = {
        {"a session as the screen shows it", comando + RIGHE_DEL_GRAFICO + "\n" + RIGA_0 + "\n" + RIGA_1 + "\n```\n", 1, ""},
        {"a typed run with its blank lines",
         comando + "ostrel\n\n dammi l'intervallo X1 e X2 come due numeri float\t1 0\n\n intervallo considerato  "
                   "1.000000  0.000000\n...\n```\n",
         1, ""},
        // A blank line that the screen shows and the text leaves out.
        {"a blank line left out",
         comando + "ostrel\n dammi l'intervallo X1 e X2 come due numeri float\t1 0\n\n intervallo considerato  "
                   "1.000000  0.000000\n...\n```\n",
         1, "where the screen shows \"\""},
        // After "...", a line that the screen never shows.
        {"a line after ... that the screen does not show",
         comando + RIGHE_DEL_GRAFICO + "\n...\nX= 9.000000\t3\n```\n", 1, "which the screen does not show there"},
        {"a row that differs", comando + RIGHE_DEL_GRAFICO + "\n" + RIGA_1 + "\n" + RIGA_0 + "\n```\n", 1,
         "where the screen shows"},
        // As many sessions as the text is said to hold.
        {"a session fewer than counted", comando + RIGHE_DEL_GRAFICO + "\n" + RIGA_0 + "\n" + RIGA_1 + "\n```\n", 2,
         "1 sessions found, where 2 were counted"},
    };
    // A name of this run's own in the temporary folder, which other users share, taken away after.
    std::random_device caso;
    const std::string percorso =
        testing::TempDir() + "esempio-" + std::to_string(caso()) + "-" + std::to_string(caso()) + ".md";
    for (const Prova &p : prove) {
        std::ofstream(percorso, std::ios::binary) << p.testo;
        const std::string diverso = diverso_da_schermo({p.nome, percorso.c_str(), Forma::markdown, p.sessioni});
        std::remove(percorso.c_str());
        if (std::string(p.atteso).empty())
            EXPECT_EQ(diverso, "") << p.nome;
        else
            EXPECT_NE(diverso.find(p.atteso), std::string::npos) << p.nome << ": " << diverso;
    }
}

TEST(EsempiControllo, CountsColumnsInCharactersNotBytes)
{
    // A tab after a letter of two bytes in UTF-8 reaches column 8, as after any letter.
    EXPECT_EQ(a_schermo("\u00e8\tx"), "\u00e8       x");
    EXPECT_EQ(a_schermo("\u20ac\u20ac\tx"), "\u20ac\u20ac      x");
    EXPECT_EQ(a_schermo("abc  "), "abc");
}

INSTANTIATE_TEST_SUITE_P(Testi, Esempi, testing::ValuesIn(TESTI),
                         [](const testing::TestParamInfo<Testo> &info) { return std::string(info.param.nome); });

} // namespace
