/*
 * Maps each panel control to its window name by indexing a fixed table with the control's number,
 * and maps a name back by searching every control in turn.
 */
#include "panelnames.h"

#include <array>

namespace lexora {

namespace {

// controlName indexes this table by the Control's numeric value, so its order must follow the
// Control enumeration.
constexpr std::array<std::string_view, ControlCount> Names = {
    "Check1",  "Check2",  "Check3",  "Check4",  "Check5",  "Check6", "Check7", "Check8", "Check9",
    "Check10", "Check11", "Check12", "Check14", "Check15", "vsbMin", "vsbMax", "txtOwn"};

} // namespace

std::string_view controlName(Control c) {
    return Names[static_cast<std::size_t>(c)];
}

std::optional<Control> controlFromName(std::string_view name) {
    for (const Control c : AllControls)
        if (controlName(c) == name) return c;
    // A name that matches no entry exactly, case included, yields no control.
    return std::nullopt;
}

} // namespace lexora
