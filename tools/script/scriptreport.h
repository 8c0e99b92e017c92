#pragma once

#include "game/optionspanel.h"

#include <string>

namespace lexora::script {

// The panel as the driver prints it: one line per control (name, value, visibility, caption,
// the scroll bars' maximum, the own word's text), then the guards.
std::string panelReport(const OptionsPanel& panel);

} // namespace lexora::script
