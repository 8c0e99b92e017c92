#pragma once

#include "rules/linegame.h"
#include "rules/messages.h"

#include <string_view>

namespace lexora {

// What a board window shows of its game besides the cells, worked out from the game's state so
// that the rules keep the game and the windows only read: the captions of the window and of
// its Start button.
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
};

} // namespace lexora
