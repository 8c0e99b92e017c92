/*
 * Checks the text form of a saved game: toText writes a GameRecord as one keyword line per field,
 * and parseRecord returns either a GameRecord or a RecordError with a reason. A record with every
 * field off its default must come back equal, a small record must print exactly the version-one
 * text, and each one-spot corruption of a good text must be refused with a reason naming the
 * fault.
 */
#include "game/record.h"

#include <gtest/gtest.h>

namespace lexora {
namespace {

// Sets every field away from its default, so a field the writer or reader drops shows up as an
// inequality after the round trip. The draws lie near both ends of [0, 1) and include inexact
// decimals, so their text must bring back equal floats. erase(352) and token(9) pass, while the
// cases below refuse e353 and t10.
GameRecord everyField() {
    GameRecord r;
    r.board = LineGame::Kind::Vertical;
    r.maxLimit = 20;
    r.family = Family::Ufo;
    r.level = 7;
    r.options.words = false;
    r.options.own = true;
    r.options.ufo = true;
    r.options.superPlus = true;
    r.options.minLength = 4;
    r.options.maxLength = 11;
    r.options.maxLengthMax = 15;
    // Blanks, the escape character itself, a line break and a byte above ASCII.
    r.options.ownWord = " My 100% word\n\xE9 ";
    r.carried = {-12, {true, false, true, true, false, true, true, true, true, false}, true, 3, 32,
                 4};
    r.answer = "MY 100% WORD";
    r.draws = {0.0f, 0.999999940f, 0.1f, 1.0e-7f, 0x1.fffffep-2f};
    r.moves = {Move::type('M'), Move::type('Y'),    Move::space(),  Move::start(),
               Move::type('1'), Move::esc(),        Move::f5(),     Move::backspace(),
               Move::erase(0),  Move::erase(352),   Move::token(9), Move::token(0),
               Move::hint(),    Move::clearSpace(), Move::type('Z')};
    return r;
}

TEST(RecordText, EveryFieldSurvivesTheRoundTrip) {
    const GameRecord r = everyField();
    const auto parsed = parseRecord(toText(r));
    // The streamed reason is evaluated only when the assertion fails, so std::get<RecordError>
    // never runs on a good parse.
    ASSERT_TRUE(std::holds_alternative<GameRecord>(parsed)) << std::get<RecordError>(parsed).reason;
    EXPECT_EQ(std::get<GameRecord>(parsed), r);
    // A record without moves or draws, with the defaults elsewhere.
    const auto empty = parseRecord(toText(GameRecord{}));
    ASSERT_TRUE(std::holds_alternative<GameRecord>(empty));
    EXPECT_EQ(std::get<GameRecord>(empty), GameRecord{});
}

// The form a saved game has on disk: a change to it is a new version, never a silent edit.
TEST(RecordText, VersionOneForm) {
    GameRecord r;
    r.options.maxLength = 5;
    r.answer = "HOUSE";
    r.draws = {0.5f, 0.25f};
    r.moves = {Move::type('H'), Move::type('O'), Move::erase(2),
               Move::type('U'), Move::token(3),  Move::esc()};
    // The options line names only the flags that are set. Consecutive typed keys join into one
    // word such as HO. Erase and token moves print as e and t with their number, and each blank of
    // the own word is written %20.
    EXPECT_EQ(toText(r), "lexora-record 1\n"
                         "board horizontal\n"
                         "limit 26\n"
                         "family unchosen\n"
                         "level 0\n"
                         "options words allBlank\n"
                         "lengths 3 5 14\n"
                         "own Type%20your%20Own%20Word%20/%20Number%20Here\n"
                         "score 0\n"
                         "tokens 1111111111\n"
                         "hint 0\n"
                         "increment 0\n"
                         "lastkey 0\n"
                         "checkedline 0\n"
                         "answer HOUSE\n"
                         "draws 0.5 0.25\n"
                         "moves HO e2 U t3 esc\n");
    // Windows line ends and blank lines are read as well.
    std::string crlf;
    // Each '\n' gets "\r\n\r" in front of it, so "a\nb" becomes "a\r\n\r\nb": a CRLF line end and
    // then an empty CRLF line, both of which the parser must pass over.
    for (const char c : toText(r)) {
        if (c == '\n') crlf += "\r\n\r";
        crlf += c;
    }
    const auto parsed = parseRecord(crlf);
    ASSERT_TRUE(std::holds_alternative<GameRecord>(parsed)) << std::get<RecordError>(parsed).reason;
    EXPECT_EQ(std::get<GameRecord>(parsed), r);
}

// Each case: a change to a good text, and words its reason must contain.
TEST(RecordText, MalformedTextIsRefusedWithAReason) {
    const std::string good = toText(everyField());
    // Only the first match of from is replaced. The EXPECT_NE names a pattern that is absent from
    // the good text.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string t = good;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return t.replace(at, from.size(), to);
    };
    // A reason only has to occur inside the error text. "own %4" leaves a percent sign without two
    // hex digits, "score 1e3" is refused for its exponent, and "draws 0x1p-3" is refused for its
    // hex form although its value is in range.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "not a game record"},
        {"hello\n", "not a game record"},
        {replaced("lexora-record 1", "lexora-record 2"), "version 2"},
        {replaced("lexora-record 1", "lexora-record x"), "version is not a number"},
        {replaced("board vertical", "board diagonal"), "unknown board"},
        {replaced("limit 20", "limit 21"), "neither 26 nor 20"},
        {replaced("limit 20\n", ""), "field limit missing"},
        {replaced("limit 20", "limit 20\nlimit 26"), "given twice"},
        {replaced("family ufo", "family chess"), "unknown family"},
        {replaced("level 7", "level 100"), "level is out of range"},
        {replaced("level 7", "level 7 8"), "one value"},
        {replaced("options", "options sideways"), "unknown option"},
        {replaced("lengths 4 11 15", "lengths 4 11"), "three values"},
        {replaced("lengths 4 11 15", "lengths 4 99999999999 15"), "out of range"},
        {replaced("\nown ", "\nown %4"), "own word badly encoded"},
        {replaced("\nown ", "\nown %G0"), "own word badly encoded"},
        {replaced("score -12", "score 1e3"), "score is not a number"},
        {replaced("tokens 1011011110", "tokens 101101111"), "ten places"},
        {replaced("tokens 1011011110", "tokens 1011011112"), "not 0 or 1"},
        {replaced("lastkey 32", "lastkey 31"), "no key the game keeps"},
        {replaced("checkedline 4", "checkedline -1"), "checkedline is out of range"},
        {replaced("draws 0", "draws 1"), "outside [0, 1)"},
        {replaced("draws 0", "draws -0.5"), "outside [0, 1)"},
        {replaced("draws 0", "draws nan"), "outside [0, 1)"},
        {replaced("draws 0", "draws inf"), "outside [0, 1)"},
        {replaced("draws 0", "draws 0x1p-3"), "not a number"},
        {replaced("moves MY", "moves My"), "types nothing"},
        {replaced("moves MY", "moves MY e353"), "erased cell is out of range"},
        {replaced("moves MY", "moves MY t10"), "token is out of range"},
        {replaced("moves MY", "moves MY e"), "unknown move"},
        {replaced("moves MY", "moves MY jump"), "unknown move"},
        {good + "colour red\n", "unknown field colour"},
        {std::string(RecordTextLimit + 1, ' '), "too long"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseRecord(c.text);
        // Every case must give a RecordError; the failure message prints the actual reason next to
        // the expected words.
        ASSERT_TRUE(std::holds_alternative<RecordError>(parsed)) << c.text;
        EXPECT_NE(std::get<RecordError>(parsed).reason.find(c.reason), std::string::npos)
            << std::get<RecordError>(parsed).reason << " / " << c.reason;
    }
}

} // namespace
} // namespace lexora
