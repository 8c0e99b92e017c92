#pragma once

#include "screens/board/boardwindow.h"

namespace lexora {

// The vertical board: the same game with columns in place of lines. It has no panel of its
// own; it reads the horizontal window's options and writes back what its game changes.
class VerticalWindow : public BoardWindow {
    Q_OBJECT
  public:
    explicit VerticalWindow(GameSession& session, QWidget* parent = nullptr);

    void startClick() override; // New: a fresh game on this board
    void homeClick() override;  // Home

    void refresh() override;

    // The design in twips: all 22 columns in the wide layout; in the narrow layout the answer
    // column (16) is the last one used, so the design ends there and the board shows larger.
    static constexpr int DesignWidth = 18855;
    static constexpr int NarrowDesignWidth = 14895;
    static constexpr int DesignHeight = 10845;

  protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace lexora
