#pragma once

#include "game/optionspanel.h"
#include "screens/board/boardwindow.h"

#include <map>
#include <optional>
#include <vector>

class QLineEdit;
class QScrollBar;

namespace lexora {

class PanelCheckBox;

// The horizontal window: the options panel and, once a game starts, the horizontal board.
// It draws the session's models and forwards the player's input to them; the rules and the
// panel's reactions live in the models.
class HorizontalWindow : public BoardWindow {
    Q_OBJECT
  public:
    explicit HorizontalWindow(GameSession& session, QWidget* parent = nullptr);
    ~HorizontalWindow() override;

    void startClick() override; // Start / New
    void homeClick() override;  // Home
    void exitClick();           // Exit

    void refresh() override;

    PictureButton* exitButton() const { return exitButton_; }
    QLineEdit* ownBox() const { return ownBox_; }
    QWidget* control(Control c) const;
    // Hard and Strict beside the panel: the same choice as the settings' rows, kept with them.
    PanelCheckBox* hardModeBox() const { return hardBox_; }
    PanelCheckBox* strictModeBox() const { return strictBox_; }

    // The design in twips: the board and the bottom row with a margin; with a column limit of
    // 20, the twenty columns (the hint label ends with them) and the margin.
    static constexpr int DesignWidth = 19215;
    static constexpr int NarrowDesignWidth = 14895;
    static constexpr int NarrowColumns = 20;
    static constexpr int DesignHeight = 10845;

  protected:
    bool subclassKeyPress(QObject* target, QKeyEvent* event, bool& consumed) override;
    bool subclassKeyRelease(QObject* target, QKeyEvent* event, bool& consumed) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    std::vector<QWidget*> tabOrder() const override;

  private:
    void buildPanel();
    // Space on a check box and the arrow keys on a length bar; true when the key was one.
    bool panelKey(QObject* target, QKeyEvent* event);
    // The latest focus request of the panel's reactions not carried out yet, carried out.
    void takeFocusAsAsked();
    void buildModeBoxes();
    bool modeBoxKey(QObject* target, QKeyEvent* event);
    // The modes as the two boxes now say, for this game where it can take them and the next.
    void modesClicked(bool hard);

    OptionsPanel& panel_;
    PictureButton* exitButton_ = nullptr;
    std::map<Control, PanelCheckBox*> checks_;
    QScrollBar* minLengthBar_ = nullptr;
    QScrollBar* maxLengthBar_ = nullptr;
    QLineEdit* ownBox_ = nullptr;
    PanelCheckBox* hardBox_ = nullptr;
    PanelCheckBox* strictBox_ = nullptr;
    std::map<ScreenItem, QWidget*> items_;
    bool syncing_ = false;
    // The focus requests of the panel's reactions this window has carried out (or dropped).
    int focusSeen_ = 0;
};

} // namespace lexora
