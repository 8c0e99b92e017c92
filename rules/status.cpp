/*
 * Builds the score caption, with each enabled option prepending its label, so the last one
 * prepended (UFO) reads first.
 */
#include "status.h"

#include <cstdlib>

namespace lexora {

std::string buildStatusLine(const GameOptions& o, int score, bool verticalBoard) {
    // The number is formatted with room for its sign, as the score always has been.
    std::string caption = "Score:  ";
    // A space stands where a plus sign would be: 7 gives "Score:   7" and -7 gives "Score:  -7".
    caption += score < 0 ? "-" : " ";
    caption += std::to_string(std::abs(score));

    const auto prepend = [&caption](bool on, const char* text) {
        if (on) caption = text + caption;
    };
    prepend(o.moveRight, verticalBoard ? " Move Down  -  " : " Move Right  -  ");
    prepend(o.moveLeft, verticalBoard ? " Move Up  -  " : " Move Left  -  ");
    prepend(o.plus, " Plus  -  ");
    prepend(o.superPlus, " Super Plus  -  ");
    prepend(o.words, " Words  -  ");
    // Reverse is shown only with Words, and lands directly before the Words label.
    prepend(o.words && o.reverse, " Reverse ");
    prepend(o.numbers, " Numbers  -  ");
    prepend(o.alphabet, " Alphabet  -  ");
    prepend(o.extreme, " Extreme  -  ");
    prepend(o.own, " Own  -  ");
    prepend(o.ufo, " UFO  -  ");
    return caption;
}

} // namespace lexora
