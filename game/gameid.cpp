#include "game/gameid.h"

#include "game/kindname.h"
#include "rules/geometry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace lexora {

namespace {

// Version 1 ids say nothing of the column limit; version 2 ids are vertical games that carry
// it. A game that needs no limit keeps its version 1 id, so the ids already shared stay.
// Version 3 ids are games played in Hard or Strict, which carry their modes and, when they
// need one, their column limit: a game without modes keeps the id it always had.
constexpr char Version = '1';
constexpr char ColumnsVersion = '2';
constexpr char ModesVersion = '3';
constexpr char NewestVersion = ModesVersion;
constexpr std::string_view Alphabet32 = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int MinPanelLength = 3, MaxPanelLength = 26;
constexpr int MaxAnswerLength = 40;
constexpr std::size_t CheckBytes = 2;

// A non-negative integer as little-endian bytes: the fields of an id are the digits of one
// mixed-radix number, so every field takes exactly the room its range needs.
class BigNumber {
  public:
    void push(unsigned digit, unsigned radix) { // this = this * radix + digit
        unsigned carry = digit;
        for (auto& byte : bytes_) {
            const unsigned v = byte * radix + carry;
            byte = static_cast<std::uint8_t>(v & 0xFF);
            carry = v >> 8;
        }
        while (carry != 0) {
            bytes_.push_back(static_cast<std::uint8_t>(carry & 0xFF));
            carry >>= 8;
        }
    }
    unsigned pop(unsigned radix) { // returns this % radix, this /= radix
        unsigned rest = 0;
        for (auto it = bytes_.rbegin(); it != bytes_.rend(); ++it) {
            const unsigned v = (rest << 8) | *it;
            *it = static_cast<std::uint8_t>(v / radix);
            rest = v % radix;
        }
        while (!bytes_.empty() && bytes_.back() == 0)
            bytes_.pop_back();
        return rest;
    }
    bool zero() const { return bytes_.empty(); }
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    void trim() {
        while (!bytes_.empty() && bytes_.back() == 0)
            bytes_.pop_back();
    }

