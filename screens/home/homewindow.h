#pragma once

#include "game/homemenu.h"

#include <QWidget>

#include <map>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace lexora {

class ArrowButton;
class KeyboardNavigator;
class HomePictureButton;
class ResumeOffer;
class RoundedFrame;
class TwipCanvas;

// The home screen: one centred column of pictures through which the player picks the family,
// the kind of answer, the board, the letters' orientation and the maximum length, and then
// plays. It draws the HomeMenu model and turns clicks into the model's actions; what those
// actions reach outside this screen comes out as signals.
class HomeWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HomeWindow(GameSession& session, QWidget* parent = nullptr);
    ~HomeWindow() override;

    HomeMenu& menu() { return menu_; }

    // Centres the column on the screen's width.
    void layOutHome();
    // The first menu, on the grey background, visible and in front.
    void resetHomeToTopMenu();
    // Redraws every control from the model.
    void refresh();
    // A few words in the top left corner about something the player should know (no word
    // list, settings that could not be read); empty hides them.
    void setNotice(const QString& text);
    QLabel* notice() const { return notice_; }
    // The offer of an unfinished game, in the band above the column; hidden while there is none.
    // Built the first time it is asked for: most starts have no game to offer, and the first
    // frame has no use for it.
    ResumeOffer* resumeOffer();
    // Hides the offer, if it was ever made.
    void withdrawResumeOffer();

    // The column's left edge in twips: half the screen's width less half a picture's, each
    // half rounded to the nearest whole twip with exact halves to the even neighbour.
    static int columnLeft(int screenWidthTwips, int pictureWidthTwips);

    // The control drawing a model item (a picture, the frame, an overlay or an arrow).
    QWidget* control(HomeItem item) const;
    // Tab, the arrows, Enter, Space and Esc on this screen.
    KeyboardNavigator* keyboard() const { return keyboard_; }
    TwipCanvas* canvas() const { return canvas_; }

    // The screen is designed 1280 pixels wide, as the board screens are; the column is 200
    // pixels (3000 twips) wide.
    static constexpr int DesignWidth = 19200;
    static constexpr int DesignHeight = 10800;
    static constexpr int PictureWidth = 3000;
    static constexpr int PictureHeight = 675;
    // The design's width follows the window's shape (its height stays DesignHeight), never
    // narrower than the column with its arrows and the settings button need.
    static constexpr int MinimumDesignWidth = 12000;
    static int designWidthFor(QSize pixels);

  signals:
    // The letters of both boards take this face (a click changed the menu's choice).
    void cellFaceChosen(const QString& faceName);
    // A family was chosen (1 Normal, 2 UFO): the levels screen shows that family's list.
    void familyChosen(lexora::Family family);
    // The small settings button in the top right corner.
    void settingsRequested();
    // The buttons under it: the statistics, today's puzzle, and a game by its id.
    void statisticsRequested();
    void dailyRequested();
    void gameIdRequested();
    // The offer's Continue and Set aside.
    void continueGameRequested();
    void setGameAsideRequested();
    // Where a click or Esc took play: a board (Play), the first menu (Home, Esc), the levels
    // screen, the options panel (Custom), How to Play, or the end (Quit, or the window closed
    // through its frame). The program brings that screen forward and hides this one when
    // another comes up; the face and the family chosen are signalled before it.
    void routeTo(lexora::Screen to);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void showInFront();
    QRect resumeOfferPlace() const;

    GameSession& session_;
    HomeMenu menu_;
    TwipCanvas* canvas_ = nullptr;
    std::map<HomeItem, QWidget*> controls_;
    QLabel* maximumCaption_ = nullptr;
    QLabel* lblLength_ = nullptr;
    QPushButton* settings_ = nullptr;
    // Beside the menu, under Settings: Statistics, Today's puzzle, Play a game id.
    std::vector<QPushButton*> cornerButtons_;
    QLabel* notice_ = nullptr; // made the first time there is something to say
    ResumeOffer* resumeOffer_ = nullptr;
    int columnLeft_ = 0;
    KeyboardNavigator* keyboard_ = nullptr;
    std::optional<HomeStage> focusedStage_; // the stage whose first picture got the focus
    // The wheel's turn not yet spent on a step; a notch is 120.
    static constexpr int WheelNotch = 120;
    int wheelAngle_ = 0;
};

} // namespace lexora
