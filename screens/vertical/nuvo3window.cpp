#include "nuvo3window.h"

#include "screens/widgets/celllayout.h"
#include "screens/widgets/twipcanvas.h"

#include <QCloseEvent>

namespace lexora {

namespace {

BoardWindow::Layout nuvo3Layout() {
    BoardWindow::Layout l;
    l.design = {Nuvo3Window::DesignWidth, Nuvo3Window::DesignHeight};
    l.cmdNew = {240, 10080, 1335, 495};
    l.cmdBack = {1680, 10080, 1335, 495};
    l.label3 = {3120, 10320, 6615, 375};
    l.label2 = {13800, 10320, 855, 375};
    l.tokensTop = 10320;
    l.fiveTokensLeft = 9840;
    l.oneTokensLeft = 11880;
    return l;
}

} // namespace

Nuvo3Window::Nuvo3Window(GameSession& session, QWidget* parent)
    : BoardWindow(session, session.vertical(), CellLayout::vertical(), nuvo3Layout(), parent) {
    setObjectName(QStringLiteral("Nuvo3"));
    setWindowTitle(QStringLiteral("    Lexora"));
    finishBuilding();
    refresh();
}

void Nuvo3Window::startHandedOver() {
    cmdNewClick();
}

void Nuvo3Window::refresh() {
    canvas_->setDesignSize(
        {game_.geometry().narrow() ? NarrowDesignWidth : DesignWidth, DesignHeight});
    BoardWindow::refresh();
}

void Nuvo3Window::cmdNewClick() {
    game_.start();
    focusStart();
    refresh();
}

void Nuvo3Window::cmdBackClick() {
    if (swallowHomeClick()) return;
    game_.home();
    OptionsPanel& panel = session_.panel();
    // The horizontal window's idle sample, and the options that belong to one game only;
    // each cleared box runs its reaction on the panel.
    panel.writeKindSampleWithColours();
    for (const Control c : {Control::Check6, Control::Check7, Control::Check8, Control::Check9,
                            Control::Check12, Control::Check15})
        panel.setValue(c, 0);
    refresh();
    // The home screen returns to its first menu, then this window goes behind it.
    emit homeRequested();
    hide();
}

void Nuvo3Window::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit quitRequested();
}

} // namespace lexora
