#pragma once

#include "screens/widgets/hoverbutton.h"

namespace lexora {

// A level's picture: a blue plate reading "Level" with the level's number on a round gold
// badge, painted by our own code at whatever size the window gives it (150 x 35 pixels at
// design scale).
class LevelButton : public HoverButton {
    Q_OBJECT
  public:
    explicit LevelButton(int level, QWidget* parent = nullptr);

    int level() const { return level_; }
    QSize sizeHint() const override { return {150, 35}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int level_;
};

} // namespace lexora
