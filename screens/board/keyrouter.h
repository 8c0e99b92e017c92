#pragma once

#include <vector>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace lexora {

class BoardWindow;
class FocusRing;

// The keyboard of a board window: every key and focus event of the window and its children
// passes here. Tab and Shift+Tab walk the controls (the yellow ring shows the one reached);
// Enter, Home, Space on a focused button and the share key press buttons; the letter row's
// arrows walk the row; every other key is translated once (boardKeyOf) and played as the game
// layer's move for it, so that typing reaches the game wherever Qt's focus happens to be.
class KeyRouter {
  public:
    explicit KeyRouter(BoardWindow& window) : window_(window) {}

    // Once the window's controls are built: the ring above them, every child's events here.
    void finishBuilding();
    // An event of the window or a child: true when it was taken (Qt does nothing more with it).
    bool route(QObject* watched, QEvent* event);
    // The window came on screen: the ring waits for the next Tab.
    void shown();

    FocusRing* ring() const { return ring_; }
    bool walking() const { return walking_; }
    void updateRing();

  private:
    void walk(int step);
    // The keys that press the board's buttons for a player without a mouse: Enter on Start,
    // the Home key for Home. True when the key was one of them.
    bool buttonKey(QObject* target, QKeyEvent* event);
    void keyPressed(QObject* target, QKeyEvent* event, bool& consumed);
    void keyReleased(QObject* target, QKeyEvent* event, bool& consumed);

    BoardWindow& window_;
    FocusRing* ring_ = nullptr;
    bool walking_ = false;
    bool tabChord_ = false; // Tab was pressed with Shift (or another modifier) still held
};

} // namespace lexora
