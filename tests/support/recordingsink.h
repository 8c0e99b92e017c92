#pragma once

#include "rules/messages.h"

#include <vector>

namespace lexora::testing {

// Keeps every message the game shows, in order, instead of opening a message box.
struct RecordingSink : MessageSink {
    void show(const Message& m) override { shown.push_back(m); }
    std::vector<Message> shown;
};

} // namespace lexora::testing
