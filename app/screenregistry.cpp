#include "screenregistry.h"

#include "game/session.h"
#include "screens/help/helpnavigator.h"
#include "screens/help/helppagewindow.h"
#include "screens/home/homewindow.h"
#include "screens/horizontal/horizontalwindow.h"
#include "screens/levels/levelswindow.h"
#include "screens/vertical/verticalwindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace lexora {

ScreenRegistry::ScreenRegistry(GameSession& session, QObject& context, Wiring wiring)
    : session_(session), context_(context), wiring_(std::move(wiring)),
      home_(std::make_unique<HomeWindow>(session)) {}

ScreenRegistry::~ScreenRegistry() = default;

void ScreenRegistry::wireBoard(BoardWindow& board) {
    // What both boards share: the letters' face, Statistics, Analysis and Share.
    if (!cellFace_.isEmpty()) board.setCellFace(cellFace_);
    QObject::connect(&board, &BoardWindow::statisticsRequested, &context_,
                     wiring_.statisticsRequested);
    QObject::connect(&board, &BoardWindow::analysisRequested, &context_, wiring_.analysisRequested);
    board.setShareSource(wiring_.share);
}

HorizontalWindow& ScreenRegistry::horizontal() {
    if (!horizontal_) {
        horizontal_ = std::make_unique<HorizontalWindow>(session_);
        // Start with Vertical set (the vertical board), Home, Exit.
        QObject::connect(horizontal_.get(), &HorizontalWindow::routeTo, &context_, wiring_.routeTo);
        wireBoard(*horizontal_);
    }
    return *horizontal_;
}

VerticalWindow& ScreenRegistry::vertical() {
    if (!vertical_) {
        vertical_ = std::make_unique<VerticalWindow>(session_);
        QObject::connect(vertical_.get(), &VerticalWindow::routeTo, &context_, wiring_.routeTo);
        wireBoard(*vertical_);
    }
    return *vertical_;
}

LevelsWindow& ScreenRegistry::levels() {
    if (!levels_) {
        levels_ = std::make_unique<LevelsWindow>(session_);
        levels_->showFamily(session_.family());
        // A level's game (its board comes forward, this screen stays behind it), Home.
        QObject::connect(levels_.get(), &LevelsWindow::routeTo, &context_, wiring_.routeTo);
    }
    return *levels_;
}

HelpNavigator& ScreenRegistry::help() {
    if (!help_) {
        help_ = std::make_unique<HelpNavigator>(wiring_.showPage);
        QObject::connect(help_.get(), &HelpNavigator::homeRequested, &context_, wiring_.helpHome);
        QObject::connect(help_.get(), &HelpNavigator::returnRequested, &context_,
                         wiring_.helpReturn);
        QObject::connect(help_.get(), &HelpNavigator::quitRequested, &context_, wiring_.quit);
    }
    return *help_;
}

void ScreenRegistry::setCellFace(const QString& faceName) {
    cellFace_ = faceName;
    if (horizontal_) horizontal_->setCellFace(faceName);
    if (vertical_) vertical_->setCellFace(faceName);
}

void ScreenRegistry::hideAll() {
    for (QWidget* w :
         {static_cast<QWidget*>(home_.get()), static_cast<QWidget*>(horizontal_.get()),
          static_cast<QWidget*>(vertical_.get()), static_cast<QWidget*>(levels_.get())})
        if (w) w->hide();
    if (help_)
        for (int page = 5; page <= 9; ++page)
            if (QWidget* w = help_->page(page)) w->hide();
}

std::vector<std::function<void()>> ScreenRegistry::preparations() {
    std::vector<std::function<void()>> pieces;
    pieces.push_back([this] { prepare(horizontal()); });
    pieces.push_back([this] { prepare(vertical()); });
    pieces.push_back([this] { prepare(levels()); });
    for (int page = 5; page <= 9; ++page)
        pieces.push_back([this, page] {
            if (QWidget* window = help().page(page)) prepare(*window);
        });
    return pieces;
}

void ScreenRegistry::fitToScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size();
        // A window's minimum keeps its smallest text readable; on a screen smaller than that
        // minimum (800 x 600) the whole window on screen matters more, so it may go below.
        const QSize least = window.minimumSizeHint();
        if (least.width() > room.width() || least.height() > room.height())
            window.setMinimumSize(least.scaled(room, Qt::KeepAspectRatio));
        // A window still maximised on screen (the levels behind a board) keeps the size the
        // window manager gave it: asked for the whole screen, it would be laid out for that
        // while the manager keeps it maximised below its title bar.
        if (!(window.isVisible() && window.isMaximized())) window.resize(room);
    }
}

void ScreenRegistry::prepare(QWidget& window) {
    if (window.isVisible()) return;
    // What showing it would do before its first paint: polish every widget, size it for the
    // screen as showing it does, and lay it out (rendering a hidden window sends the resize
    // events and activates its layouts); the fonts and glyphs it paints with are loaded on the
    // way.
    fitToScreen(window);
    QImage scratch(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&scratch);
}

} // namespace lexora
