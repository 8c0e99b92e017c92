#pragma once

#include "board.h"
#include "geometry.h"
#include "keys.h"
#include "messages.h"
#include "options.h"
#include "random.h"
#include "wordlist.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexora {

// The game variables of one board.
struct GameState {
    bool everStarted = false;  // a start has set up a game on this board at least once
    bool scorePending = false; // a win would still score: cleared by Esc and by the win
    int score = 0;
    int firstLineDone = 0;
    int increment = 0;   // the Plus / Super Plus step
    int typedCount = 0;  // characters in the open line, clue letters included
    int checkedLine = 0; // the line just checked, from 1
    int lastKey = 0;     // 32 after Space, 27 after Esc, 0 after a swallowed click
    std::string answer;  // moves and increments replace it
};

// What the hint says, as a fact of the game: nothing asked since the program began, the
// question put back by a start (a swallowed one too), or the step told when the player asked.
enum class HintSays { FirstQuestion, Question, Step };

// The hint: offered in Plus and Super Plus games; asking for it tells the player the step.
struct Hint {
    bool offered = false; // a Plus or Super Plus game set it up; Home takes it away
    bool asked = false;   // asked in this game: the step stays told until the next real start
    HintSays says = HintSays::FirstQuestion;
    int step = 0; // the step told, when says is Step
};

// What the status line is made of, as it stood when the game last wrote it (a start, F5, a
// win): the options in play then and the score. Until the first write it holds none of them.
struct StatusFacts {
    bool written = false;
    bool moveRight = false;
    bool moveLeft = false;
    bool plus = false;
    bool superPlus = false;
    bool words = false;
    bool reverse = false;
    bool numbers = false;
    bool alphabet = false;
    bool extreme = false;
    bool own = false;
    bool ufo = false;
    int score = 0;

    static StatusFacts of(const GameOptions& o, int score) {
        return {true,      o.moveRight, o.moveLeft, o.plus, o.superPlus, o.words, o.reverse,
                o.numbers, o.alphabet,  o.extreme,  o.own,  o.ufo,       score};
    }
    bool operator==(const StatusFacts&) const = default;
};

// The status line beginning with the score: on or off (F5), and what it was made of.
struct StatusLine {
    StatusFacts facts;
    bool visible = false;
};

// How the latest game on a board ended, for the screens to say so: set when the game ends,
// cleared by the next start and by Home.
enum class Ending {
    None,        // no game, or the game is still open
    Won,         // a line matched the answer
    OutOfLines,  // the last line was checked without a match
    AnswerShown, // Esc showed the answer; the game no longer scores
};
struct GameEnd {
    Ending ending = Ending::None;
    int lines = 0;       // lines checked in this game when it ended
    bool scored = false; // a win that raised the score
};

// Asked before a full line is checked, with its letters and the places already correct before
// the check (clue letters): a line it refuses stays as typed, unchecked, for the player to edit.
class LineGate {
  public:
    virtual bool admits(std::string_view line, std::uint32_t givenCorrect) = 0;

  protected:
    ~LineGate() = default;
};

inline constexpr int TokenCount = 10;

// One board's game: typing, checking, moves, tokens, hint and score, written once for the
// horizontal board (lines are rows) and the vertical board (lines are columns). The options are
// read live from the panel through the port, at the moments the rules need them.
class LineGame {
    // The session lends the horizontal board's sample cells to the options panel.
    friend class GameSession;

  public:
    enum class Kind { Horizontal, Vertical };
    enum class StartResult { Swallowed, Started, Failed };

    LineGame(Kind kind, OptionsPort& options, MessageSink& messages, RandomSource& random,
             const WordList& words);

    // The geometry in force: the vertical layout follows the display's column limit.
    BoardGeometry geometry() const;
    bool isVertical() const { return kind_ == Kind::Vertical; }

