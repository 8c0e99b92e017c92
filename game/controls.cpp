/*
 * Holds the one static table describing every options-panel control: its window name, its starting
 * caption and tooltip, and the GameOptions flag it holds. Controls are looked up in it by name.
 * The table is indexed by Control's value, which a compile-time check keeps true.
 */
#include "controls.h"

namespace lexora {

namespace {

// The move boxes' words follow the board: rows move left and right, columns up and down. The
// texts the window is created with differ slightly from the ones Vertical puts back.
constexpr std::string_view MoveLeftTipAtStart =
    "   Each Letter of the answer  moves one step Left - 2nd  to 1st,   3rd to 2nd, ... first "
    "becomes last.   FOR EVERY ROW.   ";
constexpr std::string_view MoveRightTipAtStart =
    "   Each Letter of the answer  moves one step Right - 1st  to 2nd,   2nd to 3rd, ... last "
    "becomes first.   FOR EVERY ROW.   ";

} // namespace

// Built once as a constant; the scroll bars and the own word have no flag, so their field is null
// and isCheckBox() reports false for them.
const std::array<ControlRow, ControlCount>& controlTable() {
    using G = GameOptions;
    // clang-format off
    static constexpr std::array<ControlRow, ControlCount> Table = {{
        {Control::Words, "Check1", "Words", "", &G::words},
        {Control::Numbers, "Check2", "Numbers", "", &G::numbers},
        {Control::Alphabet, "Check3", "Alphabet", "", &G::alphabet},
        {Control::AllBlank, "Check4", "All Blank", "   Available upto word length 9   ",
         &G::allBlank},
        {Control::Extreme, "Check5", "Extreme", "", &G::extreme},
        {Control::MoveRight, "Check6", "Move Right", MoveRightTipAtStart, &G::moveRight},
        {Control::MoveLeft, "Check7", "Move Left", MoveLeftTipAtStart, &G::moveLeft},
        {Control::Plus, "Check8", "Plus",
         "   Gives increment by 1.   Ex:   1 becomes 2, ... 9 & 0 - 1,  ...  A becomes B, ...  Z "
         "- A    ",
         &G::plus},
        {Control::SuperPlus, "Check9", "Super Plus",
         "   Gives increment by unknown number from 2 to 4.   Ex:  If unknown increment is 3 "
         "then  1 becomes 4, ...  9 & 0 - 3, ...  A becomes D, ...  Z - C    ",
         &G::superPlus},
        {Control::AutoIncrement, "Check10", "Auto", "   Auto increment to Max Length     ",
         &G::autoIncrement},
        {Control::Own, "Check11", "Own",
         "    Practice   OR   Test  other's  Nuvo    with your Own Word  or  Number.     Press "
         "Enter or Escape    after typing  to Hide it.     ",
         &G::own},
        {Control::Ufo, "Check12", "UFO  Nuvo",
         "  Add  Beyond Imagination.    Displays only number of Grey, Green, Red.  ", &G::ufo},
        {Control::Reverse, "Check14", "Reverse", "", &G::reverse},
        {Control::Vertical, "Check15", "Vertical", "", &G::vertical},
        {Control::MinLength, "vsbMin", "3", "", nullptr},
        {Control::MaxLength, "vsbMax", "3", "", nullptr},
        {Control::OwnWord, "txtOwn", "", "", nullptr},
    }};
    // clang-format on
    static_assert(
        [] {
            // Evaluated while compiling: row i must hold Control i, since controlRow() indexes the
            // table by the enum's value; a row moved or a control added out of place stops the
            // build.
            for (std::size_t i = 0; i < Table.size(); ++i)
                if (Table[i].control != static_cast<Control>(i)) return false;
            return true;
        }(),
        "the rows stand in the order of Control");
    // Returned by reference to the static, so every caller reads the same rows.
    return Table;
}

// A linear search comparing names exactly, case included; an unknown name such as Check13 gives
// nullopt.
std::optional<Control> controlFromName(std::string_view name) {
    for (const ControlRow& row : controlTable())
        if (row.name == name) return row.control;
    return std::nullopt;
}

} // namespace lexora
