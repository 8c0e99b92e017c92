#include "levels.h"

#include <algorithm>

namespace lexora {

namespace {

// The steps by the names the tables read best with.
constexpr LevelStep Words = LevelStep::command(OptionCommand::SelectWords);
constexpr LevelStep ReverseWords = LevelStep::command(OptionCommand::SelectReverseWords);
constexpr LevelStep Numbers = LevelStep::command(OptionCommand::SelectNumbers);
constexpr LevelStep Alphabet = LevelStep::command(OptionCommand::SelectAlphabet);
constexpr LevelStep Extreme = LevelStep::command(OptionCommand::SelectExtreme);
constexpr LevelStep VerticalOn = LevelStep::command(OptionCommand::VerticalOn);
constexpr LevelStep UfoOn = LevelStep::command(OptionCommand::UfoOn);
// On the vertical board these two are captioned Move Down and Move Up.
constexpr LevelStep MoveRight = LevelStep::command(OptionCommand::MoveRightOn);
constexpr LevelStep MoveLeft = LevelStep::command(OptionCommand::MoveLeftOn);
constexpr LevelStep Plus = LevelStep::command(OptionCommand::PlusOn);
constexpr LevelStep SuperPlus = LevelStep::command(OptionCommand::SuperPlusOn);
constexpr LevelStep MaxBound = LevelStep::maxBound();
constexpr LevelStep maxLength(int v) {
    return LevelStep::maxLength(v);
}

// The order of the steps matters. Where Vertical comes before the length, the length is set
// under the vertical board's bound; where it comes after, the length set first is cut down by
// the bound when Vertical goes on. A level names only the options it needs: every other option
// keeps the value it had.
// clang-format off
const std::vector<Level> Normal = {
    {"1. Words         - Play this mode to know the game.", false, {Words, maxLength(3)}},
    {"2. Reverse Words - Play this mode to know the game.", true, {ReverseWords, maxLength(3)}},
    {"3. Numbers  -  5 digits", false, {Numbers, maxLength(5)}},
    {"4. Numbers  - 10 digits", false, {Numbers, maxLength(10)}},
    {"5. Numbers  - 20 digits", false, {Numbers, maxLength(20)}},
    {"6. Alphabet - 20/26 digits", false, {Alphabet, MaxBound}},
    {"7. Extreme  - 20/26 digits", true, {Extreme, MaxBound}},
    {"8. Numbers  - Move Left  - 10 digits", false, {Numbers, maxLength(10), MoveLeft}},
    {"9. Numbers  - Move Right - 10 digits", true, {Numbers, maxLength(10), MoveRight}},
    {"10. Vertical - Numbers - 10 digits", false, {Numbers, maxLength(10), VerticalOn}},
    {"11. Vertical - Numbers - Move Up   - 10 digits", false, {Numbers, maxLength(10), VerticalOn, MoveLeft}},
    {"12. Vertical - Numbers - Move Down - 10 digits", true, {Numbers, maxLength(10), VerticalOn, MoveRight}},
    {"13. Numbers  - Move Left  - 20 digits", false, {Numbers, maxLength(20), MoveLeft}},
    {"14. Numbers  - Move Right - 20 digits", true, {Numbers, maxLength(20), MoveRight}},
    {"15. Vertical - Alphabet - 16 digits", false, {Alphabet, VerticalOn, maxLength(16)}},
    {"16. Vertical - Extreme  - 16 digits", true, {Extreme, VerticalOn, maxLength(16)}},
    {"17. Plus - Numbers  - 10 digits", false, {Numbers, maxLength(10), Plus}},
    {"18. Plus - Numbers  - 20 digits", false, {Numbers, maxLength(20), Plus}},
    {"19. Plus - Alphabet - 20/26 digits", true, {Alphabet, MaxBound, Plus}},
    {"20. Plus - Vertical - Numbers  - 10 digits", true, {Numbers, VerticalOn, maxLength(10), Plus}},
    {"21. Super Plus - Numbers - 10 digits", false, {Numbers, maxLength(10), SuperPlus}},
    {"22. Super Plus - Numbers - 20 digits", true, {Numbers, maxLength(20), SuperPlus}},
    {"23. Plus - Numbers  - Move Left   - 10 digits", false, {Numbers, maxLength(10), MoveLeft, Plus}},
    {"24. Plus - Numbers  - Move Right  - 10 digits", true, {Numbers, maxLength(10), MoveRight, Plus}},
    {"25. Plus - Alphabet - Move Left   - 10 digits", false, {Alphabet, maxLength(10), MoveLeft, Plus}},
    {"26. Plus - Alphabet - Move Right  - 10 digits", true, {Alphabet, maxLength(10), MoveRight, Plus}},
    {"27. Plus - Vertical - Numbers - Move Up   - 10 digits", false, {Numbers, VerticalOn, maxLength(10), MoveLeft, Plus}},
    {"28. Plus - Vertical - Numbers - Move Down - 10 digits", true, {Numbers, VerticalOn, maxLength(10), MoveRight, Plus}},
    {"29. Super Plus - Numbers  - Move Left   - 10 digits", false, {Numbers, maxLength(10), MoveLeft, SuperPlus}},
    {"30. Super Plus - Numbers  - Move Right  - 10 digits", true, {Numbers, maxLength(10), MoveRight, SuperPlus}},
    {"31. Super Plus - Alphabet - Move Left   - 10 digits", false, {Alphabet, maxLength(10), MoveLeft, SuperPlus}},
    {"32. Super Plus - Alphabet - Move Right  - 10 digits", true, {Alphabet, maxLength(10), MoveRight, SuperPlus}},
    {"33. Super Plus - Vertical - Numbers - Move Up  - 10 digits", false, {Numbers, VerticalOn, maxLength(10), MoveLeft, SuperPlus}},
    {"34. Super Plus - Vertical - Numbers - Move Down - 10 digits", false, {Numbers, VerticalOn, maxLength(10), MoveRight, SuperPlus}},
};
// clang-format on

// The UFO family: UFO is on already (choosing the family turned it on); the recipes name it
// again so that a level never depends on how the player got here.
// clang-format off
const std::vector<Level> Ufo = {
    {"1. UFO - Words   -  3 digits", false, {Words, UfoOn, maxLength(3)}},
    {"2. UFO - Words   -  Vertical -  3 digits", true, {Words, VerticalOn, UfoOn, maxLength(3)}},
    {"3. UFO - Words   -  3 to 5 digits", false, {Words, UfoOn, maxLength(5)}},
    {"4. UFO - Words   -  Vertical -  3 to 5 digits", true, {Words, VerticalOn, UfoOn, maxLength(5)}},
    {"5. UFO - Numbers -  3 digits", false, {Numbers, UfoOn, maxLength(3)}},
    {"6. UFO - Numbers -  Vertical - 3 digits", true, {Numbers, VerticalOn, UfoOn, maxLength(3)}},
    {"7. UFO - Numbers -  4 digits", false, {Numbers, UfoOn, maxLength(4)}},
    {"8. UFO - Numbers -  Vertical - 4 digits", true, {Numbers, VerticalOn, UfoOn, maxLength(4)}},
    {"9. UFO - Numbers -  5 digits", false, {Numbers, UfoOn, maxLength(5)}},
    {"10. UFO - Numbers -  Vertical - 5 digits", false, {Numbers, VerticalOn, UfoOn, maxLength(5)}},
};
// clang-format on

} // namespace

const std::vector<Level>& normalLevels() {
    return Normal;
}
const std::vector<Level>& ufoLevels() {
    return Ufo;
}

const std::vector<Level>& levelsOfFamily(Family family) {
    return family == Family::Ufo ? Ufo : Normal;
}

std::string levelListText(const std::vector<Level>& levels, int blanksBeforeOneDigit) {
    std::string text;
    for (const Level& level : levels) {
        // The number runs up to the full stop; each further digit takes two blanks' room.
        const auto digits = static_cast<int>(level.entry.find('.'));
        text.append(static_cast<std::size_t>(std::max(0, blanksBeforeOneDigit - 2 * (digits - 1))),
                    ' ');
        text.append(level.entry);
        text.append("\r\n");
        if (level.endsGroup) text.append("\r\n");
    }
    return text;
}

std::string normalLevelListText() {
    return levelListText(Normal, 8);
}
std::string ufoLevelListText() {
    return levelListText(Ufo, 7);
}

void runLevelSteps(OptionsPanel& panel, std::span<const LevelStep> steps) {
    for (const LevelStep& step : steps) {
        switch (step.type) {
        case LevelStep::Type::Command:
            panel.runOptionCommand(step.value);
            break;
        case LevelStep::Type::MaxLength:
            panel.setValue(Control::MaxLength, std::min(step.value, panel.maxLengthMax()));
            break;
        case LevelStep::Type::MaxBound:
            // The bound as the kind, board and UFO leave it at this step.
            panel.setValue(Control::MaxLength, panel.maxLengthMax());
            break;
        }
    }
}

} // namespace lexora
