/*
 * Builds the vertical board window on top of BoardWindow: a fixed layout in design twips, a design
 * width that shrinks when the game's geometry is narrow, and New, Home and close actions that let
 * the session decide and then emit routeTo with the screen it names.
 */
#include "verticalwindow.h"

#include "screens/widgets/celllayout.h"
#include "screens/widgets/twipcanvas.h"

#include <QCloseEvent>

namespace lexora {

namespace {

// Every place is in design twips, so it scales with the canvas like the board itself.
BoardWindow::Layout verticalLayout() {
    BoardWindow::Layout l;
    l.design = {VerticalWindow::DesignWidth, VerticalWindow::DesignHeight};
    l.start = {240, 10080, 1335, 495};
    l.home = {1680, 10080, 1335, 495};
    l.status = {3120, 10320, 6615, 375};
    l.hint = {13800, 10320, 855, 375};
    l.tokensTop = 10320;
    l.fiveTokensLeft = 9840;
    l.oneTokensLeft = 11880;
    l.letterPoints = 28;
    return l;
}

} // namespace

VerticalWindow::VerticalWindow(GameSession& session, QWidget* parent)
    : BoardWindow(session, session.vertical(), CellLayout::vertical(), verticalLayout(), parent) {
    setObjectName(QStringLiteral("Nuvo3"));
    setWindowTitle(QStringLiteral("    Lexora"));
    finishBuilding();
    refresh();
}

void VerticalWindow::refresh() {
    // The design width is set before the base refresh, so the board is laid out against the
    // current narrow or wide width.
    canvas_->setDesignSize(
        {game_.geometry().narrow() ? NarrowDesignWidth : DesignWidth, DesignHeight});
    BoardWindow::refresh();
}

void VerticalWindow::startClick() {
    session_.startVertical();
    focusStart();
    refresh();
}

void VerticalWindow::homeClick() {
    const Screen to = session_.homeFromVertical();
    // Screen::Same means the session keeps this window, so nothing is refreshed or routed.
    if (to == Screen::Same) return;
    refresh();
    emit routeTo(to);
}

void VerticalWindow::closeEvent(QCloseEvent* event) {
    // The window never closes on its own; the session's quit chooses the next screen, and routeTo
    // carries it out.
    event->ignore();
    emit routeTo(session_.quit());
}

} // namespace lexora
