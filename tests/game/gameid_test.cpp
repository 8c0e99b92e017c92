// Game ids: every game the options allow comes back from its id exactly; a mistyped, cut,
// foreign or newer id is refused with a reason; an id tells nothing of its answer.
#include "game/gameid.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace lexora;

namespace {

GameIdentity words(std::string answer) {
    GameIdentity g;
    g.family = Family::Normal;
    g.minLength = 3;
    g.maxLength = 8;
    g.answer = std::move(answer);
    return g;
}

// Joined by appending: GCC 12 warns falsely about strings joined with +.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view p : parts)
        out += p;
    return out;
}

std::string withoutDashes(std::string id) {
    std::erase(id, '-');
    return id;
}

TEST(GameId, EveryFieldComesBack) {
    std::vector<GameIdentity> cases;
    cases.push_back(words("GAMES"));
    GameIdentity g = words("SEMAG");
    g.kind = AnswerKind::Reverse;
    g.move = AnswerMove::Left;
    g.clueDraw = 5;
    cases.push_back(g);
    g = words("00012345678901234567890123"); // 26 digits, leading zeros kept
    g.kind = AnswerKind::Numbers;
    g.family = Family::Unchosen;
    g.minLength = 26;
    g.maxLength = 26;
    g.step = AnswerStep::SuperPlus;
    g.increment = 4;
    cases.push_back(g);
    g = words("A1B2C3");
    g.kind = AnswerKind::Extreme;
    g.family = Family::Ufo;
    g.ufo = true;
    g.board = BoardKind::Vertical;
    g.move = AnswerMove::Right;
    g.step = AnswerStep::Plus;
    g.increment = 1;
    g.autoIncrement = true;
    cases.push_back(g);
    g = words("X");
    cases.push_back(g);
    g = words(std::string(26, 'Z'));
    g.kind = AnswerKind::Own;
    cases.push_back(g);
    g = words("R2D2");
    g.kind = AnswerKind::Own;
    g.board = BoardKind::Vertical;
    g.columns = 20;
    cases.push_back(g);
    g.columns = 26;
    cases.push_back(g);
    for (const GameIdentity& c : cases) {
        const std::string id = encodeGameId(c);
        ASSERT_FALSE(id.empty()) << c.answer;
        const DecodedGameId back = decodeGameId(id);
        ASSERT_TRUE(back.identity) << c.answer << ": " << back.problem;
        EXPECT_EQ(*back.identity, c) << id;
    }
}

TEST(GameId, RandomGamesComeBack) {
    std::mt19937 rng(7);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int i = 0; i < 3000; ++i) {
        GameIdentity g;
        g.family = static_cast<Family>(pick(3));
        g.kind = static_cast<AnswerKind>(pick(6));
        g.board = static_cast<BoardKind>(pick(2));
        g.minLength = 3 + pick(24);
        g.maxLength = g.minLength + pick(27 - g.minLength);
        if (g.board == BoardKind::Vertical) g.columns = pick(3) == 0 ? 0 : pick(2) == 0 ? 20 : 26;
        g.move = static_cast<AnswerMove>(pick(3));
        g.step = static_cast<AnswerStep>(pick(3));
        g.increment = g.step == AnswerStep::None ? 0 : g.step == AnswerStep::Plus ? 1 : 2 + pick(3);
        g.ufo = pick(2) == 1;
        g.autoIncrement = pick(2) == 1;
        g.clueDraw = pick(6);
        // Any answer the board holds and the kind's keys type.
        const int room = (g.board == BoardKind::Vertical ? 16 : 26) - (g.ufo ? 5 : 0);
        const int length = 1 + pick(room);
        const int set = g.kind == AnswerKind::Numbers                                ? 1
                        : g.kind == AnswerKind::Extreme || g.kind == AnswerKind::Own ? pick(3)
                                                                                     : 0;
        for (int c = 0; c < length; ++c)
            g.answer += set == 0   ? chars[static_cast<std::size_t>(pick(26))]
                        : set == 1 ? chars[static_cast<std::size_t>(26 + pick(10))]
                                   : chars[static_cast<std::size_t>(pick(36))];
        const std::string id = encodeGameId(g);
        const DecodedGameId back = decodeGameId(id);
        ASSERT_TRUE(back.identity) << id << ": " << back.problem;
        ASSERT_EQ(*back.identity, g) << id;
    }
}

TEST(GameId, ReadsAnIdAsAPlayerTypesIt) {
    const GameIdentity g = words("CRANE");
    const std::string id = encodeGameId(g);
    ASSERT_EQ(id[0], '1');
    ASSERT_EQ(id[1], '-');
    std::string typed;
    for (const char c : withoutDashes(id))
        typed += c == '0' ? 'o' : c == '1' ? 'l' : static_cast<char>(std::tolower(c));
    EXPECT_EQ(decodeGameId(typed).identity, g) << typed;
    EXPECT_EQ(decodeGameId(join({" ", id, " "})).identity, g);
}

