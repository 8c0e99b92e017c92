// The options panel's sample line on the idle horizontal board: a checked line of the chosen
// kind over its answer, with the marks a check gives them.
#include "optionspanel.h"

#include "rules/geometry.h"

namespace lexora {

namespace {

struct Sample {
    const char* line;   // cells 5..8
    const char* answer; // cells 291..294
};
// Each sample is a checked line against its answer: absent, correct, elsewhere, elsewhere.
constexpr std::array<Sample, 4> Samples = {{
    {"DUET", "CUTE"}, // Words
    {"1592", "3529"}, // Numbers
    {"HLCS", "JLSC"}, // Alphabet
    {"U3T6", "G36T"}, // Extreme
}};
constexpr int SampleLine = 5;
constexpr int SampleAnswer = 291;

} // namespace

void OptionsPanel::writeSampleLetters(SampleKind kind) {
    const Sample& s = Samples[static_cast<std::size_t>(kind)];
    for (int i = 0; i < 4; ++i) {
        board_.at(SampleLine + i).letter = std::string(1, s.line[i]);
        board_.at(SampleAnswer + i).letter = std::string(1, s.answer[i]);
    }
}

void OptionsPanel::writeSampleMarks() {
    constexpr std::array<Mark, 4> lineMarks = {Mark::Absent, Mark::Correct, Mark::Elsewhere,
                                               Mark::Elsewhere};
    for (int i = 0; i < 4; ++i) {
        board_.at(SampleLine + i).mark = lineMarks[static_cast<std::size_t>(i)];
        board_.at(SampleAnswer + i).mark = Mark::Correct;
    }
}

void OptionsPanel::showSampleCells() {
    for (int i = 0; i < 4; ++i) {
        board_.at(SampleLine + i).visible = true;
        board_.at(SampleAnswer + i).visible = true;
    }
}

void OptionsPanel::showKindSample(SampleKind kind) {
    if (!showing(ScreenItem::Legend)) {
        // A game is on the board: its cells go, the sample has no place there.
        board_.hideAll(HorizontalLastCell);
        return;
    }
    writeSampleLetters(kind);
}

void OptionsPanel::writeKindSampleWithMarks() {
    if (options_.words)
        writeSampleLetters(SampleKind::Words);
    else if (options_.numbers)
        writeSampleLetters(SampleKind::Numbers);
    else if (options_.alphabet)
        writeSampleLetters(SampleKind::Alphabet);
    else if (options_.extreme)
        writeSampleLetters(SampleKind::Extreme);
    writeSampleMarks();
}

void OptionsPanel::showIntroSample() {
    show(Control::Words, true);
    show(Control::Numbers, true);
    show(Control::Alphabet, true);
    for (const ScreenItem item : {ScreenItem::Legend, ScreenItem::ScoreKeyHelp,
                                  ScreenItem::AnswerHelp, ScreenItem::PracticeHelp})
        show(item, true);
    showSampleCells();
    // DUET checked against CUTE teaches the marks: D absent, U in place, E and T elsewhere.
    writeSampleLetters(SampleKind::Words);
    writeSampleMarks();
}

} // namespace lexora
