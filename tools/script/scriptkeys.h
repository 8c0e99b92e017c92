#pragma once

#include "game/optionspanel.h"

#include <optional>
#include <string_view>
#include <vector>

namespace lexora::script {

// Splits typed text into the keys of a US keyboard: each character is one key (a letter of
// either case its letter key, a digit its main-keyboard key, punctuation its own key), and
// {Enter}, {Esc}, {Backspace}, {Delete} are those keys. Nothing when a brace names no known key.
std::optional<std::vector<OwnKey>> parseOwnKeys(std::string_view text);

} // namespace lexora::script
