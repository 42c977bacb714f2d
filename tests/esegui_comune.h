// What the two forms of the process starter share: how long they wait, and how they tell
// that a prompt has arrived.
#pragma once

#include <string>

namespace esegui_comune {

constexpr int ATTESA_MS = 10000; // for one prompt, or for the rest of the output

inline bool finisce_con(const std::string &testo, const std::string &coda)
{
    return testo.size() >= coda.size() && testo.compare(testo.size() - coda.size(), coda.size(), coda) == 0;
}

} // namespace esegui_comune
