#pragma once

#include "screens/widgets/hoverbutton.h"
#include "screens/widgets/paintedtext.h"

namespace lexora {

// The help pages' Next and Back: a raised grey button with a blue arrow pointing the way it
// turns the page, and its caption.
class PageButton : public HoverButton, public PaintsText {
    Q_OBJECT
  public:
    // None: a caption alone (the shortcuts and About buttons).
    enum class Direction { Forward, Backward, None };

    PageButton(Direction direction, const QString& caption, QWidget* parent = nullptr);
    Direction direction() const { return direction_; }
    QSize sizeHint() const override { return {89, 33}; } // 1335 x 495 twips
    // The caption and the room it has inside the bevel, beside the arrow if there is one.
    std::vector<PaintedText> paintedTexts(const QFont* assumed = nullptr) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int bevel() const;
    qreal arrowSide() const;

    Direction direction_;
};

} // namespace lexora
