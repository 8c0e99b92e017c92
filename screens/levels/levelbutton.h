#pragma once

#include <QAbstractButton>

namespace lexora {

// A level's picture: a blue plate reading "Level" with the level's number on a round gold
// badge, painted by our own code at whatever size the window gives it (150 x 35 pixels at
// design scale).
class LevelButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit LevelButton(int level, QWidget* parent = nullptr);

    int level() const { return level_; }
    QSize sizeHint() const override { return {150, 35}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    int level_;
    bool hovered_ = false;
};

} // namespace lexora
