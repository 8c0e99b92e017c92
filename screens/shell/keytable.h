#pragma once

#include <QString>
#include <Qt>

#include <optional>
#include <span>

namespace lexora {

// The keys that mean the same on every screen. ProgramKey takes its key from the table below,
// so the keys the program acts on and the keys the shortcuts window lists are the same ones.
enum class ProgramAction { Help, Settings, Statistics, Shortcuts };

// One row of the keyboard-shortcuts window: on which screen, the keys as the player presses
// them, and what they do. A program-wide row also names its action and the key that triggers
// it (with Ctrl when `control` is set; `alsoKey` is the same key as another layout reports it).
struct KeyRow {
    const char* screen;
    const char* keys;
    const char* what;
    std::optional<ProgramAction> action = std::nullopt;
    Qt::Key key = Qt::Key_unknown;
    Qt::Key alsoKey = Qt::Key_unknown;
    bool control = false;
};

// Every key of every screen, grouped by screen in the order the window shows them.
std::span<const KeyRow> keyTable();
// The row of a program-wide action.
const KeyRow& programKeyRow(ProgramAction action);

} // namespace lexora
