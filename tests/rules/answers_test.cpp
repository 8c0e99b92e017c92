// The answer generators under scripted draws, the word draw, clue patterns, moves and steps.
#include "rules/answers.h"
#include "rules/failure.h"
#include "rules/messages.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace lexora;

namespace {

using lexora::testing::RecordingSink;

ScriptedRandom draws(std::initializer_list<float> r) {
    return ScriptedRandom(r);
}

TEST(NumberAnswer, ShortLengthsUseOneProduct) {
    struct Case {
        int length;
        std::vector<float> draws;
        std::string expected;
    };
    const Case cases[] = {
        // Int(999 x 0.5 + 1) = 500
        {3, {0.5f}, "500"},
        // The smallest draw gives 1, too short: drawn again.
        {3, {0.0f, 0.0999f}, "100"},
        // Int(99999999999999 x 0.75 + 1): 0.75 is exact, so is the product.
        {14, {0.75f}, "75000000000000"},
    };
    for (const Case& c : cases) {
        ScriptedRandom r;
        for (float d : c.draws)
            r.push(d);
        EXPECT_EQ(drawNumberAnswer(c.length, r), c.expected) << c.length;
        EXPECT_EQ(r.pending(), 0u);
    }
}

TEST(NumberAnswer, LongLengthsJoinPartsAndCut) {
    // Parts: 10^15-1 then 10^9-1 (15..18), 10^11-1 (19), 10^13-1 (20), 10^13-1 twice (21..26).
    auto r = draws({0.5f, 0.5f});
    EXPECT_EQ(drawNumberAnswer(15, r), "500000000000000");
    r = draws({0.5f, 0.25f});
    EXPECT_EQ(drawNumberAnswer(16, r), "5000000000000002");
    r = draws({0.5f, 0.25f});
    EXPECT_EQ(drawNumberAnswer(19, r), "5000000000000002500");
    r = draws({0.5f, 0.25f});
    EXPECT_EQ(drawNumberAnswer(20, r), "50000000000000025000");
    r = draws({0.5f, 0.25f, 0.75f});
    EXPECT_EQ(drawNumberAnswer(21, r), "500000000000000250000");
    r = draws({0.5f, 0.25f, 0.75f});
    EXPECT_EQ(drawNumberAnswer(26, r), "50000000000000025000000000");
    // A first part too short to fill 16 digits with the second: all parts drawn again.
    r = draws({0.0f, 0.0f, 0.5f, 0.5f});
    EXPECT_EQ(drawNumberAnswer(16, r), "5000000000000005");
}

TEST(NumberAnswer, LowDigitsFollowTheTwentyFourBitDraw) {
    // 0.123456789 rounds to the float 0.12345679104328155517578125; the product is formed
    // in double precision, so the low digits come from that float, not from the decimal.
    auto r = draws({0.123456789f});
    EXPECT_EQ(drawNumberAnswer(14, r), "12345679104329"); // Int(N x r + 1)
}

TEST(NumberAnswer, ThreeDigitsAlwaysHundredToNineHundredNinetyNine) {
    SeededRandom r(7);
    for (int i = 0; i < 2000; ++i) {
        const int v = std::stoi(drawNumberAnswer(3, r));
        ASSERT_GE(v, 100);
        ASSERT_LE(v, 999);
    }
}

TEST(NumberAnswer, LengthOutsideTheTablesIsAFailure) {
    auto r = draws({0.5f});
    EXPECT_THROW(drawNumberAnswer(27, r), RuleFailure);
    EXPECT_THROW(drawNumberAnswer(2, r), RuleFailure);
}

TEST(AlphabetAnswer, ThirtyDrawsFirstMaxLengthKept) {
    ScriptedRandom r;
    for (int i = 0; i < 30; ++i)
        r.push(static_cast<float>(i % 26) / 26.0f + 0.001f);
    EXPECT_EQ(drawAlphabetAnswer(5, r), "ABCDE");
    EXPECT_EQ(r.pending(), 0u); // all 30 letters are drawn whatever the length
}

TEST(ExtremeAnswer, LetterThenCoinThenDigit) {
    ScriptedRandom r;
    // letter Z (0.99), coin 1 (0.2): Z; letter A (0), coin 2 (0.7), digit Int(9 x 0) + 1 = 1.
    for (int i = 0; i < 15; ++i) {
        r.push(0.99f);
        r.push(0.2f);
        r.push(0.0f);
        r.push(0.7f);
        r.push(0.0f);
    }
    EXPECT_EQ(drawExtremeAnswer(6, r), "Z1Z1Z1");
    EXPECT_EQ(r.pending(), 0u);
}

TEST(SuperPlus, StepsTwoToFourWithTwoTwiceAsLikely) {
    std::map<int, int> seen;
    for (float d : {0.0f, 0.24f, 0.25f, 0.49f, 0.5f, 0.74f, 0.75f, 0.99f}) {
        auto r = draws({d});
        ++seen[drawSuperPlusStep(r)];
    }
    EXPECT_EQ(seen, (std::map<int, int>{{2, 4}, {3, 2}, {4, 2}}));
}

TEST(WordAnswer, DrawsUntilTheLengthFits) {
    WordList list;
    for (const char* w : {"AB", "GAMES", "TOOLONGWORD"})
        list.addField(w);
    RecordingSink sink;
    auto r = draws({0.0f, 0.9f, 0.5f});
    EXPECT_EQ(drawWordAnswer(list, 4, 6, false, 26, r, sink), "GAMES");
    r = draws({0.5f});
    EXPECT_EQ(drawWordAnswer(list, 4, 6, true, 26, r, sink), "SEMAG");
    EXPECT_TRUE(sink.shown.empty());
}

TEST(WordAnswer, MinAboveMaxAcceptsTheFirstCandidate) {
    WordList list;
    list.addField("AB");
    RecordingSink sink;
    auto r = draws({0.0f});
    EXPECT_EQ(drawWordAnswer(list, 9, 5, false, 26, r, sink), "AB");
}

TEST(WordAnswer, EntriesThatCannotBeTypedAreRejected) {
    WordList list;
    for (const char* w : {"DON'T", "CAFE1", "HELLO"})
        list.addField(w);
    RecordingSink sink;
    auto r = draws({0.0f, 0.4f, 0.9f});
    EXPECT_EQ(drawWordAnswer(list, 5, 5, false, 26, r, sink), "HELLO");
}

TEST(WordAnswer, TenThousandRejectionsKeepTheLastCandidate) {
    WordList list;
    list.addField("AB");
    list.addField("CD");
    RecordingSink sink;
    ScriptedRandom r;
    for (int i = 0; i < 9999; ++i)
        r.push(0.0f);
    r.push(0.75f);
    EXPECT_EQ(drawWordAnswer(list, 5, 9, true, 26, r, sink), "CD"); // not reversed
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0], msg::ChangeWordLength);
    EXPECT_EQ(sink.shown[0].title, std::optional<std::string>("Try again "));
}

