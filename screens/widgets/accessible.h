#pragma once

#include <QAccessible>
#include <QString>

class QAbstractButton;
class QAbstractSlider;
class QWidget;

namespace lexora {

// What assistive technology (a screen reader, over AT-SPI on Linux) learns about the game's
// own widgets. Qt describes its standard widgets itself; these cover the painted ones.

// Gives a widget a role of our choosing (a label that is really a status bar, a painted
// control that is really a button). Its name is its accessible name if set, else its text
// (a label's or a button's), with surrounding blanks dropped.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// For a check box whose tick its owner sets from its own rules: a screen reader's Toggle clicks
// it, as the mouse does, so that the owner decides the new state.
void setOwnerChecked(QAbstractButton* box);

// For a slider drawn the other way up from its values (the top end standing for the
// minimum's mirror, min + max - position): a screen reader reads and sets the value shown.
void setMirroredValue(QAbstractSlider* slider);

// Says `text` once to a screen reader through `item`: an accessible status item whose name
// becomes the text, with the name-changed event a screen reader listens for. Saying the same
// text again is reported again.
void announce(QWidget* item, const QString& text);

class BoardView;
// After a board view's board changed: tells a listening screen reader which lines and cells
// came, went or read differently now. Does nothing while no assistive technology listens.
void notifyBoardChanged(BoardView* view);

// Registers the game's accessibility factory; safe to call any number of times.
void installAccessibleFactory();

} // namespace lexora