  private:
    std::vector<std::uint8_t> bytes_;
};

// The characters an answer is written with: the smallest set that holds it.
enum class Charset : unsigned { Letters, Digits, LettersAndDigits, Bytes };
constexpr unsigned CharsetCount = 4;
constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view Digits = "0123456789";
constexpr std::string_view LettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string_view charsetText(Charset c) {
    switch (c) {
    case Charset::Letters:
        return Letters;
    case Charset::Digits:
        return Digits;
    case Charset::LettersAndDigits:
        return LettersAndDigits;
    case Charset::Bytes:
        break;
    }
    return {};
}

Charset charsetOf(std::string_view answer) {
    const auto all = [&](std::string_view set) {
        return std::all_of(answer.begin(), answer.end(),
                           [&](char c) { return set.find(c) != std::string_view::npos; });
    };
    if (all(Letters)) return Charset::Letters;
    if (all(Digits)) return Charset::Digits;
    if (all(LettersAndDigits)) return Charset::LettersAndDigits;
    return Charset::Bytes;
}

std::uint64_t mix(std::uint64_t x) { // splitmix64's finaliser
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::uint16_t checksum(const std::vector<std::uint8_t>& payload, char version) {
    std::uint64_t h = 0xCBF29CE484222325ULL ^ static_cast<std::uint8_t>(version);
    for (const std::uint8_t b : payload) {
        h ^= b;
        h *= 0x100000001B3ULL;
    }
    h ^= payload.size();
    h = mix(h);
    return static_cast<std::uint16_t>(h ^ (h >> 16) ^ (h >> 32) ^ (h >> 48));
}

// The key the payload is scrambled with depends on the checksum, hence on every field.
void scramble(std::vector<std::uint8_t>& payload, std::uint16_t check) {
    std::uint64_t state = 0x4C65786F72614964ULL ^ check; // "LexoraId"
    for (std::size_t i = 0; i < payload.size(); ++i) {
        if (i % 8 == 0) state = mix(state);
        payload[i] ^= static_cast<std::uint8_t>(state >> (8 * (i % 8)));
    }
}

int stepCode(const GameIdentity& g) {
    switch (g.step) {
    case AnswerStep::None:
        return 0;
    case AnswerStep::Plus:
        return 1;
    case AnswerStep::SuperPlus:
        return g.increment; // 2..4
    }
    return 0;
}

std::string toBase32(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (const std::uint8_t b : bytes) {
        buffer = (buffer << 8) | b;
        bits += 8;
        while (bits >= 5) {
            out += Alphabet32[(buffer >> (bits - 5)) & 31];
            bits -= 5;
        }
    }
    if (bits > 0) out += Alphabet32[(buffer << (5 - bits)) & 31];
    return out;
}

int base32Value(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const auto at = Alphabet32.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string grouped(std::string_view body, char version) {
    std::string out(1, version);
    for (std::size_t i = 0; i < body.size(); i += 4) {
        out += '-';
        out += body.substr(i, 4);
    }
    return out;
}

} // namespace

std::string gameIdProblem(const GameIdentity& g) {
    if (g.family != Family::Unchosen && g.family != Family::Normal && g.family != Family::Ufo)
        return "unknown family";
    if (static_cast<unsigned>(g.kind) > static_cast<unsigned>(AnswerKind::Own))
        return "unknown answer kind";
    if (static_cast<unsigned>(g.board) > 1) return "unknown board";
    if (static_cast<unsigned>(g.move) > 2) return "unknown move";
    if (g.minLength < MinPanelLength || g.minLength > MaxPanelLength ||
        g.maxLength < MinPanelLength || g.maxLength > MaxPanelLength)
        return "lengths outside 3 to 26";
    switch (g.step) {
    case AnswerStep::None:
        if (g.increment != 0) return "an increment without Plus or Super Plus";
        break;
    case AnswerStep::Plus:
        if (g.increment != 1) return "Plus steps by 1";
        break;
    case AnswerStep::SuperPlus:
        if (g.increment < 2 || g.increment > 4) return "Super Plus steps by 2 to 4";
        break;
    default:
        return "unknown step";
    }
    if (g.clueDraw < 0 || g.clueDraw > 5) return "clue pattern outside 0 to 5";
    // What a line told only holds while the answer stays as drawn.
    if (g.modes.any() && (g.move != AnswerMove::None || g.step != AnswerStep::None))
        return "Hard or Strict on an answer that moves or steps";
    if (g.answer.empty() || g.answer.size() > MaxAnswerLength)
        return "answer of 1 to 40 characters";
    if (g.board == BoardKind::Horizontal ? g.columns != 0
                                         : g.columns != 0 && g.columns != 20 && g.columns != 26)
        return "a column limit of 20 or 26 on the vertical board only";
    return {};
}

std::string unplayableReason(const GameIdentity& g) {
    if (std::string problem = gameIdProblem(g); !problem.empty()) return problem;
    if (g.minLength > g.maxLength) return "its shortest length is above its longest";
    const bool vertical = g.board == BoardKind::Vertical;
    const BoardGeometry board = vertical
                                    ? BoardGeometry::verticalFor(g.columns == 0 ? 26 : g.columns)
                                    : BoardGeometry::horizontal();
    // A UFO line keeps room for its counts beside the letters.
    const int room = board.ownLimit(26, g.ufo);
    const auto size = static_cast<int>(g.answer.size());
    if (size > room)
        return "an answer of " + std::to_string(size) + " characters does not fit its board (" +
               std::to_string(room) + " at most)";
    // The characters the board types in this kind: anything else could never be matched.
    const bool letters = g.kind != AnswerKind::Numbers;
    const bool digits =
        g.kind == AnswerKind::Numbers || g.kind == AnswerKind::Extreme || g.kind == AnswerKind::Own;
    const bool typeable = std::all_of(g.answer.begin(), g.answer.end(), [&](char c) {
        return (letters && c >= 'A' && c <= 'Z') || (digits && c >= '0' && c <= '9');
    });
    if (!typeable)
        return kindName(g.kind) + " answers hold " +
               (letters && digits ? "capital letters and digits"
                : letters         ? "capital letters"
                                  : "digits") +
               " only";
    return {};
}

int linesOffered(const GameIdentity& g) {
    return linesOnOffer(g.board == BoardKind::Vertical, g.columns == 0 ? 26 : g.columns);
}

std::string_view gameIdIn(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t at = 0;
    while (at < text.size() && blank(text[at]))
        ++at;
    constexpr std::string_view Title = "Lexora ";
    if (text.size() - at < Title.size()) return text;
    for (std::size_t i = 0; i < Title.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) !=
            std::tolower(static_cast<unsigned char>(Title[i])))
            return text;
    // The first line only; its words after the title: "daily", the date, the id, the lines...
    const std::size_t end = std::min(text.find('\n', at), text.size());
    for (std::size_t w = at + Title.size(); w < end;) {
        while (w < end && blank(text[w]))
            ++w;
        std::size_t e = w;
        while (e < end && !blank(text[e]))
            ++e;
        const std::string_view word = text.substr(w, e - w);
        if (word.size() > 2 && word[0] >= '0' && word[0] <= '9' && word[1] == '-') return word;
        w = e;
    }
    return text;
}

std::string encodeGameId(const GameIdentity& g) {
    if (!gameIdProblem(g).empty()) return {};
    // Pushed in the reverse of the order decodeGameId() pops them: the answer's characters
    // first, the family last, so that a reader meets each field's range before it needs it.
    BigNumber n;
    const Charset charset = charsetOf(g.answer);
    const std::string_view set = charsetText(charset);
    for (auto it = g.answer.rbegin(); it != g.answer.rend(); ++it) {
        if (charset == Charset::Bytes)
            n.push(static_cast<unsigned char>(*it), 256);
        else
            n.push(static_cast<unsigned>(set.find(*it)), static_cast<unsigned>(set.size()));
    }
    n.push(static_cast<unsigned>(charset), CharsetCount);
    n.push(static_cast<unsigned>(g.answer.size() - 1), MaxAnswerLength);
    n.push(static_cast<unsigned>(g.maxLength - MinPanelLength), 24);
    n.push(static_cast<unsigned>(g.minLength - MinPanelLength), 24);
    n.push(static_cast<unsigned>(g.clueDraw), 6);
    n.push(g.autoIncrement ? 1 : 0, 2);
    n.push(g.ufo ? 1 : 0, 2);
    n.push(static_cast<unsigned>(stepCode(g)), 5);
    n.push(static_cast<unsigned>(g.move), 3);
    n.push(static_cast<unsigned>(g.board), 2);
    n.push(static_cast<unsigned>(g.kind), 6);
    n.push(static_cast<unsigned>(g.family), 3);
    const char version = g.modes.any() ? ModesVersion : g.columns == 0 ? Version : ColumnsVersion;
    if (version == ColumnsVersion) n.push(g.columns == 20 ? 1 : 0, 2);
    if (version == ModesVersion) {
        // Hard alone, Strict alone or both: never neither, which is a version 1 or 2 id.
        n.push(g.modes.hard && g.modes.strict ? 2 : g.modes.strict ? 1 : 0, 3);
        n.push(g.columns == 0 ? 0 : g.columns == 26 ? 1 : 2, 3);
    }
    // A top byte of 1 marks the end, so a reader can tell a good key from a bad one.
    std::vector<std::uint8_t> payload = n.bytes();
    payload.push_back(1);
    const std::uint16_t check = checksum(payload, version);
    scramble(payload, check);
    std::vector<std::uint8_t> all{static_cast<std::uint8_t>(check >> 8),
                                  static_cast<std::uint8_t>(check & 0xFF)};
    all.insert(all.end(), payload.begin(), payload.end());
    return grouped(toBase32(all), version);
}

DecodedGameId decodeGameId(std::string_view text) {
    const auto fail = [](std::string why) { return DecodedGameId{std::nullopt, std::move(why)}; };
    std::string body;
    for (const char c : gameIdIn(text))
        if (c != '-' && c != ' ' && c != '\t' && c != '\n' && c != '\r') body += c;
    if (body.empty()) return fail("No game id was given.");
    const int version = base32Value(body[0]);
    if (version >= NewestVersion - '0' + 1 && version <= 9)
        return fail("This game id comes from a newer version of Lexora.");
    if (version < Version - '0' || version > NewestVersion - '0')
        return fail("This is not a Lexora game id: it should begin with 1, 2 or 3.");
    const char versionDigit = static_cast<char>('0' + version);
    body.erase(0, 1);
    std::vector<std::uint8_t> bytes;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : body) {
        const int v = base32Value(c);
        if (v < 0)
            return fail(std::string("This is not a Lexora game id: it cannot hold '") + c + "'.");
        buffer = (buffer << 5) | static_cast<unsigned>(v);
        bits += 5;
        if (bits >= 8) {
            bytes.push_back(static_cast<std::uint8_t>(buffer >> (bits - 8)));
            bits -= 8;
        }
        buffer &= (1U << bits) - 1;
    }
    const std::string mistyped =
        "This game id is mistyped or incomplete: check it against the one you were given.";
    // The smallest game (all fields 0, answer "A") is its end marker alone: one byte.
    if (bytes.size() < CheckBytes + 1 || bits >= 5 || buffer != 0) return fail(mistyped);
    const auto check = static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
    std::vector<std::uint8_t> payload(bytes.begin() + CheckBytes, bytes.end());
    scramble(payload, check);
    if (checksum(payload, versionDigit) != check || payload.back() != 1) return fail(mistyped);
    payload.pop_back();

