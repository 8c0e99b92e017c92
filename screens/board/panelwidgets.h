#pragma once

#include "screens/widgets/hoverbutton.h"
#include "screens/widgets/paintedtext.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPainterPath>
#include <QWidget>

namespace lexora {

// A check box drawn by us, so that its box scales with the window like its caption does.
// It does not change its own state: the owner decides what a click means and sets it.
class PanelCheckBox : public QAbstractButton, public PaintsText {
    Q_OBJECT
  public:
    explicit PanelCheckBox(const QString& caption, QWidget* parent = nullptr);
    void setTextColour(const QColor& colour) {
        text_ = colour;
        update();
    }
    QSize sizeHint() const override;
    std::vector<PaintedText> paintedTexts(const QFont* assumed = nullptr) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {} // the panel model sets the state

  private:
    // Pixels a caption keeps free at its right end.
    static constexpr qreal CaptionClearance = 3;
    QRectF tickBox(const QFont& font) const;
    PaintedText caption(const QFont& font) const;

    QColor text_{0xE0, 0xE0, 0xE0};
};

// A rounded frame line around a group of controls; it lets clicks through.
class RoundedFrame : public QWidget {
  public:
    explicit RoundedFrame(const QColor& border, QWidget* parent = nullptr);

    // The room inside the frame's line, in the frame's own coordinates: what it groups must
    // stay in here.
    QPainterPath inside() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor border_;
};

// The keyboard focus on a board window's controls: the yellow ring drawn around whichever of
// them has it, while the player walks them with Tab. It lets clicks through.
class FocusRing : public QWidget {
  public:
    explicit FocusRing(QWidget* parent = nullptr);
    // Around `target` (a sibling), or hidden for none.
    void follow(QWidget* target);
    QWidget* target() const { return target_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* target_ = nullptr;
    qreal width_ = 2.5;
};

// The hint: its caption ("  Hint ?", then the step) in white on the window's colour, on a
// face with a rounded edge that lights up under the mouse, darkens while pressed and wears
// the yellow ring when the keyboard focus is on it, so that it reads as something to press.
class HintButton : public HoverButton, public PaintsText {
    Q_OBJECT
  public:
    explicit HintButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    std::vector<PaintedText> paintedTexts(const QFont* assumed = nullptr) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRectF face() const;
};

} // namespace lexora
