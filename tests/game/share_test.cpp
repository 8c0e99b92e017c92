// The shared result of a game: the id, the lines, the variants and one row of marks per line,
// never a letter of the answer or of a guess.
#include "game/daily.h"
#include "game/share.h"

#include "rules/wordlist.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace lexora;

namespace {

constexpr CheckMark C = CheckMark::Correct, E = CheckMark::Elsewhere, A = CheckMark::Absent;

SharedGame plainGame() {
    SharedGame g;
    g.identity.family = Family::Normal;
    g.identity.minLength = 5;
    g.identity.maxLength = 5;
    g.identity.answer = "CRANE";
    g.won = true;
    g.linesUsed = 3;
    g.linesAvailable = 11;
    g.lines = {{{A, E, A, A, C}}, {{C, A, E, E, C}}, {{C, C, C, C, C}}};
    return g;
}

// Joined by appending: GCC 12 warns falsely about strings joined with +.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view p : parts)
        out += p;
    return out;
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(Share, RowsFollowThePalette) {
    const SharedGame g = plainGame();
    const std::string id = encodeGameId(g.identity);
    EXPECT_EQ(shareText(g, ShareGlyphs::Classic),
              join({"Lexora ", id,
                    " 3/11\n⬜🟥⬜⬜🟩\n🟩⬜🟥🟥🟩\n🟩🟩🟩🟩🟩\n"}));
    EXPECT_EQ(shareText(g, ShareGlyphs::ColourBlind),
              join({"Lexora ", id,
                    " 3/11\n⬜🟧⬜⬜🟦\n🟦⬜🟧🟧🟦\n🟦🟦🟦🟦🟦\n"}));
    EXPECT_EQ(shareText(g, ShareGlyphs::HighContrast),
              join({"Lexora ", id,
                    " 3/11\n⬛🟧⬛⬛🟦\n🟦⬛🟧🟧🟦\n🟦🟦🟦🟦🟦\n"}));
    EXPECT_EQ(shareText(g, ShareGlyphs::Plain),
              join({"Lexora ", id, " 3/11\n.o..#\n#.oo#\n#####\n"}));
}

TEST(Share, ALostGameTheVariantsAndUfoCounts) {
    SharedGame g = plainGame();
    g.won = false;
    g.linesUsed = 11;
    g.linesAvailable = 12; // a line bought with a life token
    g.identity.ufo = true;
    g.identity.family = Family::Ufo;
    g.identity.board = BoardKind::Vertical;
    g.identity.move = AnswerMove::Left;
    g.identity.step = AnswerStep::SuperPlus;
    g.identity.increment = 3;
    g.lines = {{{}, 1, 2, 2}, {{}, 0, 0, 5}};
    EXPECT_EQ(
        shareText(g, ShareGlyphs::Classic),
        join({"Lexora ", encodeGameId(g.identity),
              " X/12 (UFO Words, Vertical, Move Up, Super Plus)\n🟩1 🟥2 ⬜2\n🟩0 🟥0 "
              "⬜5\n"}));
}

TEST(Share, TheDailyGameSaysItsDate) {
    SharedGame g = plainGame();
    g.dailyDate = "2026-12-13";
    EXPECT_EQ(firstLine(shareText(g, ShareGlyphs::Plain)),
              join({"Lexora daily 2026-12-13 ", encodeGameId(g.identity), " 3/11"}));
}

// Whatever the answer, the text shows none of it: a year of daily answers, each a real word.
TEST(Share, NoAnswerShowsThrough) {
    WordList words;
    ASSERT_EQ(loadWordFile(LEXORA_WORDS_DIC, words), WordFileStatus::Ok);
    for (long day = dayNumber({2026, 1, 1}); day < dayNumber({2027, 1, 1}); ++day) {
        const std::string date = formatCalendarDate(dateOfDayNumber(day));
        SharedGame g = plainGame();
        g.identity = *dailyGame(date, words).identity;
        const std::string text = shareText(g, ShareGlyphs::Plain);
        EXPECT_EQ(text.find(g.identity.answer), std::string::npos) << date << "\n" << text;
    }
}

} // namespace
