#pragma once

#include "screens/widgets/hoverbutton.h"

namespace lexora {

// A push button with a small picture beside its caption, painted entirely by our own code:
// the raised light-grey face of the game's buttons, its caption in bold, and a picture that
// says what the button does. Everything is drawn relative to the button's height, so it keeps
// its proportions at every scale the window gives it.
class PictureButton : public HoverButton {
    Q_OBJECT
  public:
    enum class Picture {
        Exit, // a door with an arrow leaving through it
        Play, // a play triangle: Start and New
        Home, // a house
    };
    Q_ENUM(Picture)

    PictureButton(Picture picture, const QString& caption, QWidget* parent = nullptr);

    Picture picture() const { return picture_; }
    void setPicture(Picture picture);

    // The button's face colour (0xC0C0C0 in the layouts).
    void setFaceColour(const QColor& colour);
    QColor faceColour() const { return face_; }

    QSize sizeHint() const override;

    // The picture alone in a square, as the button paints it; also used by tests and by
    // screens that want the same symbol elsewhere.
    static void paintPicture(QPainter& painter, Picture picture, const QRectF& box);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Picture picture_;
    QColor face_;
};

} // namespace lexora
