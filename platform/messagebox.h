#pragma once

#include "rules/messages.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace lexora {

// The game's messages as modal message boxes: an OK button, the information icon for flag 64,
// the message's own title or the application's.
class QtMessageBox : public MessageSink {
  public:
    // parent: the window the box is modal to, asked for each time (the front screen changes).
    explicit QtMessageBox(std::function<QWidget*()> parent = {}) : parent_(std::move(parent)) {}
    void show(const Message& message) override;

  private:
    std::function<QWidget*()> parent_;
};

} // namespace lexora
