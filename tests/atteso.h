// The programs' output as a reader of the programs expects it, for comparing whole texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

// A chart row: the header with the abscissa as printed, then 60 cells of "." holding
// the given digits.
inline std::string riga(const std::string &x, const std::vector<std::pair<int, char>> &segni)
{
    std::string celle(60, '.');
    for (const auto &[cella, cifra] : segni)
        celle.at(static_cast<std::size_t>(cella)) = cifra;
    return "\nX= " + x + "\t" + celle;
}

inline const std::string CHIUSURA = "\n FINE DEL GRAFICO\n\n\n";

// The prompts, each ending where the user types: ostrel's, and vandry's for each point.
inline const std::string DOMANDA_OSTREL = "\n dammi l'intervallo X1 e X2 come due numeri float\t";
inline const std::vector<std::string> DOMANDE_VANDRY = {
    "\n dammi il punto 1 X1 e Y1 \t", "\n dammi il punto 2 X2 e Y2 \t", "\n dammi il punto 3 X3 e Y3 \t"};
