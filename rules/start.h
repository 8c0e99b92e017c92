#pragma once

#include "messages.h"
#include "options.h"

namespace lexora {

// Where Start on the options panel leads.
enum class StartRoute {
    Refused,    // the start cannot go on; the player was told
    OwnWordDue, // the own word is not finished; the player was told and types on in it
    Horizontal, // set up the game on the horizontal board
    Vertical,   // hand the game to the vertical board
};

// What Start does before any board is set up: an own word must be finished, and a game for
// the vertical board has its length capped to what a column holds (16, and 11 with UFO, which
// keeps room for the counts below the letters).
StartRoute routeStart(OptionsPort& options, MessageSink& messages);

} // namespace lexora
