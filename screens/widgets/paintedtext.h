#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

namespace lexora {

// A text a widget paints itself: the words, the type they are set in, and the box (in the
// widget's own pixels) they must stay inside. A widget that draws its own lettering lists them
// here from the same computation its paint uses, so that a layout check can measure exactly
// what the player sees.
struct PaintedText {
    QString text;
    QFont font;
    QRectF box;
};

class PaintsText {
  public:
    // The texts as painted with the widget's own font, or as they would be with `assumed`
    // (a layout trying sizes on); a widget that chooses its own type may ignore it.
    virtual std::vector<PaintedText> paintedTexts(const QFont* assumed = nullptr) const = 0;

  protected:
    ~PaintsText() = default;
};

} // namespace lexora
