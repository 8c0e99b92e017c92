#pragma once

#include "game/screenstate.h"
#include "game/share.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace lexora {

class GameSession;
class HomeWindow;
class BoardWindow;
class HorizontalWindow;
class VerticalWindow;
class LevelsWindow;
class HelpNavigator;

// Every screen of the program, each built in one place: the home screen at once, the boards,
// the levels and the help pages the first time they are asked for (or in the idle turns after
// the first frame, through preparations()). A screen's requests that leave it (a route, the
// statistics, the share's text, help's Home, Return and Quit) go to the program through the
// Wiring it was given; what a screen asks of itself stays inside it.
class ScreenRegistry {
  public:
    struct Wiring {
        std::function<void(Screen)> routeTo;           // a route of the session took play there
        std::function<void()> statisticsRequested;     // a board's Statistics
        std::function<void()> analysisRequested;       // a board's Analysis of its ended game
        std::function<std::string(ShareGlyphs)> share; // the share text of the game that ended
        std::function<void(QWidget&)> showPage;        // a help page comes forward
        std::function<void()> helpHome;                // Home on a help page
        std::function<void()> helpReturn;              // Return (Esc, F1) on a page F1 opened
        std::function<void()> quit;                    // Quit on a help page
    };

    // context: the object the connections live as long as (the program).
    ScreenRegistry(GameSession& session, QObject& context, Wiring wiring);
    ~ScreenRegistry();
    ScreenRegistry(const ScreenRegistry&) = delete;
    ScreenRegistry& operator=(const ScreenRegistry&) = delete;

    HomeWindow& home() { return *home_; }
    HorizontalWindow& horizontal();
    VerticalWindow& vertical();
    LevelsWindow& levels();
    HelpNavigator& help();
    // The same, or null while not built yet.
    HorizontalWindow* builtHorizontal() const { return horizontal_.get(); }
    VerticalWindow* builtVertical() const { return vertical_.get(); }
    LevelsWindow* builtLevels() const { return levels_.get(); }
    HelpNavigator* builtHelp() const { return help_.get(); }

    // The letters of both boards in a face; boards built later get it too.
    void setCellFace(const QString& faceName);
    // Every window built so far off the screen (the orderly end).
    void hideAll();

    // The screens the home screen opens, one piece of idle work each: built, sized for the
    // screen and rendered once off screen, so that a first opening only shows it.
    std::vector<std::function<void()>> preparations();
    // The size a window gets on this screen.
    static void fitToScreen(QWidget& window);
    // What showing `window` builds, without showing it.
    static void prepare(QWidget& window);

  private:
    // Connects what both boards share to the program, as each is built.
    void wireBoard(BoardWindow& board);
    GameSession& session_;
    QObject& context_;
    Wiring wiring_;
    QString cellFace_; // the face the home screen chose, for board windows built later
    std::unique_ptr<HorizontalWindow> horizontal_;
    std::unique_ptr<VerticalWindow> vertical_;
    std::unique_ptr<HomeWindow> home_;
    std::unique_ptr<LevelsWindow> levels_;
    std::unique_ptr<HelpNavigator> help_;
};

} // namespace lexora
