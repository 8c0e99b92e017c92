#pragma once

namespace lexora {

// Where play goes after one of the player's routes: the screen the program brings forward.
enum class Screen {
    Same,       // nothing moves: play stays on the screen in front
    Home,       // the home screen, on its first menu
    Horizontal, // the horizontal window (its options panel or its board)
    Vertical,   // the vertical board
    Quit,       // the orderly end of the program
};

// Which screen is in front and which windows are on screen: the one owner of those facts. The
// session's routes write what they decide (a start brings the horizontal window forward or
// hands the game to the vertical board, Home takes the window away); the program and the
// driver say where a route went as they bring that screen forward, and the windows report a
// show or hide of their own (start-up, help over a board). The options panel's focus rule and
// its reactions read it; so does the driver's Home.
class ScreenState {
  public:
    // The screen the latest route brought forward (Same moves nothing; after Quit, no screen
    // is in front).
    Screen front() const { return front_; }
    void arrive(Screen to) {
        if (to != Screen::Same) front_ = to;
    }

    // The horizontal window, which draws the options panel, is on screen. It is created so.
    bool horizontalShown() const { return horizontalShown_; }
    void setHorizontalShown(bool shown) { horizontalShown_ = shown; }
    // The home screen is on screen: from its first menu until a route takes play elsewhere.
    bool homeShown() const { return homeShown_; }
    void setHomeShown(bool shown) { homeShown_ = shown; }

  private:
    Screen front_ = Screen::Horizontal;
    bool horizontalShown_ = true;
    bool homeShown_ = false;
};

} // namespace lexora
