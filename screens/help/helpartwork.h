#pragma once

#include "helppages.h"

#include "screens/widgets/paintedtext.h"

#include <QWidget>

namespace lexora {

class TwipTransform;

// The page's drawing around the cells, in two layers: under the cells the title strips and
// the boards' frames and grid lines; over them the notes' frames, the joins and the arrows, so
// that a line crossing a cell stays whole. Both cover the whole design and let clicks through.
class HelpArtwork : public QWidget, public PaintsText {
  public:
    enum class Layer { Under, Over };
    HelpArtwork(const HelpPage& page, Layer layer, QWidget* parent);

    // The help pages' design, in twips.
    static constexpr int DesignWidth = 15360;
    static constexpr int DesignHeight = 11040;
    // Title strips: four, 720 twips apart, from this left edge.
    static constexpr int TitleLeft = 360;
    static constexpr std::array<int, 4> TitleTops = {120, 840, 1560, 2280};
    static constexpr int TitleHeight = 615;
    // Before a title's text, where the strip has room for it.
    static constexpr int TitleInset = 120;

    // The title lines as painted (only the Under layer has them).
    std::vector<PaintedText> paintedTexts(const QFont* assumed = nullptr) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintUnder(QPainter& p, qreal hairline);
    void paintTitles(QPainter& p, const TwipTransform& t);
    // Title i's type and the part of its strip the text is set in, in this widget's pixels.
    PaintedText title(std::size_t i, const TwipTransform& t) const;
    void paintOver(QPainter& p, qreal hairline);

    const HelpPage& page_;
    Layer layer_;
};

} // namespace lexora
