#pragma once

#include "game/family.h"
#include "game/modes.h"
#include "game/move.h"
#include "game/observer.h"
#include "game/optionspanel.h"
#include "game/record.h"
#include "game/recordid.h"
#include "game/screenstate.h"
#include "rules/linegame.h"
#include "rules/random.h"
#include "rules/start.h"
#include "rules/wordlist.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lexora {

struct GameIdentity;

// Hands out another source's draws, keeping a copy of each while asked to: a start's draws
// become part of its game's record.
class CapturingRandom : public RandomSource {
  public:
    explicit CapturingRandom(RandomSource& source) : source_(&source) {}
    float next() override {
        const float r = source_->next();
        if (into_) into_->push_back(r);
        return r;
    }
    void captureInto(std::vector<float>* into) { into_ = into; }
    RandomSource& source() { return *source_; }
    void setSource(RandomSource& source) { source_ = &source; }

  private:
    RandomSource* source_;
    std::vector<float>* into_ = nullptr;
};

// One game as the player has it: the word list, the random source, the options panel (the one
// holder of the options) and the two boards' games, wired together once. The windows and the
// script driver both play through it.
class GameSession {
  public:
    // maxLimit: the columns a non-word answer may use (26 or 20), the display's to decide.
    GameSession(MessageSink& messages, int maxLimit, std::unique_ptr<RandomSource> random);
    // Draws from the program's own generator, seeded with `seed`.
    GameSession(MessageSink& messages, int maxLimit, std::uint64_t seed);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    MessageSink& messages() { return messages_; }
    WordList& words() { return words_; }
    const WordList& words() const { return words_; }
    // Which screen is in front and which windows are on screen.
    ScreenState& screens() { return screens_; }
    const ScreenState& screens() const { return screens_; }
    OptionsPanel& panel() { return panel_; }
    const OptionsPanel& panel() const { return panel_; }
    LineGame& horizontal() { return horizontal_; }
    LineGame& vertical() { return vertical_; }
    const LineGame& horizontal() const { return horizontal_; }
    const LineGame& vertical() const { return vertical_; }

    Family family() const { return family_; }
    void setFamily(Family family) { family_ = family; }

    // Start-up's share of the game: the horizontal board without score and with every cell
    // hidden, then the panel's idle sample on it.
    void startUp();

    // --- the player's routes: each does everything its button does to the game and the
    // panel, and says where play goes; the program then brings that screen forward ---

    // Start on the horizontal window (its button, or the hidden one Play and a level press):
    // the own-word checks, then either the horizontal game or, with Vertical set, the
    // hand-over: the horizontal window leaves the screen and the vertical board starts its
    // game. A refused start stays where it is (Screen::Same), the own-word box in front.
    Screen pressStart();
    // The vertical board's own Start (its New button).
    LineGame::StartResult startVertical();
    // Play on the home screen: the horizontal window comes forward and Start is pressed, so
    // the game starts on the board the options choose (the horizontal window also after a
    // refused start).
    Screen playChosenGame();
    // Level `level` (from 1) of the family's table: its recipe, then playChosenGame(). A
    // family without such a level does nothing (Screen::Same).
    Screen playLevel(int level);
    // Home on the horizontal window: its board, then the panel back to the options screen;
    // the window leaves the screen. A click that a key on Home already stood for is swallowed
    // (Screen::Same).
    Screen homeFromHorizontal();
    // Home on the vertical board: its board, the horizontal window's idle sample, and the
    // options of one game cleared. Swallowed as on the horizontal window.
    Screen homeFromVertical();
    // Home on the levels screen: the options of one game cleared.
    Screen homeFromLevels();
    // Exit on the horizontal window, Quit on the home screen, a window closed by its frame:
    // an open game is left.
    Screen quit();
    // The command channel, as the home and levels screens and the script driver send it (the
    // code left in mINDEX): showing the board and starting (12) and quitting (13) are routes;
    // every other code is an option change on the panel.
    Screen runOptionCommand(int code);
    Screen runOptionCommand(OptionCommand code) { return runOptionCommand(static_cast<int>(code)); }

    // The board the latest start reached; before any, the one Vertical points at.
    LineGame& activeGame();

