#pragma once

#include "game/family.h"
#include "game/optionspanel.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexora {

// One step of a level's recipe: an option command sent to the panel, or the longest length
// set on the panel's scroll bar.
struct LevelStep {
    enum class Type {
        Command,   // value is an OptionCommand code
        MaxLength, // value is the length
        MaxBound,  // the length is whatever upper end the panel allows at that moment
    };
    Type type = Type::Command;
    int value = 0;

    static constexpr LevelStep command(OptionCommand code) {
        return {Type::Command, static_cast<int>(code)};
    }
    static constexpr LevelStep maxLength(int length) { return {Type::MaxLength, length}; }
    static constexpr LevelStep maxBound() { return {Type::MaxBound, 0}; }

    bool operator==(const LevelStep&) const = default;
};

// A ready-made game: its entry in the list (from the number on) and the option changes that
// set it up. The start itself is not part of the steps; every level ends with it.
struct Level {
    std::string_view entry;
    bool endsGroup = false; // a blank line follows it in the list
    std::vector<LevelStep> steps;
};

// The two families' tables: 34 levels for the Normal family, 10 for the UFO family.
const std::vector<Level>& normalLevels();
const std::vector<Level>& ufoLevels();

// The family chosen on the home screen decides the table: the UFO family's, or the normal one
// (also before any choice).
const std::vector<Level>& levelsOfFamily(Family family);

// The list text of a table, as the levels screen shows it: one line per level, the number
// right-aligned by leading blanks (in a proportional face two blanks are as wide as a digit,
// so one blank less per digit is not enough: the normal list puts eight blanks before a
// one-digit number and six before a two-digit one, the UFO list seven and five), a blank line
// after each group, every line ended by CR LF.
std::string levelListText(const std::vector<Level>& levels, int blanksBeforeOneDigit);
std::string normalLevelListText(); // Text1
std::string ufoLevelListText();    // Text2

// Sends a recipe to the panel step by step, each command with all the reactions it sets off
// before the next step (the start that follows is the session's). A length the panel cannot
// take at that moment (say, 20 digits while the vertical board allows 16) becomes the panel's
// upper end, so a level always starts.
void runLevelSteps(OptionsPanel& panel, std::span<const LevelStep> steps);

} // namespace lexora
