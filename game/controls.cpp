#include "controls.h"

#include "optionspanel.h"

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

// The panel's reactions are its own business; the table names them as a friend.
const std::array<ControlRow, ControlCount>& controlTable() {
    using G = GameOptions;
    using P = OptionsPanel;
    // clang-format off
    static constexpr std::array<ControlRow, ControlCount> Table = {{
        {Control::Words, "Check1", "Words", "", &G::words, &P::wordsClick},
        {Control::Numbers, "Check2", "Numbers", "", &G::numbers, &P::fixedKindClick},
        {Control::Alphabet, "Check3", "Alphabet", "", &G::alphabet, &P::fixedKindClick},
        {Control::AllBlank, "Check4", "All Blank", "   Available upto word length 9   ",
         &G::allBlank, &P::allBlankClick},
        {Control::Extreme, "Check5", "Extreme", "", &G::extreme, &P::fixedKindClick},
        {Control::MoveRight, "Check6", "Move Right", MoveRightTipAtStart, &G::moveRight,
         &P::moveClick},
        {Control::MoveLeft, "Check7", "Move Left", MoveLeftTipAtStart, &G::moveLeft,
         &P::moveClick},
        {Control::Plus, "Check8", "Plus",
         "   Gives increment by 1.   Ex:   1 becomes 2, ... 9 & 0 - 1,  ...  A becomes B, ...  Z "
         "- A    ",
         &G::plus, &P::plusClick},
        {Control::SuperPlus, "Check9", "Super Plus",
         "   Gives increment by unknown number from 2 to 4.   Ex:  If unknown increment is 3 "
         "then  1 becomes 4, ...  9 & 0 - 3, ...  A becomes D, ...  Z - C    ",
         &G::superPlus, &P::plusClick},
        {Control::AutoIncrement, "Check10", "Auto", "   Auto increment to Max Length     ",
         &G::autoIncrement, &P::autoClick},
        {Control::Own, "Check11", "Own",
         "    Practice   OR   Test  other's  Nuvo    with your Own Word  or  Number.     Press "
         "Enter or Escape    after typing  to Hide it.     ",
         &G::own, &P::ownClickReaction},
        {Control::Ufo, "Check12", "UFO  Nuvo",
         "  Add  Beyond Imagination.    Displays only number of Grey, Green, Red.  ", &G::ufo,
         &P::ufoClick},
        {Control::Reverse, "Check14", "Reverse", "", &G::reverse, &P::reverseClick},
        {Control::Vertical, "Check15", "Vertical", "", &G::vertical, &P::verticalClick},
        {Control::MinLength, "vsbMin", "3", "", nullptr, &P::minLengthChange},
        {Control::MaxLength, "vsbMax", "3", "", nullptr, &P::maxLengthChange},
        {Control::OwnWord, "txtOwn", "", "", nullptr, &P::ownTextChanged},
    }};
    // clang-format on
    static_assert(
        [] {
            for (std::size_t i = 0; i < Table.size(); ++i)
                if (Table[i].control != static_cast<Control>(i)) return false;
            return true;
        }(),
        "the rows stand in the order of Control");
    return Table;
}

std::optional<Control> controlFromName(std::string_view name) {
    for (const ControlRow& row : controlTable())
        if (row.name == name) return row.control;
    return std::nullopt;
}

} // namespace lexora
