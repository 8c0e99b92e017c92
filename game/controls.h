#pragma once

#include "rules/options.h"

#include <array>
#include <optional>
#include <string_view>

namespace lexora {

// The controls of the options panel; the comment gives each one's name on the window (the
// name the script driver reads and prints, and the object name tests look the widget up by).
enum class Control {
    Words,         // Check1
    Numbers,       // Check2
    Alphabet,      // Check3
    AllBlank,      // Check4
    Extreme,       // Check5
    MoveRight,     // Check6 ("Move Down" while Vertical is checked)
    MoveLeft,      // Check7 ("Move Up")
    Plus,          // Check8
    SuperPlus,     // Check9
    AutoIncrement, // Check10, "Auto"
    Own,           // Check11
    Ufo,           // Check12
    Reverse,       // Check14 (the window has no Check13)
    Vertical,      // Check15
    MinLength,     // vsbMin: shortest word (3..9)
    MaxLength,     // vsbMax: longest word / exact length (3..its Max)
    OwnWord,       // txtOwn: the own word
};
inline constexpr int ControlCount = 17;

// The shortest word's scroll bar runs from 3 to this.
inline constexpr int MinLengthTop = 9;

// Everything the program knows of one control but its place on the window (the screens keep
// the places) and its reaction (the panel's own business, in the panel's table of reactions):
// its name on the window, the caption and tooltip it is created with and the option it holds.
struct ControlRow {
    Control control;
    std::string_view name;
    // A check box's caption; the scroll bars' is the text of the label above them.
    std::string_view caption;
    std::string_view tooltip;
    // The option a check box holds; null for the scroll bars and the own word, whose values
    // are not flags.
    bool GameOptions::*field;
};

// One row per control, in the order of Control: the order the panel is printed and listed.
const std::array<ControlRow, ControlCount>& controlTable();

inline const ControlRow& controlRow(Control c) {
    return controlTable()[static_cast<std::size_t>(c)];
}

// The controls in the order the panel is printed and listed.
inline constexpr std::array<Control, ControlCount> AllControls = {
    Control::Words,     Control::Numbers,       Control::Alphabet,  Control::AllBlank,
    Control::Extreme,   Control::MoveRight,     Control::MoveLeft,  Control::Plus,
    Control::SuperPlus, Control::AutoIncrement, Control::Own,       Control::Ufo,
    Control::Reverse,   Control::Vertical,      Control::MinLength, Control::MaxLength,
    Control::OwnWord};

inline bool isCheckBox(Control c) {
    return controlRow(c).field != nullptr;
}

// A control by its name on the window (Check1 ... Check15 without Check13, vsbMin, vsbMax,
// txtOwn), and back.
inline std::string_view controlName(Control c) {
    return controlRow(c).name;
}
std::optional<Control> controlFromName(std::string_view name);

} // namespace lexora