TEST(GameId, RefusesWhatIsNotAnId) {
    const std::string id = encodeGameId(words("CRANE"));
    const std::string body = withoutDashes(id);
    struct Case {
        std::string text;
        std::string reasonHas;
    };
    const std::vector<Case> cases{
        {"", "No game id"},
        {"4-ABCD-EFGH-JKMN", "newer version"},
        {join({"A", body.substr(1)}), "not a Lexora game id"},
        {join({body.substr(0, 5), "!", body.substr(6)}), "cannot hold '!'"},
        {body.substr(0, body.size() - 1), "mistyped or incomplete"},
        {body.substr(0, 4), "mistyped or incomplete"},
        {join({body, "Q"}), "mistyped or incomplete"},
        {"1-0000-0000-0000-0000", "mistyped or incomplete"},
    };
    for (const Case& c : cases) {
        const DecodedGameId d = decodeGameId(c.text);
        EXPECT_FALSE(d.identity) << c.text;
        EXPECT_NE(d.problem.find(c.reasonHas), std::string::npos) << c.text << ": " << d.problem;
    }
}

// A slip of one character anywhere never starts another game.
TEST(GameId, EveryOneCharacterSlipIsCaught) {
    const std::string body = withoutDashes(encodeGameId(words("PLANT")));
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (std::size_t at = 1; at < body.size(); ++at)
        for (const char c : alphabet) {
            if (c == body[at]) continue;
            std::string slip = body;
            slip[at] = c;
            EXPECT_FALSE(decodeGameId(slip).identity) << slip;
        }
}

// Ids of answers one letter apart look unrelated, so a known id gives no hint for another.
TEST(GameId, OneLetterChangesTheWholeId) {
    const std::string a = withoutDashes(encodeGameId(words("GAMES")));
    const std::string b = withoutDashes(encodeGameId(words("GAMER")));
    ASSERT_EQ(a.size(), b.size());
    int same = 0;
    for (std::size_t i = 1; i < a.size(); ++i)
        same += a[i] == b[i] ? 1 : 0;
    EXPECT_LT(same, static_cast<int>(a.size()) / 3) << a << " " << b;
}

// Ids are easy to make by hand: every one whose game no key can win is refused with its reason,
// while the smallest real game still comes back.
TEST(GameId, AnIdOfAGameTheRulesCannotWinIsRefusedWithItsReason) {
    struct Case {
        GameIdentity game;
        std::string reasonHas;
    };
    std::vector<Case> cases;
    GameIdentity g = words(std::string(40, 'W'));
    cases.push_back({g, "an answer of 40 characters does not fit its board (26 at most)"});
    g = words("HOUSE");
    g.kind = AnswerKind::Own;
    g.answer = "house";
    cases.push_back({g, "Own word answers hold capital letters and digits only"});
    g.answer = "=1+1";
    cases.push_back({g, "Own word answers hold capital letters and digits only"});
    g.answer = std::string("HO\0SE", 5);
    cases.push_back({g, "Own word answers hold capital letters and digits only"});
    g = words("HOUSE");
    g.kind = AnswerKind::Numbers;
    cases.push_back({g, "Numbers answers hold digits only"});
    g = words("HOUSE");
    g.minLength = 9;
    g.maxLength = 5;
    cases.push_back({g, "shortest length is above its longest"});
    g = words("ABCDEFGHIJKL"); // a UFO line keeps five places for its counts
    g.ufo = true;
    g.board = BoardKind::Vertical;
    g.columns = 20;
    cases.push_back({g, "does not fit its board (11 at most)"});
    for (const Case& c : cases) {
        const std::string id = encodeGameId(c.game);
        ASSERT_FALSE(id.empty()) << c.reasonHas;
        const DecodedGameId d = decodeGameId(id);
        EXPECT_FALSE(d.identity) << id;
        EXPECT_NE(d.problem.find("cannot play"), std::string::npos) << d.problem;
        EXPECT_NE(d.problem.find(c.reasonHas), std::string::npos) << d.problem;
    }

    GameIdentity smallest;
    smallest.answer = "A";
    EXPECT_EQ(encodeGameId(smallest), "1-MA2Q-G");
    EXPECT_EQ(decodeGameId("1-MA2Q-G").identity, smallest) << decodeGameId("1-MA2Q-G").problem;
}

