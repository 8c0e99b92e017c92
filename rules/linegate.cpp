// The gate a full line passes before its check.
#include "linegame.h"

namespace lexora {

bool LineGame::gateAdmits(int cell) const {
    if (!gate_) return true;
    const BoardGeometry g = geometry();
    const int n = answerLength();
    const int s = g.lineStart(g.lineOf(cell));
    std::string line;
    std::uint32_t given = 0;
    for (int p = 0; p < n && p < 32; ++p) {
        const Cell& c = board_.at(s + p);
        line += c.letter;
        if (c.mark == Mark::Correct) given |= 1u << p;
    }
    // Only a line of one character a place is a line the gate can judge.
    if (static_cast<int>(line.size()) != n) return true;
    return gate_->admits(line, given);
}

} // namespace lexora
