#pragma once

#include "paintedtext.h"

#include <QWidget>

namespace lexora {

// One of the ten life tokens under a board: a glossy heart marked with the number of lines it
// buys, so the player can tell the five-line tokens from the one-line ones at a glance. It
// never takes the keyboard focus (the game's typing must stay where it is); moving the mouse
// over it reports hovered(), which the screens use to hand the focus back to their typing
// target.
class LifeToken : public QWidget, public PaintsText {
    Q_OBJECT
  public:
    enum class Kind {
        OneLine,   // red heart marked "1"
        FiveLines, // gold heart marked "5"
    };
    Q_ENUM(Kind)

    explicit LifeToken(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);

    QSize sizeHint() const override; // 375 x 345 twips at design scale
    // The number on the heart.
    std::vector<PaintedText> paintedTexts(const QFont* assumed = nullptr) const override;

  signals:
    // The left button was pressed and released over the token.
    void clicked();
    // The mouse moved over the token.
    void hovered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QRectF heartBox() const;
    PaintedText mark() const;

    Kind kind_;
    bool pressed_ = false;
};

} // namespace lexora
