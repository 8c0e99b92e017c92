/*
 * Translates between a kept GameRecord and the GameIdentity that names a game, and reads what
 * checks produced into CheckedLine values and share rows. identityOf reads the options, the answer
 * and the last random draws out of a record; optionsOf and drawsOf go the other way, giving the
 * options and the scripted draws that make a start repeat that identity, so the order drawsOf
 * pushes draws in must mirror the order identityOf reads them in. checkedLineOf reads one checked
 * line off the board, and sharedLinesOf turns a game's PlayedLines into the rows a share shows.
 */
#include "game/recordid.h"

#include "rules/answers.h"

#include <algorithm>

#include <string>

namespace lexora {

namespace {

// A draw that the generators turn into `value`: the middle of its interval, so that single
// precision rounding cannot move it across a boundary.
float drawFor(int value, int choices) {
    // A generator of the form 1 + int(choices * r) maps [(v-1)/choices, v/choices) to v, and the
    // midpoint (v - 0.5)/choices sits half a step from either edge: for v = 3 and choices = 4 it
    // gives 2.5 / 4 = 0.625, and 1 + int(2.5) = 3.
    return (static_cast<float>(value) - 0.5f) / static_cast<float>(choices);
}

int countIn(const Cell& cell) {
    // A count cell whose letter is not a number, or overflows int, reads as 0 instead of throwing;
    // std::stoi takes a leading number and ignores what trails it.
    try {
        return std::stoi(cell.letter);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

GameIdentity identityOf(const GameRecord& r) {
    GameIdentity g;
    const GameOptions& o = r.options;
    g.family = r.family;
    g.level = r.level;
    g.modes = r.countedModes();
    // The first flag set decides the kind, in this order, so a record with several set is Own
    // before Numbers and so on; none set gives Words.
    if (o.own)
        g.kind = AnswerKind::Own;
    else if (o.numbers)
        g.kind = AnswerKind::Numbers;
    else if (o.alphabet)
        g.kind = AnswerKind::Alphabet;
    else if (o.extreme)
        g.kind = AnswerKind::Extreme;
    else if (o.reverse)
        g.kind = AnswerKind::Reverse;
    else
        g.kind = AnswerKind::Words;
    g.board = r.board == LineGame::Kind::Vertical ? BoardKind::Vertical : BoardKind::Horizontal;
    // The vertical board's lines follow the column limit it was played with.
    if (g.board == BoardKind::Vertical) g.columns = r.maxLimit;
    g.minLength = o.minLength;
    g.maxLength = o.maxLength;
    g.move = o.moveLeft ? AnswerMove::Left : o.moveRight ? AnswerMove::Right : AnswerMove::None;
    g.ufo = o.ufo;
    g.autoIncrement = o.autoIncrement;
    g.answer = r.answer;
    // The start draws its answer first, then the Super Plus step, then (without All Blank)
    // the clue pattern: the step and the pattern are the record's last draws.
    std::size_t end = r.draws.size();
    // Read from the back: without All Blank the last draw is the clue pattern and the one before
    // it the step, so for draws [a, s, c] c gives the pattern and s the step; with All Blank
    // nothing is taken here and the step is the last draw.
    if (!o.allBlank && end > 0) {
        ScriptedRandom last;
        last.push(r.draws[--end]);
        g.clueDraw = drawCluePattern(last);
    }
    if (o.superPlus) {
        g.step = AnswerStep::SuperPlus;
        g.increment = 2;
        // With no draw left for it, the step stays 2.
        if (end > 0) {
            ScriptedRandom last;
            last.push(r.draws[end - 1]);
            g.increment = drawSuperPlusStep(last);
        }
    } else if (o.plus) {
        g.step = AnswerStep::Plus;
        g.increment = 1;
    }
    return g;
}

GameOptions optionsOf(const GameIdentity& g, const GameOptions& from) {
    GameOptions o = from;
    o.words = g.kind == AnswerKind::Words || g.kind == AnswerKind::Reverse;
    o.reverse = g.kind == AnswerKind::Reverse;
    o.numbers = g.kind == AnswerKind::Numbers;
    o.alphabet = g.kind == AnswerKind::Alphabet;
    o.extreme = g.kind == AnswerKind::Extreme;
    o.own = g.kind == AnswerKind::Own;
    if (o.own) o.ownWord = g.answer;
    o.allBlank = g.clueDraw == 0;
    o.moveLeft = g.move == AnswerMove::Left;
    o.moveRight = g.move == AnswerMove::Right;
    o.plus = g.step == AnswerStep::Plus;
    o.superPlus = g.step == AnswerStep::SuperPlus;
    o.autoIncrement = g.autoIncrement;
    o.ufo = g.ufo;
    o.vertical = g.board == BoardKind::Vertical;
    o.minLength = g.minLength;
    o.maxLength = g.maxLength;
    // Raised so the allowed maximum never sits below the chosen maximum length.
    if (o.maxLengthMax < o.maxLength) o.maxLengthMax = o.maxLength;
    return o;
}

std::vector<float> drawsOf(const GameIdentity& g) {
    std::vector<float> draws;
    // drawSuperPlusStep: 1 + int(4r), where 1 stands for 2.
    if (g.step == AnswerStep::SuperPlus) draws.push_back(drawFor(g.increment, 4));
    // The clue draw goes after the step draw, the reverse of the order identityOf takes them off
    // the end; a clue draw of 0 is All Blank (as optionsOf reads it) and adds none.
    if (g.clueDraw > 0) draws.push_back(drawFor(g.clueDraw, 5));
    return draws;
}

CheckedLine checkedLineOf(const LineGame& game, int line, std::uint32_t givenCorrect, bool ufo) {
    CheckedLine checked;
    checked.givenCorrect = givenCorrect;
    checked.ufo = ufo;
    const BoardGeometry g = game.geometry();
    const int n = std::min(static_cast<int>(game.state().answer.size()), g.stride);
    const Board& board = game.board();
    const int start = g.lineStart(line);
    // A negative line, or one whose n cells would run past the last cell, yields a line with no
    // letters, marks or counts.
    if (line < 0 || start + n - 1 > g.lastCell) return checked;
    for (int i = 0; i < n; ++i) {
        const Cell& cell = board.at(start + i);
        checked.letters += cell.letter;
        checked.marks.push_back(cell.mark);
    }
    if (n > 0 && checked.marks.front() == Mark::UfoLetter) {
        // Beside the letters: two free places, then the grey, red and green counts.
        const int e = start + n;
        // When the four cells past the letters do not all fit on the board, the counts stay zero.
        if (e + 4 <= g.lastCell) {
            checked.counts.grey = countIn(board.at(e + 2));
            checked.counts.red = countIn(board.at(e + 3));
            checked.counts.green = countIn(board.at(e + 4));
        }
        return checked;
    }
    // Any other mark adds to no count.
    for (const Mark mark : checked.marks) {
        if (mark == Mark::Correct) ++checked.counts.green;
        if (mark == Mark::Elsewhere) ++checked.counts.red;
        if (mark == Mark::Absent) ++checked.counts.grey;
    }
    return checked;
}

std::vector<SharedLine> sharedLinesOf(const PlayedLines& played, bool ufo) {
    std::vector<SharedLine> out;
    auto token = played.tokens.begin();
    const auto tokensUpTo = [&](std::size_t lines) {
        for (; token != played.tokens.end() && token->afterLines <= lines; ++token) {
            SharedLine shared;
            shared.bought = token->lines;
            out.push_back(std::move(shared));
        }
    };
    for (std::size_t i = 0; i < played.lines.size(); ++i) {
        tokensUpTo(i);
        const CheckedLine& line = played.lines[i];
        SharedLine shared;
        if (ufo) {
            shared.correct = line.counts.green;
            shared.elsewhere = line.counts.red;
            shared.absent = line.counts.grey;
        } else {
            for (const Mark mark : line.marks)
                shared.marks.push_back(mark == Mark::Correct     ? CheckMark::Correct
                                       : mark == Mark::Elsewhere ? CheckMark::Elsewhere
                                                                 : CheckMark::Absent);
        }
        out.push_back(std::move(shared));
    }
    tokensUpTo(played.lines.size());
    return out;
}

} // namespace lexora
