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

    // Start on the horizontal window, however it is pressed (its button, Play, a level): the
    // own-word checks, then either the horizontal game or the hand-over to the vertical board.
    // On Vertical the horizontal window has left the screen and nothing is set up yet: the
    // caller brings the vertical board forward and calls startVertical().
    StartRoute pressStart();
    // The vertical board's Start (its own New button, or the hand-over).
    LineGame::StartResult startVertical();

    // The board the latest start reached; before any, the one Vertical points at.
    LineGame& activeGame();

    // Home on the horizontal window: its board, then the panel back to the options screen.
    void homeFromHorizontal();
    // Home on the vertical board: its board, the horizontal window's idle sample, and the
    // options of one game cleared.
    void homeFromVertical();
    // Home on the levels screen: the options of one game cleared.
    void homeFromLevels();
    // Level `level` (from 1) of the family's table: its recipe, then the start. Returns false,
    // doing nothing, when the family has no such level.
    bool playLevel(int level);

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
};

} // namespace lexora