// After 10000 rejected draws the last candidate is kept only if it can be an answer at all:
// one longer than the answer row, or holding anything but A-Z, fails the draw instead.
TEST(WordAnswer, KeptCandidateThatCannotBeAnAnswerIsAFailure) {
    const struct {
        const char* name;
        std::string entry;
        int longest;
    } cases[] = {
        {"longer than the horizontal answer row", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", 26},
        {"longer than the vertical answer column", "ABCDEFGHIJKLMNOPQ", 16},
        {"not A-Z", "CAF\xc3\xa9", 26},
        {"a binary field", std::string("\x01\x02\x03\x04", 4), 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WordList list;
        list.addField(c.entry);
        RecordingSink sink;
        ScriptedRandom r;
        for (int i = 0; i < 10000; ++i)
            r.push(0.0f);
        EXPECT_THROW(drawWordAnswer(list, 3, 5, false, c.longest, r, sink), RuleFailure);
        EXPECT_EQ(sink.shown, std::vector<Message>{msg::ChangeWordLength});
        // Min above max accepts the first candidate that can be an answer, and only such one.
        r = ScriptedRandom();
        for (int i = 0; i < 10000; ++i)
            r.push(0.0f);
        EXPECT_THROW(drawWordAnswer(list, 9, 5, false, c.longest, r, sink), RuleFailure);
    }
    // At the row's length it is an answer of the wrong length, kept as it is.
    WordList list;
    list.addField("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    RecordingSink sink;
    ScriptedRandom r;
    for (int i = 0; i < 10000; ++i)
        r.push(0.0f);
    EXPECT_EQ(drawWordAnswer(list, 3, 5, false, 26, r, sink), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(sink.shown, std::vector<Message>{msg::ChangeWordLength});
}

TEST(WordAnswer, EmptyListIsAFailure) {
    WordList list;
    RecordingSink sink;
    auto r = draws({0.0f});
    EXPECT_THROW(drawWordAnswer(list, 3, 5, false, 26, r, sink), RuleFailure);
}

TEST(Moves, RotateAndStep) {
    EXPECT_EQ(movedRight("ABCDE"), "EABCD");
    EXPECT_EQ(movedLeft("ABCDE"), "BCDEA");
    EXPECT_EQ(incremented(movedLeft("ABC"), 1), "CDB");
    EXPECT_EQ(incremented("AZ9", 1), "BA1");
    EXPECT_EQ(incremented("Z09", 3), "C33");
    EXPECT_EQ(incremented("1090", 1), "2111");
    EXPECT_EQ(incremented("Z", 4), "D");
    // A character that is neither a letter nor a digit stays: the answer keeps its length.
    EXPECT_EQ(incremented("A-B'", 1), "B-C'");
}

TEST(Letters, IndexAndBack) {
    EXPECT_EQ(letterFromIndex(1), "A");
    EXPECT_EQ(letterFromIndex(26), "Z");
    EXPECT_EQ(letterFromIndex(27, "Q"), "Q");
    EXPECT_EQ(letterFromIndex(0, "Q"), "Q");
    EXPECT_EQ(indexFromLetter('A'), 1);
    EXPECT_EQ(indexFromLetter('Z'), 26);
    EXPECT_EQ(indexFromLetter('5'), 0);
}

TEST(Clues, PatternsByLengthAndDraw) {
    const auto positions = [](int n, int k) {
        const auto s = clueTable(n, k);
        return std::vector<int>(s.begin(), s.end());
    };
    EXPECT_EQ(positions(3, 2), std::vector<int>({3}));
    EXPECT_EQ(positions(5, 1), std::vector<int>({1, 4}));
    EXPECT_EQ(positions(7, 3), std::vector<int>({1, 2, 7}));
    EXPECT_EQ(positions(9, 2), std::vector<int>({1, 3, 9}));
    EXPECT_TRUE(positions(10, 1).empty());
    EXPECT_TRUE(positions(2, 1).empty());
    // Every pattern of n = 5 has two clues; of n = 6..9 three, all inside the line.
    for (int n = 3; n <= 9; ++n)
        for (int k = 1; k <= 5; ++k) {
            const auto p = positions(n, k);
            EXPECT_EQ(static_cast<int>(p.size()), n <= 4 ? 1 : n == 5 ? 2 : 3);
            for (int q : p)
                EXPECT_TRUE(q >= 1 && q <= n);
        }
    auto r = draws({0.0f, 0.99f});
    EXPECT_EQ(drawCluePattern(r), 1);
    EXPECT_EQ(drawCluePattern(r), 5);
}

} // namespace
