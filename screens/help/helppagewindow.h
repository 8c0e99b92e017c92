#pragma once

#include "helppages.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <vector>

class QAbstractButton;
class QLabel;

namespace lexora {

class Board;
class KeyboardNavigator;
class BoardView;
class PictureButton;
class TwipCanvas;

// One help page, drawn from its description: the four title strips, the example boards in
// their frames with grid lines, the notes in rounded frames with lines to the cells they
// explain, the arrows, and the Home, Next and Back buttons the page has. The page scales as a
// whole to fit its window.
class HelpPageWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpPageWindow(const HelpPage& page, QWidget* parent = nullptr);
    ~HelpPageWindow() override;

    const HelpPage& page() const { return page_; }
    int number() const { return page_.number; }

    // Next and Back hide this page, then ask for their target; Home asks for the home screen's
    // top menu, then hides this page.
    void nextClick();
    void backClick();
    void homeClick();
    // Opened with F1 from another screen: a Return button (and Esc) goes back to it, named by
    // `where` ("the game", say). An empty `where` takes the button away again.
    void setReturnTo(const QString& where);
    void returnClick();

    // Null where the page has no such button.
    QAbstractButton* nextButton() const { return next_; }
    QAbstractButton* backButton() const { return back_; }
    PictureButton* homeButton() const { return home_; }
    QAbstractButton* returnButton() const { return return_; }
    QAbstractButton* shortcutsButton() const { return shortcuts_; }
    QAbstractButton* aboutButton() const { return about_; }
    TwipCanvas* canvas() const { return canvas_; }
    // Tab, the arrows, Enter, Space and Esc (Home) on this page.
    KeyboardNavigator* keyboard() const { return keyboard_; }
    // The cells of example board i, and the view that draws them.
    const Board& board(int i) const { return *boards_.at(static_cast<std::size_t>(i)); }
    const BoardView& boardView(int i) const { return *views_.at(static_cast<std::size_t>(i)); }
    // The text of note i as shown.
    QLabel* note(int i) const { return notes_.at(static_cast<std::size_t>(i)); }

    static constexpr int DesignWidth = 15360; // as the artwork's design
    static constexpr int DesignHeight = 11040;

  signals:
    void pageRequested(int number);
    void homeRequested();
    void returnRequested();
    // The window was closed through its frame: the program ends in order.
    void quitRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    const HelpPage& page_;
    TwipCanvas* canvas_ = nullptr;
    std::vector<std::unique_ptr<Board>> boards_;
    std::vector<BoardView*> views_;
    std::vector<QLabel*> notes_; // in the order of the page's notes
    QAbstractButton* next_ = nullptr;
    QAbstractButton* shortcuts_ = nullptr;
    QAbstractButton* about_ = nullptr;
    QAbstractButton* back_ = nullptr;
    PictureButton* home_ = nullptr;
    QAbstractButton* return_ = nullptr;
    KeyboardNavigator* keyboard_ = nullptr;
};

} // namespace lexora
