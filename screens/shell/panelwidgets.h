#pragma once

#include "screens/widgets/paintedtext.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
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
    QRectF tickBox(const QFont& font) const;
    PaintedText caption(const QFont& font) const;

    QColor text_{0xE0, 0xE0, 0xE0};
};

// A rounded frame line around a group of controls; it lets clicks through.
class RoundedFrame : public QWidget {
  public:
    explicit RoundedFrame(const QColor& border, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor border_;
};

// A label that reports clicks (the hint label).
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace lexora
