/*
 * Reads a board's cells, line by line, into spoken text. cellState and stateWord name each cell by
 * its letter and mark, speakLine builds one line's cell names and its summary, spokenLines walks
 * the board for every line with a visible cell, and checkSentence adds the outcome of the last
 * check. A line counts as a UFO line when one of its letter cells carries the UFO mark, and then
 * the cells after its letters are read as counts. Nothing here changes the board.
 */
#include "boardspeech.h"

#include <algorithm>

namespace lexora {

namespace {

// The three counts a checked UFO line shows beside its letters: two free places after the
// letters, then the absent, elsewhere and correct counts.
constexpr int UfoCountGap = 2;
constexpr std::string_view UfoCountWords[] = {"absent", "elsewhere", "correct"};

// Only the answer's letter places are scanned, stopping at the stride or the last cell; one
// visible, filled cell with the UFO mark is enough.
bool isUfoLine(const Board& board, const LineShape& shape, int start) {
    for (int p = 0; p < shape.answerLength && p < shape.stride; ++p) {
        const int index = start + p;
        if (index > shape.lastCell) break;
        const Cell& cell = board.at(index);
        if (cell.visible && !cell.letter.empty() && cell.mark == Mark::UfoLetter) return true;
    }
    return false;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

// The line's cells in words, and the summary that names the line.
SpokenLine speakLine(const Board& board, const LineShape& shape, int line) {
    SpokenLine spoken;
    spoken.line = line;
    const int start = shape.stride * line + 1;
    const bool ufo = isUfoLine(board, shape, start);
    std::vector<std::string> letters, counts;
    for (int p = 0; p < shape.stride; ++p) {
        const int index = start + p;
        if (index > shape.lastCell) break;
        const Cell& cell = board.at(index);
        if (!cell.visible) continue;
        std::string name;
        // Places past the letters and the two-cell gap map to the counts: with a five-letter
        // answer, places 7, 8 and 9 are read as absent, elsewhere and correct.
        const int count = p - shape.answerLength - UfoCountGap;
        if (ufo && count >= 0 && count < 3) {
            name = cell.letter + " " + std::string(UfoCountWords[count]);
            counts.push_back(name);
        } else {
            const CellState state = cellState(cell);
            if (state == CellState::Empty) {
                name = std::string(stateWord(state));
                letters.push_back(name);
            } else {
                name = cell.letter + " " + std::string(stateWord(state));
                // In a UFO line the summary keeps only the bare letter of a UFO-marked cell, while
                // the cell's own name still carries its state.
                letters.push_back(ufo && state == CellState::UfoLetter ? cell.letter : name);
            }
        }
        spoken.cells.push_back({index, std::move(name)});
    }
    const std::string title =
        line < shape.trialLines ? "Line " + std::to_string(line + 1) : std::string("Answer");
    // A UFO line: its letters, then what the counts say about them.
    spoken.name = title + ": " + (ufo ? joined(letters, " ") : joined(letters, ", "));
    if (!counts.empty()) spoken.name += ", " + joined(counts, ", ");
    return spoken;
}

} // namespace

CellState cellState(const Cell& cell) {
    if (cell.letter.empty()) return CellState::Empty;
    switch (cell.mark) {
    case Mark::Unchecked:
        break;
    case Mark::Correct:
        return CellState::Correct;
    case Mark::Elsewhere:
        return CellState::Elsewhere;
    case Mark::Absent:
        return CellState::Absent;
    case Mark::UfoLetter:
        return CellState::UfoLetter;
    }
    return CellState::Typed;
}

std::string_view stateWord(CellState state) {
    switch (state) {
    case CellState::Empty:
        return "empty";
    case CellState::Typed:
        return "typed";
    case CellState::Correct:
        return "correct";
    case CellState::Elsewhere:
        return "elsewhere";
    case CellState::Absent:
        return "absent";
    case CellState::UfoLetter:
        return "UFO letter";
    }
    return "";
}

LineShape lineShape(const LineGame& game) {
    const BoardGeometry g = game.geometry();
    return {g.stride, g.lastCell, g.trialLines, static_cast<int>(game.state().answer.size())};
}

std::vector<SpokenLine> spokenLines(const Board& board, const LineShape& shape) {
    std::vector<SpokenLine> lines;
    // With a stride of 0 or less the loop below would never move past cell 1, so no lines are
    // returned.
    if (shape.stride <= 0) return lines;
    // Clamped to the board's own last index so at() stays in range; the clamped value is also what
    // speakLine is given.
    const int last = std::min(shape.lastCell, board.lastIndex());
    for (int line = 0; shape.stride * line + 1 <= last; ++line) {
        bool shown = false;
        for (int p = 0; p < shape.stride && !shown; ++p) {
            const int index = shape.stride * line + 1 + p;
            shown = index <= last && board.at(index).visible;
        }
        if (shown)
            lines.push_back(
                speakLine(board, {shape.stride, last, shape.trialLines, shape.answerLength}, line));
    }
    return lines;
}

std::string checkSentence(const LineGame& game) {
    const int line = game.lastCheckedLine();
    if (game.checksMade() == 0 || line < 0) return {};
    const BoardGeometry g = game.geometry();
    const Board& board = game.board();
    const int n = static_cast<int>(game.state().answer.size());
    std::string sentence = speakLine(board, lineShape(game), line).name;

    int correct = 0;
    // Solved only when each of the answer's n places in that line is marked Correct; an empty
    // answer never counts as solved.
    for (int i = 0; i < n; ++i)
        if (board.at(g.lineStart(line) + i).mark == Mark::Correct) ++correct;
    if (n > 0 && correct == n) {
        sentence += ", solved";
    } else if (line == g.trialLines - 1) {
        // The answer as the game shows it at the end: the answer row (column) as drawn.
        std::string answer;
        // Reached only on the last trial line when it is unsolved; the answer cells are read from
        // 1 to n, as drawn.
        for (int i = 1; i <= n; ++i)
            answer += board.at(g.answerCell(i)).letter;
        sentence += ", out of lines, the answer was " + answer;
    }
    return sentence + ".";
}

} // namespace lexora
