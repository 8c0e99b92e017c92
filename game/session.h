#pragma once

#include "game/family.h"
#include "game/optionspanel.h"
#include "rules/linegame.h"
#include "rules/random.h"
#include "rules/start.h"
#include "rules/wordlist.h"

#include <cstdint>
#include <memory>

namespace lexora {

// Where play goes after one of the player's routes: the screen the program brings forward.
enum class Screen {
    Same,       // nothing moves: play stays on the screen in front
    Home,       // the home screen, on its first menu
    Horizontal, // the horizontal window (its options panel or its board)
    Vertical,   // the vertical board
    Quit,       // the orderly end of the program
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
    // Exit on the horizontal window, Quit on the home screen, a window closed by its frame.
    Screen quit() { return Screen::Quit; }
    // The command channel, as the home and levels screens and the script driver send it (the
    // code left in mINDEX): showing the board and starting (12) and quitting (13) are routes;
    // every other code is an option change on the panel.
    Screen runOptionCommand(int code);
    Screen runOptionCommand(OptionCommand code) { return runOptionCommand(static_cast<int>(code)); }

    // The board the latest start reached; before any, the one Vertical points at.
    LineGame& activeGame();

    // The level being played (from 1), from its button until Home or Play; 0 for a game of
    // the player's own choosing.
    int levelInPlay() const { return levelInPlay_; }
    // "Level 9: Numbers - Move Right - 10 digits": the level's entry in its list, said as the
    // board's caption; empty while no level is played.
    std::string levelCaption() const;

  private:
    // Moves, increments, UFO and the board belong to one game: they are cleared in this order,
    // each through its own reaction as if the player had unticked it (a clear one is left alone).
    void clearOneGameOptions();

    MessageSink& messages_;
    std::unique_ptr<RandomSource> random_;
    WordList words_;
    LineGame horizontal_;
    LineGame vertical_;
    // Built after the games, whose references to it it only stores: it writes the horizontal
    // board's sample cells.
    OptionsPanel panel_;
    LineGame* active_ = nullptr;
    Family family_ = Family::Unchosen;
    int levelInPlay_ = 0;
};

} // namespace lexora
