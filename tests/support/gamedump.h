#pragma once

#include "game/boardpresenter.h"
#include "game/session.h"

#include <sstream>
#include <string>

namespace lexora::testing {

// Everything a player can see of one board's game, and what the rules keep beside it, as
// text: two games are the same game exactly when their dumps are equal, and a difference
// reads as a line of text. The cells' fields are written here alone.
inline std::string dumpCell(const Cell& c) {
    std::ostringstream out;
    out << (c.visible ? 'v' : 'h') << " '" << c.letter << "' " << static_cast<int>(c.mark);
    return out.str();
}

inline std::string dumpGame(const GameSession& session, LineGame::Kind kind) {
    const LineGame& g =
        kind == LineGame::Kind::Vertical ? session.vertical() : session.horizontal();
    std::ostringstream out;
    const int last = g.geometry().lastCell;
    for (int i = 1; i <= last; ++i)
        out << i << ": " << dumpCell(g.board()[i]) << '\n';
    const GameState& s = g.state();
    out << "state " << s.everStarted << s.scorePending << ' ' << s.score << ' ' << s.firstLineDone
        << ' ' << s.increment << ' ' << s.typedCount << ' ' << s.checkedLine << ' ' << s.lastKey
        << " '" << s.answer << "'\n";
    const Hint& h = g.hint();
    out << "hint '" << BoardPresenter::hintCaption(h) << "' '" << BoardPresenter::hintTooltip(h)
        << "' " << h.asked << ' ' << h.offered << '\n';
    const StatusLine& st = g.statusLine();
    out << "status '" << BoardPresenter::statusCaption(g) << "' " << st.visible << '\n';
    out << "tokens ";
    for (int t = 0; t < TokenCount; ++t)
        out << g.tokenVisible(t);
    out << '\n';
    const GameEnd& e = g.gameEnd();
    out << "end " << static_cast<int>(e.ending) << ' ' << e.lines << ' ' << e.scored << " started "
        << g.started() << '\n';
    const GameOptions& o = session.panel().options();
    out << "options " << o.words << o.numbers << o.alphabet << o.allBlank << o.extreme
        << o.moveRight << o.moveLeft << o.plus << o.superPlus << o.autoIncrement << o.own << o.ufo
        << o.reverse << o.vertical << ' ' << o.minLength << ' ' << o.maxLength << ' '
        << o.maxLengthMax << " '" << o.ownWord << "'\n";
    return out.str();
}

// The first line where two dumps differ, both ways, or nothing when they are the same.
inline std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    for (std::string la, lb;;) {
        const bool moreA = static_cast<bool>(std::getline(ia, la));
        const bool moreB = static_cast<bool>(std::getline(ib, lb));
        if (!moreA && !moreB) return {};
        if (la != lb || moreA != moreB) return "'" + la + "' against '" + lb + "'";
    }
}

} // namespace lexora::testing
