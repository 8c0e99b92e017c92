/*
 * Holds the fixed table of keyboard shortcuts, grouped by screen. Both the shortcuts window and
 * the program-wide key handling read it. The first four rows carry a ProgramAction and its Qt key;
 * the rest are text only and keep no action. keyTable hands out the whole array as a span.
 * programKeyRow searches it in order for an action's row.
 */
#include "keytable.h"

namespace lexora {

namespace {

// These are the screen headings the rows share. Rows of one screen sit together, in the order the
// window lists them.
constexpr const char* Everywhere = "Every screen";
constexpr const char* Home = "Home screen";
constexpr const char* Board = "A board";
constexpr const char* Options = "The options panel (Custom)";
constexpr const char* Levels = "Levels";
constexpr const char* Help = "How to Play";
constexpr const char* Statistics = "Statistics";
constexpr const char* Dialogs = "Dialogs";

// The Ctrl+? row sets control and takes Key_Slash as alsoKey, since one key reports Question or
// Slash depending on the layout.
const KeyRow Rows[] = {
    {Everywhere, "F1", "How to Play; again on a page it opened: back", ProgramAction::Help,
     Qt::Key_F1},
    {Everywhere, "F2", "Settings", ProgramAction::Settings, Qt::Key_F2},
    {Everywhere, "F3", "Statistics", ProgramAction::Statistics, Qt::Key_F3},
    {Everywhere, "Ctrl+?", "These keyboard shortcuts", ProgramAction::Shortcuts, Qt::Key_Question,
     Qt::Key_Slash, true},

    {Home, "Tab, Shift+Tab", "Move between the buttons"},
    {Home, "Arrow keys", "Move between the buttons"},
    {Home, "Enter, Space", "Press the button with the ring"},
    {Home, "Esc", "Back to the first menu"},

    {Board, "A to Z, 0 to 9", "Type into the open line; a full line is checked"},
    {Board, "Backspace", "Take back the letter typed last, while it is unchecked"},
    {Board, "Esc", "Give up and show the answer (the game no longer scores)"},
    {Board, "F5", "Show or hide the score line"},
    {Board, "F6", "Share the result of a game that has ended"},
    {Board, "Tab, Shift+Tab", "Reach the letter row, the buttons and the hearts"},
    {Board, "Left, Right", "Move along the letter row"},
    {Board, "Enter, Space", "Press the key or button with the ring"},

    {Options, "Tab, Shift+Tab",
     "Walk the check boxes, the length bars, the own-word box and "
     "the buttons"},
    {Options, "Space", "Tick or clear the check box with the ring"},
    {Options, "Up, Down, Page Up, Page Down", "Move a length bar"},

    {Levels, "Tab, Shift+Tab, arrow keys", "Move between the levels"},
    {Levels, "Enter, Space", "Play the level with the ring"},
    {Levels, "Esc", "Home"},

    {Help, "Tab, arrow keys", "Move between Home, Back, Next and Return"},
    {Help, "Enter, Space", "Press the button with the ring"},
    {Help, "Esc", "Return to the screen F1 was pressed on, or Home"},

    {Statistics, "Ctrl+C", "Copy the last games"},
    {Statistics, "Esc", "Close the statistics"},

    {Dialogs, "F1", "Help for the dialog"},
    {Dialogs, "Enter", "The dialog's default button"},
    {Dialogs, "Esc", "Cancel"},
};

} // namespace

std::span<const KeyRow> keyTable() {
    return Rows;
}

const KeyRow& programKeyRow(ProgramAction action) {
    for (const KeyRow& row : Rows)
        if (row.action == action) return row;
    // Each of the four actions has a row above, so this fallback is never reached. It returns the
    // F1 row rather than failing.
    return Rows[0];
}

} // namespace lexora