    // --- events ---
    // The board's Start / New button.
    StartResult start();
    // Space on the typing target: the next click of Start or Home is the key's own.
    void pressSpace();
    // Esc: shows the answer (an own word stays hidden until the game ends).
    void pressEsc();
    // F5: the status line on or off.
    void switchStatusLine();
    // A letter ('A'..'Z', whatever the shift state) or main-keyboard digit key let go: types
    // its character when the game's kind can hold it, and nothing otherwise.
    void typeKey(char key);
    // Whether typeKey types this character in the game's kind: letters where words, the
    // alphabet or an own word can hold them, digits where numbers can.
    bool typesKey(int character) const;
    // A mouse button pressed on a shown cell; the right button (2) takes back a typed letter.
    void mouseDown(int cell, int button);
    // Backspace: takes back the letter typed last if it is still there and unchecked, else the
    // right-most typed, unchecked letter of the open line, exactly as a right-click on that
    // cell would; with none there it does nothing.
    void eraseLastTyped();
    // A click on life token 0..9.
    void clickToken(int token);
    // A click on the hint label.
    void clickHint();
    // The board's side of Home: score, status line, cells, hint, the game no longer set up,
    // tokens.
    void home();
    // A key went to the Home or Exit button: the click that key may cause is its own, and
    // Home's next click is ignored (see swallowHomeClick).
    void buttonKeyPressed() { state_.lastKey = KeySpace; }
    // Home's first step: true, and the mark cleared, when a key made this click.
    bool swallowHomeClick();
    // A button pressed on purpose from the keyboard (not the Space the game keeps for itself):
    // any Space mark still pending no longer applies to its click.
    void forgetSpaceMark() {
        if (state_.lastKey == KeySpace) state_.lastKey = 0;
    }
    // Start-up's share of the board: no score, every cell hidden.
    void resetForStartUp();

    // --- the game's facts, which the screens draw ---
    const Board& board() const { return board_; }
    const GameState& state() const { return state_; }
    const Hint& hint() const { return hint_; }
    const StatusLine& statusLine() const { return status_; }
    bool tokenVisible(int token) const { return tokens_.at(static_cast<std::size_t>(token)); }
    // How the latest game ended; Ending::None while it is open and after Home.
    const GameEnd& gameEnd() const { return end_; }
    // A game has been set up since the last Home.
    bool started() const { return started_; }
    // Some line has a free place the player can type into.
    bool lineOpen() const;
    // Tokens act only while a game is open and its options are in play.
    bool tokensActive() const;
    // How many lines have been checked on this board so far, and which line (from 0) the
    // latest check marked: a screen can tell that a check happened and report it.
    int checksMade() const { return checksMade_; }
    int lastCheckedLine() const { return lastCheckedLine_; }
    // How many starts have cleared this board for a new game: a screen can tell that what it
    // said of the last game no longer applies.
    int gamesStarted() const { return gamesStarted_; }
    // Where the player stands: the line being typed (or the last one checked, once none is
    // open), from 1, out of the lines this game has, a bought line adding one more.
    struct LineCount {
        int line = 0;
        int total = 0;
    };
    LineCount lineCount() const;

    // The next start hides `answer` instead of drawing one (once): a game started from its id
    // is the same game whatever word list is loaded. Increments and clue letters are still
    // drawn as usual; an own word is given through the options as always.
    void giveAnswer(std::optional<std::string> answer) { givenAnswer_ = std::move(answer); }
    // Who may refuse a full line before its check (not owned); none checks every line.
    void setLineGate(LineGate* gate) { gate_ = gate; }

    // --- rule steps, public so that each can be exercised alone ---
    void typeCharacter(char c);
    void completeLine();
    void checkLine();
    void correctRepeatedLetters();
    void showUfoCounts();
    void scoreWin();
    void revealAnswer();
    void moveAnswerRight();
    void moveAnswerLeft();
    void incrementAnswer();
    void shiftLinesUp();
    void showStatusLine();

  private:
    int answerLength() const { return static_cast<int>(state_.answer.size()); }
    bool freePlace(int cell, const BoardGeometry& g) const;
    void setUpAnswer();
    void ownAnswer();
    void drawAnswer();
    void setUpBoard();
    void placeClueLetters();
    void markClueLetters();
    bool checkLineSteps();
    // The gate's word on the line holding `cell`, now full.
    bool gateAdmits(int cell) const;
    int countCorrect(int first, int n) const;
    // A matched line: the score step, then the ending noted with whether it scored.
    void winGame();

    Kind kind_;
    OptionsPort& options_;
    MessageSink& messages_;
    RandomSource& random_;
    const WordList& words_;

    Board board_;
    GameState state_;
    Hint hint_;
    StatusLine status_;
    std::array<bool, TokenCount> tokens_{};
    std::optional<std::string> givenAnswer_;
    bool started_ = false;
    int lastTyped_ = 0; // the cell the latest key typed into; 0 when it no longer counts
    int checksMade_ = 0;
    int lastCheckedLine_ = -1;
    int gamesStarted_ = 0;
    int linesChecked_ = 0; // lines checked since the start, lines bought with tokens included
    int linesBought_ = 0;  // lines the tokens have added since the start
    GameEnd end_;
    LineGate* gate_ = nullptr;
};

} // namespace lexora
