#pragma once

#include "game/homemenu.h"
#include "screens/widgets/cellface.h"

#include "screens/widgets/hoverbutton.h"
#include "screens/widgets/paintedtext.h"
#include <QColor>

#include <optional>

namespace lexora {

// One picture of the home screen's column: a rounded, lit face in its family's colour with the
// picture's text on it, all drawn relative to the widget's size so it reads as well at 200 x 45
// pixels as on a 4K screen. The orientation pictures also show a sample letter turned the way
// that choice turns the boards' letters; the Length picture is a plain dark plate that the
// "Maximum" caption and the number are drawn over; the Orientation title is flat lettering.
class HomePictureButton : public HoverButton, public PaintsText {
    Q_OBJECT
  public:
    HomePictureButton(const HomePicture& picture, QWidget* parent = nullptr);

    HomeItem item() const { return item_; }
    PictureFamily family() const { return family_; }
    // The face colour of the picture's family.
    static QColor familyColour(PictureFamily family);

    QSize sizeHint() const override { return QSize(200, 45); }
    // Where the Length picture shows the number: its sunken window, in the picture's pixels.
    static QRectF lengthWindow(QSizeF picture);

    // The picture's lettering as painted: its caption, in the room the face leaves for it.
    std::vector<PaintedText> paintedTexts(const QFont* assumed = nullptr) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The face (the picture less its margin) and the chip of the sample letter, if any.
    QRectF faceRect() const;
    QRectF sampleChip(const QRectF& face) const;
    PaintedText caption(const QRectF& face) const;
    void paintTitle(QPainter& p);
    void paintLengthPlate(QPainter& p, const QRectF& face);
    void paintSample(QPainter& p, const QRectF& box);

    HomeItem item_;
    PictureFamily family_;
    std::optional<CellFace> sample_; // the orientation pictures' sample letter
};

// The small buttons either side of the Length picture, with an arrow pointing the way the
// number goes.
class ArrowButton : public HoverButton {
    Q_OBJECT
  public:
    enum class Direction { Left, Right };
    ArrowButton(Direction direction, QWidget* parent = nullptr);
    Direction direction() const { return direction_; }
    QSize sizeHint() const override { return QSize(41, 33); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Direction direction_;
};

} // namespace lexora
