// Checking a completed line: both passes of the marking, the UFO counts, a win and the answer
// shown.
#include "linegame.h"

#include "failure.h"

#include <algorithm>
#include <array>
#include <vector>

namespace lexora {

namespace {

// A mark that tells the letter is in the answer: counted against how often the answer holds it.
bool isFound(Mark m) {
    return m == Mark::Elsewhere || m == Mark::Correct;
}

// Positions of the answer holding the letter (a cell letter is one character; a longer text,
// such as a count, is held by no single position).
int occurrences(const std::string& answer, const std::string& letter) {
    if (letter.size() != 1) return 0;
    return static_cast<int>(std::count(answer.begin(), answer.end(), letter[0]));
}

// Small numbers for the letters of one line, so that counting them is an array lookup.
// One-character letters are their byte; anything longer is numbered after them.
class LetterIds {
  public:
    static constexpr int Capacity = 256 + 352;
    int of(const std::string& letter) {
        if (letter.size() == 1) return static_cast<unsigned char>(letter[0]);
        for (std::size_t i = 0; i < others_.size(); ++i)
            if (others_[i] == letter) return 256 + static_cast<int>(i);
        others_.push_back(letter);
        return 255 + static_cast<int>(others_.size());
    }

  private:
    std::vector<std::string> others_;
};

} // namespace

void LineGame::checkLine() {
    try {
        if (checkLineSteps()) ++checksMade_;
    } catch (const RuleFailure&) {
        messages_.show(msg::ErrorChecking);
    }
}

int LineGame::countCorrect(int first, int n) const {
    int count = 0;
    for (int i = first; i < first + n; ++i)
        if (board_.at(i).mark == Mark::Correct) ++count;
    return count;
}

bool LineGame::checkLineSteps() {
    const BoardGeometry g = geometry();
    const int n = answerLength();
    const std::string& answer = state_.answer;

    // The line just completed is the last one shown.
    int s = 1;
    for (int line = 0; line < g.trialLines; ++line)
        if (board_.at(g.lineStart(line)).visible) s = g.lineStart(line);

    // Its letters run from s to the first free cell.
    int last = s - 1;
    for (int c = s; c <= g.passLimit(s) && !board_.at(c).letter.empty(); ++c)
        last = c;
    if (last < s) return false;
    linesChecked_ = add16(linesChecked_, 1);

    // First pass: what each letter can tell from the line as it stands at that moment. T(L)
    // is fixed for the line; K(L), the letters found (elsewhere or correct), follows every
    // change of mark.
    LetterIds ids;
    std::array<int, LetterIds::Capacity> inLine{}, marked{};
    for (int c = s; c <= last; ++c) {
        const Cell& cell = board_.at(c);
        const int id = ids.of(cell.letter);
        ++inLine[id];
        if (isFound(cell.mark)) ++marked[id];
    }
    for (int c = s; c <= last; ++c) {
        Cell& cell = board_.at(c);
        const int id = ids.of(cell.letter);
        const auto p = static_cast<std::size_t>(c - s);
        if (isFound(cell.mark)) --marked[id];
        cell.mark = Mark::Absent;
        if (p < answer.size() && answer.compare(p, 1, cell.letter) == 0) {
            cell.mark = Mark::Correct;
        } else if (answer.find(cell.letter) != std::string::npos) {
            const int inAnswer = occurrences(answer, cell.letter);
            if (inLine[id] == 1 || inLine[id] == inAnswer || marked[id] < inAnswer)
                cell.mark = Mark::Elsewhere;
        }
        if (isFound(cell.mark)) ++marked[id];
    }

    const int line = g.lineOf(last);
    lastCheckedLine_ = line;
    if (g.lastLineEndsGame && line == g.trialLines - 1) {
        state_.checkedLine = g.trialLines;
        correctRepeatedLetters();
        revealAnswer();
        if (countCorrect(g.lineStart(line), n) == n)
            winGame();
        else
            end_ = {Ending::OutOfLines, linesChecked_, false};
        return true;
    }
    if (countCorrect(g.lineStart(line), n) == n) {
        revealAnswer();
        winGame();
        return true;
    }
    // Open the next line. In the narrow vertical layout the line after the last trial column
    // is the answer column: its letters, already correct, show the answer and the game is lost.
    for (int i = 0; i < n; ++i)
        board_.at(g.lineStart(line + 1) + i).visible = true;
    state_.checkedLine = line + 1;
    correctRepeatedLetters();
    // The narrow layout's answer column has just opened: that is the loss.
    if (g.narrow() && line + 1 == g.trialLines) end_ = {Ending::OutOfLines, linesChecked_, false};
    return true;
}

void LineGame::winGame() {
    const bool scores = state_.scorePending;
    scoreWin();
    end_ = {Ending::Won, linesChecked_, scores};
}

void LineGame::correctRepeatedLetters() {
    // Second pass: a letter repeated in the line keeps no more elsewhere and correct marks than
    // the answer holds it; surplus elsewhere marks become absent from the left.
    const BoardGeometry g = geometry();
    const int n = answerLength();
    const std::string& answer = state_.answer;
    const int s = g.lineStart(state_.checkedLine - 1);
    const int end = s + n - 1;
    LetterIds ids;
    std::array<int, LetterIds::Capacity> marked{};
    for (int c = s; c <= end; ++c) {
        const Cell& cell = board_.at(c);
        if (isFound(cell.mark)) ++marked[ids.of(cell.letter)];
    }
    for (int c = s; c <= end; ++c) {
        const std::string& letter = board_.at(c).letter;
        if (letter.empty()) continue;
        const int id = ids.of(letter);
        for (int d = c, surplus = marked[id] - occurrences(answer, letter); d <= end && surplus > 0;
             ++d) {
            Cell& cell = board_.at(d);
            if (cell.mark == Mark::Elsewhere && cell.letter == letter) {
                cell.mark = Mark::Absent;
                --surplus;
                --marked[id];
            }
        }
    }
    if (options_.options().ufo) showUfoCounts();
}

void LineGame::showUfoCounts() {
    const BoardGeometry g = geometry();
    const int n = answerLength();
    const int s = g.lineStart(state_.checkedLine - 1);
    int green = 0, red = 0, grey = 0;
    int e = s;
    for (int visited = 0; visited < n && board_.at(e).visible; ++visited, ++e) {
        Cell& cell = board_.at(e);
        if (cell.mark == Mark::Correct)
            ++green;
        else if (cell.mark == Mark::Elsewhere)
            ++red;
        else if (cell.mark == Mark::Absent)
            ++grey;
        cell.mark = Mark::UfoLetter;
    }
    // Beside the letters: two free places, then the grey, red and green counts.
    // Each count carries the mark it counts (the grey count is drawn in the other grey than its
    // cell's back, like any absent letter).
    const auto showCount = [this](int index, int value, Mark mark) {
        Cell& cell = board_.at(index);
        cell.visible = true;
        cell.mark = mark;
        cell.letter = std::to_string(value);
    };
    showCount(e + 4, green, Mark::Correct);
    showCount(e + 3, red, Mark::Elsewhere);
    showCount(e + 2, grey, Mark::Absent);
    if (green == n) {
        for (int i = 2; i <= 4; ++i)
            board_.at(e + i).visible = false;
        for (int c = s; c <= g.lastCell && board_.at(c).visible; ++c)
            board_.at(c).mark = Mark::Correct;
    }
}

void LineGame::scoreWin() {
    if (state_.scorePending) {
        state_.scorePending = false;
        state_.score = add16(state_.score, 1);
    }
    showStatusLine();
    // Auto: the next game is one character longer, up to the panel's limit. Not guarded by the
    // score: a win after Esc still raises it.
    const GameOptions& o = options_.options();
    if (o.autoIncrement && o.maxLength < o.maxLengthMax) options_.setMaxLength(o.maxLength + 1);
}

void LineGame::revealAnswer() {
    // The answer row (column) keeps the answer as drawn; moves and steps never rewrite it.
    const BoardGeometry g = geometry();
    for (int i = 1; i <= std::min(answerLength(), g.answerRoom()); ++i) {
        Cell& c = board_.at(g.answerCell(i));
        c.visible = true;
        c.mark = Mark::Correct;
    }
}

} // namespace lexora
