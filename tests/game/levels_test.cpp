// Every level's recipe reaches the options its entry in the list promises, on both displays.
#include "game/levels.h"
#include "game/session.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using namespace lexora;

namespace {

// What an entry's text promises, read from the text alone.
struct Promise {
    bool words = false, reverse = false, numbers = false, alphabet = false, extreme = false;
    bool vertical = false, ufo = false, moveLeft = false, moveRight = false;
    bool plus = false, superPlus = false;
    int maxLength = 0;
};

bool has(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

Promise promiseOf(const std::string& entry, int maxLimit) {
    Promise p;
    p.reverse = has(entry, "Reverse Words");
    // The match is a plain substring test, so a Reverse Words entry also sets words; the test then
    // expects the Words and Reverse options both checked.
    p.words = has(entry, "Words");
    p.numbers = has(entry, "Numbers");
    p.alphabet = has(entry, "Alphabet");
    p.extreme = has(entry, "Extreme");
    p.vertical = has(entry, "Vertical");
    p.ufo = has(entry, "UFO");
    // Vertical entries name the moves Up and Down, so either spelling counts as the same option.
    p.moveLeft = has(entry, "Move Left") || has(entry, "Move Up");
    p.moveRight = has(entry, "Move Right") || has(entry, "Move Down");
    p.superPlus = has(entry, "Super Plus");
    // Super Plus contains Plus, so plus has to be cleared when superPlus was found, or a Super
    // Plus entry would promise both.
    p.plus = has(entry, "Plus") && !p.superPlus;
    // "N digits", "3 to N digits" or "20/26 digits" (the display's column limit); the first
    // levels, which name no length, play the shortest words.
    p.maxLength = 3;
    std::smatch m;
    // The slash form must be tried first, because the plain pattern would also match inside it.
    // For example, "20/26 digits" would yield 26 on the 20-column display; the slash branch uses
    // maxLimit instead and gives 20.
    if (std::regex_search(entry, m, std::regex(R"((\d+)/(\d+) digits)")))
        p.maxLength = maxLimit;
    else if (std::regex_search(entry, m, std::regex(R"((\d+) digits)")))
        p.maxLength = std::stoi(m[1]);
    return p;
}

void expectReached(int number, int maxLimit, Family family) {
    lexora::testing::RecordingSink sink;
    // Each level gets its own session, so no option left by an earlier level can satisfy this
    // one's checks.
    GameSession session(sink, maxLimit, 1);
    OptionsPanel& panel = session.panel();
    session.screens().setHorizontalShown(false);
    session.setFamily(family);
    // The UFO box is set to match the family first, so each recipe starts from the UFO state its
    // family plays with.
    panel.runOptionCommand(family == Family::Ufo ? OptionCommand::UfoOn : OptionCommand::UfoOff);
    // Levels are numbered from 1 and the list from 0, so level 1 is element 0.
    const std::string entry(levelsOfFamily(family)[static_cast<std::size_t>(number - 1)].entry);
    const Screen to = session.playLevel(number);
    const GameOptions& atStart = panel.options();

    const Promise p = promiseOf(entry, maxLimit);
    // Every entry runs at both column limits, so each failure message names the entry and the
    // limit it ran at.
    const std::string where = entry + " at " + std::to_string(maxLimit) + " columns";
    // The game has started on the board the entry names.
    EXPECT_EQ(to, p.vertical ? Screen::Vertical : Screen::Horizontal) << where;
    EXPECT_TRUE((p.vertical ? session.vertical() : session.horizontal()).started()) << where;
    EXPECT_EQ(atStart.words, p.words) << where;
    EXPECT_EQ(atStart.reverse, p.reverse) << where;
    EXPECT_EQ(atStart.numbers, p.numbers) << where;
    EXPECT_EQ(atStart.alphabet, p.alphabet) << where;
    EXPECT_EQ(atStart.extreme, p.extreme) << where;
    EXPECT_EQ(atStart.vertical, p.vertical) << where;
    EXPECT_EQ(atStart.ufo, p.ufo) << where;
    EXPECT_EQ(atStart.moveLeft, p.moveLeft) << where;
    EXPECT_EQ(atStart.moveRight, p.moveRight) << where;
    EXPECT_EQ(atStart.plus, p.plus) << where;
    EXPECT_EQ(atStart.superPlus, p.superPlus) << where;
    EXPECT_EQ(atStart.maxLength, p.maxLength) << where;
}

TEST(Levels, EveryRecipeReachesWhatItsEntryPromises) {
    for (const int maxLimit : {26, 20}) {
        for (const Family family : {Family::Normal, Family::Ufo})
            for (std::size_t i = 0; i < levelsOfFamily(family).size(); ++i)
                expectReached(static_cast<int>(i) + 1, maxLimit, family);
    }
}

TEST(Levels, ALevelTheFamilyLacksDoesNothing) {
    lexora::testing::RecordingSink sink;
    GameSession session(sink, 26, 1);
    session.setFamily(Family::Ufo);
    // The test expects a number the Ufo family lacks, and 0, to change nothing: no screen is
    // returned and neither board starts.
    EXPECT_EQ(session.playLevel(11), Screen::Same);
    EXPECT_EQ(session.playLevel(0), Screen::Same);
    EXPECT_FALSE(session.horizontal().started());
    EXPECT_FALSE(session.vertical().started());
}

} // namespace
