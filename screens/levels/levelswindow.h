#pragma once

#include "game/session.h"

#include <QWidget>

#include <array>

class QPlainTextEdit;

namespace lexora {

class KeyboardNavigator;
class LevelButton;
class PictureButton;
class TwipCanvas;

// The levels screen: 34 ready-made games for the Normal family, 10 for the UFO family. A level
// button sets the options of its recipe on the panel and starts the game at once; the board
// comes in front and this screen stays behind it.
class LevelsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit LevelsWindow(GameSession& session, QWidget* parent = nullptr);

    // Which list and buttons show, as the home screen sets them when a family is chosen (1
    // Normal, 2 UFO): the normal list with all 34 buttons, or the UFO list with buttons 1 to
    // 10. Until then the normal list shows.
    void showFamily(Family family);

    // Level button i (1..34): the recipe of level i from the table of the session's family
    // (mNuvo), then the start. The UFO family has ten levels; a click reaching a higher button
    // is ignored.
    void levelClick(int level);
    // Home: the one-game options cleared, then routeTo(Screen::Home).
    void homeClick();

    LevelButton* levelButton(int level) const;
    QPlainTextEdit* normalList() const { return normalList_; } // Text1
    QPlainTextEdit* ufoList() const { return ufoList_; }       // Text2
    PictureButton* homeButton() const { return homeButton_; }
    TwipCanvas* canvas() const { return canvas_; }
    // Tab, the arrows, Enter, Space and Esc (Home) on this screen.
    KeyboardNavigator* keyboard() const { return keyboard_; }

    static constexpr int LevelCount = 34;
    static constexpr int DesignWidth = 15360;
    static constexpr int DesignHeight = 11040;

  signals:
    // A level started its game (the board it went to), Home cleared the options (the home
    // screen), or the window was closed through its frame (the orderly end, as from any
    // screen): the program brings that screen forward and this one goes behind it.
    void routeTo(lexora::Screen to);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    GameSession& session_;
    TwipCanvas* canvas_ = nullptr;
    std::array<LevelButton*, LevelCount> cmdLevel_{};
    QPlainTextEdit* normalList_ = nullptr;
    QPlainTextEdit* ufoList_ = nullptr;
    PictureButton* homeButton_ = nullptr;
    KeyboardNavigator* keyboard_ = nullptr;
};

} // namespace lexora
