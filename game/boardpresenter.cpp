/*
 * Turns a hint and the game's status facts into the exact texts the board shows. The hint's
 * caption and tooltip depend on whether the step has been asked for. The status line puts each
 * active option's label in front of the signed score, and buildStatusLine reaches the same caption
 * from raw options through StatusFacts::of.
 */
#include "boardpresenter.h"

#include <cstdlib>

namespace lexora {

std::string BoardPresenter::hintCaption(const Hint& hint) {
    if (hint.says == HintSays::Step) return std::to_string(hint.step);
    return "  Hint ?";
}

std::string BoardPresenter::hintTooltip(const Hint& hint) {
    switch (hint.says) {
    case HintSays::FirstQuestion:
        return "   Click here to know unknown increment number   ";
    case HintSays::Question:
        return "   Click here to know increment number   ";
    case HintSays::Step:
        break;
    }
    return "   Increment number is  " + std::to_string(hint.step) + "   ";
}

std::string BoardPresenter::statusCaption(const StatusFacts& o, bool verticalBoard) {
    // Before the game first writes it, the line keeps the form the board was built with.
    if (!o.written) return "Score:    0";

    // The number is formatted with room for its sign, as the score always has been.
    std::string caption = "Score:  ";
    caption += o.score < 0 ? "-" : " ";
    caption += std::to_string(std::abs(o.score));

    // Each prepend puts its text before everything built so far, so the later a call stands, the
    // further left its label lands: with Plus on and a score of -3 the line reads " Plus  -
    // Score:  -3".
    const auto prepend = [&caption](bool on, const char* text) {
        if (on) caption = text + caption;
    };
    prepend(o.moveRight, verticalBoard ? " Move Down  -  " : " Move Right  -  ");
    prepend(o.moveLeft, verticalBoard ? " Move Up  -  " : " Move Left  -  ");
    prepend(o.plus, " Plus  -  ");
    prepend(o.superPlus, " Super Plus  -  ");
    prepend(o.words, " Words  -  ");
    prepend(o.words && o.reverse, " Reverse ");
    prepend(o.numbers, " Numbers  -  ");
    prepend(o.alphabet, " Alphabet  -  ");
    prepend(o.extreme, " Extreme  -  ");
    prepend(o.own, " Own  -  ");
    prepend(o.ufo, " UFO  -  ");
    return caption;
}

std::string buildStatusLine(const GameOptions& options, int score, bool verticalBoard) {
    return BoardPresenter::statusCaption(StatusFacts::of(options, score), verticalBoard);
}

} // namespace lexora
