// The programs' output as a reader of the programs expects it, for comparing whole texts.
#pragma once

#include "chart.h"
#include "domande.h"

#include <string>
#include <utility>
#include <vector>

// A chart row: the header with the abscissa as printed, then its cells of "." holding the
// given digits.
inline std::string riga(const std::string &x, const std::vector<std::pair<int, char>> &segni)
{
    std::string celle(LARGHEZZA, '.');
    for (const auto &[cella, cifra] : segni)
        celle.at(static_cast<std::size_t>(cella)) = cifra;
    return "\nX= " + x + "\t" + celle;
}

inline const std::string CHIUSURA = "\n FINE DEL GRAFICO\n\n\n";

