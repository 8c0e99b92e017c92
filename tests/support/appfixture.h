#pragma once

#include "app/application.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/recordingsink.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace lexora::testing {

// The whole program, started as main() starts it: the built word list, a recorded display of
// 1280 x 1024, every message kept instead of shown, draws seeded with `seed`.
struct AppFixture {
    explicit AppFixture(std::uint64_t seed = 5, DisplayMode mode = {1280, 1024, 32},
                        const QString& wordFile = QStringLiteral(LEXORA_WORDS_DIC))
        : display(mode) {
        Application::Options options;
        options.seed = seed;
        options.wordFile = wordFile;
        options.display = &display;
        app = std::make_unique<Application>(options, &sink);
    }

    RecordingSink sink;
    RecordingDisplay display;
    std::unique_ptr<Application> app;
};

} // namespace lexora::testing