    // --- moves and the record ---
    // A move on the board the latest start reached (before any, the one Vertical points at).
    void play(Move move);
    // A move on one board: the windows send each board's input to their own board. Moves on
    // the board of the game being recorded join its record. Start here is the board's own
    // button as a move (only ever swallowed in a recorded game); a game is started through
    // the routes above, which begin a new record.
    void play(LineGame::Kind board, Move move);
    // A recorded game is on its board and has not ended.
    bool gameOpen() const;
    // The game being played, or the latest one if it ended; none before the first start,
    // after a failed one, and once a game has been left.
    const std::optional<GameRecord>& record() const { return record_; }
    // Lines checked on the recorded game (the latest one, if it ended) since its start.
    int linesCheckedInGame() const;
    // Every line checked in that game, in order, lines pushed off the board included, and each
    // token bought: the modes, the share's rows, the letter row and the analysis read them.
    const PlayedLines& checkedLines() const { return checked_; }
    // Told of every game's start, moves, end and leaving; null for nobody. Not owned.
    void setObserver(GameObserver* observer) { observer_ = observer; }
    // Puts a recorded game back on its board, exactly where it stood: its options, the board
    // as the game found it, its start with its own draws, then its moves. The observer hears
    // nothing of the replay; an open game is left by New first. Returns why it could not be
    // done (the board is then as Home leaves it), or nothing when the game stands again.
    std::optional<std::string> resume(const GameRecord& record);

    // Hard and Strict: the player's choice for the games to come, and for the game on the
    // board while none of its lines is checked; after that a mode can only be switched off, and
    // the game no longer counts as that mode. False when the game on the board cannot take a
    // mode switched on (the choice still holds for the next games).
    bool setModes(GameModes modes);
    GameModes chosenModes() const { return modes_.chosen(); }
    // The modes of the game on the board, its checked lines and the latest refused line.
    const ModeKeeper& modes() const { return modes_; }

    // The level being played (from 1), from its button until Home or Play; 0 for a game of
    // the player's own choosing.
    int levelInPlay() const { return levelInPlay_; }
    // "Level 9: Numbers - Move Right - 10 digits": the level's entry in its list, said as the
    // board's caption; empty while no level is played.
    std::string levelCaption() const;

    // Starts exactly the game an identity names (its answer, lengths, kind, variants, board
    // and clue pattern), whatever word list is loaded: the answer is given to the start in
    // place of a draw. An open game is left by New first. Returns why it could not start.
    std::optional<std::string> startIdentity(const GameIdentity& identity);

  private:
    LineGame& gameOn(LineGame::Kind board) {
        return board == LineGame::Kind::Vertical ? vertical_ : horizontal_;
    }
    // A board's start with the record kept: a new record when it sets up a game, the move of
    // the game being recorded when it is swallowed.
    LineGame::StartResult startOn(LineGame& game);
    void apply(LineGame& game, Move move);
    // Home's first step on a board: true, and the Space mark cleared, when a key made the
    // click (a move of the game on that board).
    bool swallowHomeClick(LineGame::Kind board);
    void leaveOpenGame(LeftBy by);
    CarriedState carriedOf(const LineGame& game) const;
    void putCarried(LineGame& game, const CarriedState& carried);

    // Moves, increments, UFO and the board belong to one game: they are cleared in this order,
    // each through its own reaction as if the player had unticked it (a clear one is left alone).
    void clearOneGameOptions();

    MessageSink& messages_;
    std::unique_ptr<RandomSource> random_;
    CapturingRandom capture_{*random_};
    WordList words_;
    ScreenState screens_;
    LineGame horizontal_;
    LineGame vertical_;
    // Built after the games, whose references to it it only stores: it writes the horizontal
    // board's sample cells.
    OptionsPanel panel_;
    LineGame* active_ = nullptr;
    Family family_ = Family::Unchosen;
    int levelInPlay_ = 0;
    std::optional<GameRecord> record_;
    GameObserver* observer_ = nullptr;
    bool replaying_ = false; // resume() tells the observer nothing
    int pendingLevel_ = 0;   // the level whose recipe is starting the game
    int tokensBought_ = 0;
    int checksAtStart_ = 0; // the recorded board's checks when its game started
    PlayedLines checked_;
    int screenLimit_ = 0;      // the display's column limit, as start-up found it
    bool answerGiven_ = false; // the start under way hides a given answer
    ModeKeeper modes_{checked_.lines};
    std::optional<GameModes> startModes_; // a resumed game's own modes, for its start
};

} // namespace lexora
