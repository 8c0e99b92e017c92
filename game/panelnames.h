#pragma once

#include "game/optionspanel.h"

#include <optional>
#include <string_view>

namespace lexora {

// The options panel's controls by their names on the window (Check1 ... Check15 without
// Check13, vsbMin, vsbMax, txtOwn): the names the script driver reads and prints, and the
// object names tests look the widgets up by.
std::string_view controlName(Control c);
std::optional<Control> controlFromName(std::string_view name);

} // namespace lexora