    BigNumber n;
    n.bytes() = payload;
    n.trim();
    GameIdentity g;
    if (versionDigit == ColumnsVersion) g.columns = n.pop(2) == 1 ? 20 : 26;
    if (versionDigit == ModesVersion) {
        const unsigned columns = n.pop(3);
        g.columns = columns == 0 ? 0 : columns == 1 ? 26 : 20;
        const unsigned modes = n.pop(3);
        g.modes = {modes != 1, modes != 0};
    }
    g.family = static_cast<Family>(n.pop(3));
    g.kind = static_cast<AnswerKind>(n.pop(6));
    g.board = static_cast<BoardKind>(n.pop(2));
    g.move = static_cast<AnswerMove>(n.pop(3));
    const unsigned step = n.pop(5);
    g.step = step == 0 ? AnswerStep::None : step == 1 ? AnswerStep::Plus : AnswerStep::SuperPlus;
    g.increment = static_cast<int>(step);
    g.ufo = n.pop(2) == 1;
    g.autoIncrement = n.pop(2) == 1;
    g.clueDraw = static_cast<int>(n.pop(6));
    g.minLength = static_cast<int>(n.pop(24)) + MinPanelLength;
    g.maxLength = static_cast<int>(n.pop(24)) + MinPanelLength;
    const unsigned length = n.pop(MaxAnswerLength) + 1;
    const auto charset = static_cast<Charset>(n.pop(CharsetCount));
    const std::string_view set = charsetText(charset);
    for (unsigned i = 0; i < length; ++i) {
        if (charset == Charset::Bytes)
            g.answer += static_cast<char>(n.pop(256));
        else
            g.answer += set[n.pop(static_cast<unsigned>(set.size()))];
    }
    // Only the id this game encodes to is its id: anything left over, or a field that the
    // encoder would have written otherwise, means the id was not made by this program.
    if (!n.zero() || !gameIdProblem(g).empty() || charsetOf(g.answer) != charset ||
        (versionDigit == ColumnsVersion) != (g.columns != 0 && !g.modes.any()))
        return fail(mistyped);
    // Well made, but not a game the rules can play to a win: refused before any board sees it.
    if (const std::string why = unplayableReason(g); !why.empty())
        return fail("This game id holds a game Lexora cannot play: " + why + ".");
    return {std::move(g), {}};
}

} // namespace lexora
