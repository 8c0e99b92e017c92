#pragma once

#include "rules/linegame.h"
#include "rules/messages.h"
#include "rules/options.h"

#include <string>
#include <string_view>

namespace lexora {

// What a board window shows of its game besides the cells, worked out from the game's facts so
// that the rules keep the game and the windows (and the driver) only read: the captions of the
// window and of its Start button, the hint's and the status line's captions and tooltips, the
// life tokens' tooltips. The texts are the player's: blanks included, each is exactly what
// the board shows.
struct BoardPresenter {
    // The Start / New button: "Start" until a game is set up on the board, "New" while one is;
    // Home puts "Start" back.
    static std::string_view startCaption(const LineGame& game) {
        return game.started() ? "New" : "Start";
    }
    // The window's caption: the horizontal window shows the product name until its first
    // game; after it, and on the vertical window always, the blanks and the name.
    static std::string_view windowCaption(const LineGame& game) {
        return game.isVertical() || game.state().everStarted ? GameWindowCaption : ApplicationTitle;
    }
    static constexpr const char* GameWindowCaption = "    Lexora";

    // The hint: its question until the player asks, then the step.
    static std::string hintCaption(const Hint& hint);
    static std::string hintTooltip(const Hint& hint);
    // Asked, the step is drawn larger (until the next real start, even when a swallowed start
    // has put the question back).
    static bool hintLarge(const Hint& hint) { return hint.asked; }

    // The status line as the game last wrote it, the moves named as the board turns them.
    static std::string statusCaption(const LineGame& game) {
        return statusCaption(game.statusLine().facts, game.isVertical());
    }
    static std::string statusCaption(const StatusFacts& facts, bool verticalBoard);

    // Life token 0..9: tokens 0 to 4 buy one line, 5 to 9 five.
    static const char* tokenTooltip(int token) {
        return token >= 5 ? "   Lives  -  Extra  5  Lines   " : "   Lives  -  Extra  1  Line   ";
    }
};

// The status line: the score with the active options put in front of it, last-tested first.
// verticalBoard names the moves as the vertical board does ("Move Down", "Move Up").
std::string buildStatusLine(const GameOptions& options, int score, bool verticalBoard);

} // namespace lexora
