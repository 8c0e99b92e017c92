#pragma once

#include <array>
#include <cstddef>

namespace lexora {

// Where play goes after one of the player's routes: the screen the program brings forward.
enum class Screen {
    Same,       // nothing moves: play stays on the screen in front
    Home,       // the home screen, on its first menu
    Horizontal, // the horizontal window (its options panel or its board)
    Vertical,   // the vertical board
    Levels,     // the levels screen, with the list of the family chosen
    Help,       // How to Play: the first help page of the family chosen
    Quit,       // the orderly end of the program
};

// Parts of the horizontal window outside the option controls whose visibility the panel's
// reactions set or test.
enum class ScreenItem {
    Legend,         // Label(0), the colour legend: showing exactly while the options screen is up
    ExitButton,     // cmdQuit
    KindFrame,      // Shape1: frame around Reverse, the kinds and UFO
    LengthFrame,    // Shape2: frame around Auto and the length controls
    MoveFrame,      // Shape3: frame around the move and plus options
    MinLengthLabel, // lblMin
    MaxLengthLabel, // lblMax
    LengthCaption,  // lblWord
    ScoreKeyHelp,   // lblF5
    AnswerHelp,     // lblAns
    PracticeHelp,   // lblHelp
};
inline constexpr std::size_t ScreenItemCount = 11;

// Where the options panel's reactions want the keyboard on the horizontal window.
enum class FocusWanted {
    Start,   // the Start button: typing belongs to it
    OwnWord, // the own-word box, shown: a start found the own word unfinished
};

// Which screen is in front, which windows are on screen, what of the horizontal window's
// options screen shows, and where the keyboard is wanted: the one owner of the window state
// the game layer decides. The session's routes write what they decide (a start brings the
// horizontal window forward or hands the game to the vertical board, Home takes the window away,
// the home menu's Levels, Custom and How to Play take the home screen away); the program and the
// driver say where a route went as they bring that screen forward. Only the horizontal window still
// reports a show or hide of its own, for F1's help over it and the Return from there, which no
// route takes. The options panel's focus rule and its reactions read it; so does the driver's Home.
class ScreenState {
  public:
    // The screen the latest route brought forward (Same moves nothing; after Quit, no screen
    // is in front).
    Screen front() const { return front_; }
    // Every screen but the home screen takes its place; Home brings it back.
    void arrive(Screen to) {
        if (to == Screen::Same) return;
        front_ = to;
        homeShown_ = to == Screen::Home;
    }

    // The horizontal window, which draws the options panel, is on screen. It is created so.
    bool horizontalShown() const { return horizontalShown_; }
    void setHorizontalShown(bool shown) { horizontalShown_ = shown; }
    // The home screen is on screen: from its first menu until a route takes play elsewhere
    // (the routes' arrival writes it; the home menu's own routes write it as they leave).
    bool homeShown() const { return homeShown_; }
    void setHomeShown(bool shown) { homeShown_ = shown; }

    // The horizontal window's parts outside the controls, as the panel's reactions set them;
    // the options screen is up as the window is created. (The legend is the board's cell 0:
    // the panel keeps it there.)
    bool showing(ScreenItem item) const { return items_[static_cast<std::size_t>(item)]; }
    void show(ScreenItem item, bool on) { items_[static_cast<std::size_t>(item)] = on; }

    // A request for the keyboard focus, counted: the horizontal window carries out the latest
    // one it has not seen when it next draws the panel (and drops it while it is hidden, as a
    // hidden window takes no focus).
    void wantFocus(FocusWanted where) {
        focusWanted_ = where;
        ++focusRequests_;
    }
    FocusWanted focusWanted() const { return focusWanted_; }
    int focusRequests() const { return focusRequests_; }

  private:
    Screen front_ = Screen::Horizontal;
    bool horizontalShown_ = true;
    bool homeShown_ = false;
    std::array<bool, ScreenItemCount> items_ = {true, true, true, true, true, true,
                                                true, true, true, true, true};
    FocusWanted focusWanted_ = FocusWanted::Start;
    int focusRequests_ = 0;
};

} // namespace lexora
