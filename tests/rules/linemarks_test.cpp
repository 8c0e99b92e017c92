// The marks worked out for a line away from any board, and what a game's modes make of them.
#include "rules/constraints.h"
#include "rules/failure.h"
#include "rules/linegame.h"
#include "rules/linemarks.h"
#include "tests/support/linegamefixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace lexora;

namespace {

// Maps each mark to one letter: G for Correct, R for Elsewhere and g for any other mark, so a
// whole line compares as a string such as "GgRgg".
std::string letters(const std::vector<Mark>& marks) {
    std::string s;
    for (Mark m : marks)
        s += m == Mark::Correct ? 'G' : m == Mark::Elsewhere ? 'R' : 'g';
    return s;
}

// Over many random games on both boards, with and without clue letters, the marks of every line
// are exactly those the board's own check gives, repeated letters above all (a small alphabet
// makes them common).
TEST(LineMarks, AgreeWithTheBoardsCheckOnRandomLines) {
    // A fixed seed makes every run draw the same games, so a failing answer and line can be
    // reproduced.
    std::mt19937 rng(2024);
    int compared = 0;
    for (int game = 0; game < 3000; ++game) {
        const auto kind = game % 3 == 0 ? LineGame::Kind::Vertical : LineGame::Kind::Horizontal;
        lexora::testing::LineGameFixture f(kind);
        // Line length n runs from 3 to 8.
        const int n = 3 + static_cast<int>(rng() % 6);
        // Odd games draw from only three letters, so repeated letters turn up in most lines.
        const std::string alphabet = game % 2 ? "ABC" : "ABCDE";
        const auto pick = [&] {
            std::string s;
            for (int i = 0; i < n; ++i)
                s += alphabet[rng() % alphabet.size()];
            return s;
        };
        const std::string answer = pick();
        f.own(answer);
        // Only games where game % 4 == 1 turn clues on; the pushed value lies between 0 and 0.99
        // in steps of 0.01.
        const bool clues = game % 4 == 1;
        if (clues) {
            f.o().allBlank = false;
            f.random.push(static_cast<float>(rng() % 100) / 100.0f);
        }
        ASSERT_EQ(f.game.start(), LineGame::StartResult::Started);
        // Bit p of given is set when place p of the first line already holds a letter after start,
        // i.e. a clue placed by the game.
        std::uint32_t given = 0;
        for (int p = 0; p < n; ++p)
            if (!f.cell(f.game.geometry().lineStart(0) + p).letter.empty()) given |= 1u << p;
        // At most four lines per game, and fewer once the game has ended.
        for (int line = 0; line < 4 && f.game.gameEnd().ending == Ending::None; ++line) {
            std::string typed;
            const std::string word = pick();
            // On the first line, clue places are skipped because they are already filled; only the
            // free places are typed, yet f.line reads the whole line back with its clues.
            for (int p = 0; p < n; ++p)
                if (!((line == 0 ? given : 0u) >> p & 1u))
                    typed += word[static_cast<std::size_t>(p)];
            f.type(typed);
            const std::string shown = f.line(line, n);
            // The clue mask applies to the first line only, matching how given was built.
            const auto expected = markLine(answer, shown, line == 0 ? given : 0u);
            ASSERT_EQ(f.colours(line, n), letters(expected))
                << "answer " << answer << " line " << shown << " clues " << given;
            ++compared;
        }
    }
    // Games can end early, so this checks that enough lines were actually compared for the test to
    // mean something.
    EXPECT_GT(compared, 5000);
}

TEST(LineMarks, RepeatedLettersAsTheGameMarksThem) {
    struct Case {
        const char* answer;
        const char* line;
        const char* marks;
    };
    for (const Case c : {Case{"AABB", "BBAB", "gRRG"}, Case{"AXB", "BBB", "ggG"},
                         Case{"CYNIC", "CECUM", "GgRgg"}, Case{"EAGLE", "SERVE", "gRggG"},
                         Case{"IRONY", "LIMIT", "gRggg"}, Case{"RADIO", "LIMIT", "gggGg"}})
        EXPECT_EQ(letters(markLine(c.answer, c.line)), c.marks) << c.answer << " " << c.line;
    // A clue letter already counts as found when the first pass reaches an earlier place.
    EXPECT_EQ(letters(markLine("ABCDE", "ACCBE", 0b101)), "GgGRG");
    // An answer and a line of different lengths are refused with RuleFailure.
    EXPECT_THROW(markLine("ABC", "AB"), RuleFailure);
}

TEST(LineMarks, CodesTellEveryMarkingApart) {
    // The code reads the marks as a base-3 number with the first place lowest: grey 0, elsewhere
    // 1, correct 2, so five correct marks give 2 × (1 + 3 + 9 + 27 + 81) = 242.
    EXPECT_EQ(markCode(markLine("ABCDE", "ABCDE")), 242u); // all correct: 3^5 - 1
    EXPECT_EQ(markCode(markLine("ABCDE", "FGHIJ")), 0u);
    EXPECT_EQ(markCode(markLine("ABCDE", "BXXXX")), 1u); // elsewhere in the first place
    EXPECT_EQ(markCode(markLine("ABCDE", "XBXXX")), 6u); // correct in the second place
    // ABXEA against ABCDE gives A and B green, X grey, E red and the final A grey because the
    // answer's only A is used up; the counts are green, red and grey, in that order.
    const UfoCounts c = countsOf(markLine("ABCDE", "ABXEA"));
    EXPECT_EQ(c, (UfoCounts{2, 1, 2}));
}

// Builds a checked line with no clue letters; ufo marks it as a line known only by its counts.
CheckedLine line(const char* answer, const char* letters, bool ufo = false) {
    return checkedLine(answer, letters, 0, ufo);
}

// Hard sets only the first field of GameModes, Strict only the second.
constexpr GameModes Hard{true, false};
constexpr GameModes Strict{false, true};

TEST(Modes, FixturesOfTheHardAndStrictRules) {
    struct Case {
        const char* answer;
        const char* first;
        const char* next;
        GameModes modes;
        const char* sentence; // empty: accepted
    };
    for (const Case c : {
             Case{"CYNIC", "CECUM", "CANDY", Hard, "The line must contain two Cs"},
             Case{"CYNIC", "CECUM", "CYNIC", Hard, ""},
             Case{"CYNIC", "CECUM", "MCCOY", Hard, "The 1st letter must be C"},
             Case{"EAGLE", "SERVE", "BLADE", Hard, "The line must contain two Es"},
             Case{"EAGLE", "SERVE", "THEME", Hard, ""},
             Case{"EAGLE", "SERVE", "EERIE", Hard, ""},
             Case{"EAGLE", "SERVE", "EERIE", Strict, "The line cannot contain R"},
             Case{"EAGLE", "SERVE", "EEKTE", Strict, "E cannot be 2nd"},
             Case{"EAGLE", "SERVE", "THEME", Strict, ""},
             Case{"EAGLE", "SERVE", "EAGLE", GameModes{true, true}, ""},
             Case{"EAGLE", "SERVE", "EASEL", Strict, "The 5th letter must be E"},
             Case{"IRONY", "LIMIT", "RADIO", Strict, "I cannot be 4th"},
             Case{"IRONY", "LIMIT", "IRIDO", Strict, "The line can contain only one I"},
             Case{"IRONY", "LIMIT", "IRONY", Strict, ""},
             Case{"IRONY", "LIMIT", "RADON", Strict, "The line must contain I"},
             Case{"IRONY", "LIMIT", "IRKED", Hard, ""},
             Case{"IRONY", "LIMIT", "OPTIC", Strict, "The line cannot contain T"},
             // Lines are free in a mode too: only the marks count, not the list.
             Case{"IRONY", "LIMIT", "QIQQQ", Strict, "I cannot be 2nd"},
         }) {
        // refusal gives a sentence when the next line breaks a rule and nothing when it is
        // accepted; value_or("") turns acceptance into the empty string the cases expect.
        const auto why = refusal({line(c.answer, c.first)}, c.next, c.modes);
        EXPECT_EQ(why.value_or(""), c.sentence) << c.answer << " " << c.first << " " << c.next;
    }
}

TEST(Modes, EveryEarlierLineHolds) {
    // Answer EAGLE: SERVE, then ALONG. Hard keeps both lines' findings.
    const std::vector<CheckedLine> lines{line("EAGLE", "SERVE"), line("EAGLE", "ALONG")};
    EXPECT_EQ(refusal(lines, "THEME", Hard).value_or(""), "The line must contain A");
    EXPECT_EQ(refusal(lines, "LAGER", Hard).value_or(""), "The 5th letter must be E");
    EXPECT_EQ(refusal(lines, "LANCE", Hard).value_or(""), "The line must contain two Es");
    EXPECT_FALSE(refusal(lines, "EAGLE", Hard));
    // With no earlier lines there is nothing to hold the line to, even with both modes on.
    EXPECT_FALSE(refusal({}, "ZZZZZ", GameModes{true, true}));
    // With neither mode on, any line is accepted.
    EXPECT_FALSE(refusal(lines, "ZZZZZ", GameModes{}));
}

TEST(Modes, UfoLinesHoldOnlyByTheirCounts) {
    // Hard, in a UFO game, has no marks to hold the player to; Strict has the counts.
    const std::vector<CheckedLine> ufo{line("ABCDE", "ABXEA", true)};
    EXPECT_FALSE(refusal(ufo, "QQQQQ", Hard));
    // QQQQQ shares no letter with ABXEA, so every place would be grey.
    EXPECT_EQ(refusal(ufo, "QQQQQ", Strict).value_or(""),
              "The line contradicts the counts of ABXEA: it would give 0 green, 0 red and 5 "
              "grey, not 2 green, 1 red and 2 grey");
    EXPECT_FALSE(refusal(ufo, "ABEQQ", Strict)) << "ABEQQ gives ABXEA 2 green, 1 red, 2 grey";
}

TEST(Modes, Ordinals) {
    EXPECT_EQ(ordinal(1), "1st");
    EXPECT_EQ(ordinal(2), "2nd");
    EXPECT_EQ(ordinal(3), "3rd");
    EXPECT_EQ(ordinal(4), "4th");
    // 11 and 12 take "th" even though they end in 1 and 2, while 22 takes "nd".
    EXPECT_EQ(ordinal(11), "11th");
    EXPECT_EQ(ordinal(12), "12th");
    EXPECT_EQ(ordinal(22), "22nd");
}

} // namespace