// The vertical board offers 21 lines with 26 columns and 16 with 20: its id says which, so it
// is the same game on every screen. An id that did not say so still reads.
TEST(GameId, AVerticalIdCarriesItsColumnLimit) {
    GameIdentity wide = words("CRANE");
    wide.board = BoardKind::Vertical;
    wide.columns = 26;
    GameIdentity narrow = wide;
    narrow.columns = 20;
    EXPECT_NE(encodeGameId(wide), encodeGameId(narrow));
    EXPECT_EQ(linesOffered(*decodeGameId(encodeGameId(wide)).identity), 21);
    EXPECT_EQ(linesOffered(*decodeGameId(encodeGameId(narrow)).identity), 16);
    // The horizontal board's ids, and the old vertical ones, are what they always were.
    EXPECT_EQ(encodeGameId(words("CRANE"))[0], '1');
    GameIdentity old = wide;
    old.columns = 0;
    ASSERT_EQ(encodeGameId(old)[0], '1');
    EXPECT_EQ(decodeGameId(encodeGameId(old)).identity, old);
    GameIdentity horizontal = words("CRANE");
    horizontal.columns = 26;
    EXPECT_EQ(encodeGameId(horizontal), ""); // the horizontal board's lines need no limit
}

// A game played in Hard or Strict carries its modes in an id of version 3, on either board and
// whatever its column limit; without modes it keeps the id it always had.
TEST(GameId, AnIdCarriesTheModes) {
    struct Case {
        BoardKind board;
        int columns;
        GameModes modes;
    };
    const std::vector<Case> cases{
        {BoardKind::Horizontal, 0, {true, false}}, {BoardKind::Horizontal, 0, {false, true}},
        {BoardKind::Horizontal, 0, {true, true}},  {BoardKind::Vertical, 0, {true, false}},
        {BoardKind::Vertical, 26, {false, true}},  {BoardKind::Vertical, 20, {true, true}},
    };
    for (const Case& c : cases) {
        GameIdentity g = words("CRANE");
        g.board = c.board;
        g.columns = c.columns;
        GameIdentity plain = g;
        g.modes = c.modes;
        const std::string id = encodeGameId(g);
        SCOPED_TRACE(id);
        ASSERT_EQ(id[0], '3');
        EXPECT_EQ(decodeGameId(id).identity, g) << decodeGameId(id).problem;
        // The same game without modes: the id of version 1 or 2 it always had, read as before.
        const std::string plainId = encodeGameId(plain);
        EXPECT_EQ(plainId[0], c.columns == 0 ? '1' : '2');
        EXPECT_EQ(decodeGameId(plainId).identity, plain);
        EXPECT_NE(withoutDashes(plainId).substr(1), withoutDashes(id).substr(1));
        EXPECT_EQ(linesOffered(*decodeGameId(id).identity), linesOffered(plain));
    }
    // The level is how the player came to a game, not the game: an id never carries it.
    GameIdentity level = words("CRANE");
    level.level = 7;
    EXPECT_EQ(encodeGameId(level), encodeGameId(words("CRANE")));
    // What a line told holds only while the answer stays: no modes on a moving or stepping one.
    GameIdentity moving = words("CRANE");
    moving.modes.hard = true;
    moving.move = AnswerMove::Left;
    EXPECT_EQ(encodeGameId(moving), "");
    moving.move = AnswerMove::None;
    moving.step = AnswerStep::Plus;
    moving.increment = 1;
    EXPECT_EQ(encodeGameId(moving), "");
}

// A shared result's first line pasted whole gives its game.
TEST(GameId, FindsTheIdInAPastedShare) {
    const GameIdentity g = words("CRANE");
    const std::string id = encodeGameId(g);
    for (const std::string& pasted :
         {join({"Lexora daily 2026-12-13 ", id, " 3/11"}),
          join({"  Lexora ", id, " X/12 (Plus)\n\U0001F7E9\U0001F7E5\n"}), join({"lexora ", id})}) {
        const DecodedGameId d = decodeGameId(pasted);
        EXPECT_EQ(d.identity, g) << pasted << ": " << d.problem;
    }
    // Text that is no share is read as an id, and refused as one.
    EXPECT_FALSE(decodeGameId(join({"Play ", id})).identity);
    EXPECT_FALSE(decodeGameId("Lexora daily 2026-12-13").identity);
}

TEST(GameId, AGameOutsideTheOptionsHasNoId) {
    std::vector<GameIdentity> cases(6, words("GAMES"));
    cases[0].minLength = 2;
    cases[1].maxLength = 27;
    cases[2].step = AnswerStep::SuperPlus; // its increment left at 0
    cases[3].increment = 1;                // without a step
    cases[4].answer.clear();
    cases[5].answer = std::string(41, 'A');
    for (const GameIdentity& g : cases) {
        EXPECT_FALSE(gameIdProblem(g).empty()) << g.answer;
        EXPECT_EQ(encodeGameId(g), "");
    }
}

} // namespace
