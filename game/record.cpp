/*
 * Converts a GameRecord to its line-per-field text and back. toText writes a fixed first line
 * naming the format and version, then one "key value" line per field in a fixed order, with free
 * text passed through encode and moves through writeMoves. parseRecord hands the text to
 * parseFields, which throws Fail at the first fault it meets; parseRecord turns that into a
 * RecordError. parseFields first files every line under its key, then removes each expected field
 * as it reads it, so anything left over at the end is an unknown field. The "given" and "modes"
 * fields are optional, and the parser looks for them before taking them.
 */
#include "record.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace lexora {

namespace {

// The first line must be exactly these two words: any other text is refused, and any other version
// number is named in the reason beside the version this program reads.
constexpr std::string_view Magic = "lexora-record";
constexpr int Version = 1;

// Values outside these are no game the program can make; refusing them keeps a replay from
// asking the rules for absurd lengths.
constexpr int SmallLimit = 32767;
// Upper bound for the cell an erase move names, so "e0" through "e352" parse.
constexpr int LastCell = 352;
constexpr int LevelLimit = 99;

// Free text (an own word, an answer) as one blank-free token: printable ASCII stays, every
// other byte and '%' itself become %XX.
std::string encode(std::string_view text) {
    // Percent-encoding: for example "a b%" becomes "a%20b%25", because the blank and '%' both fall
    // outside the kept range. The result never holds a blank, so it survives words().
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b > 0x20 && b < 0x7F && b != '%') {
            out += ch;
        } else {
            out += '%';
            out += Hex[b >> 4];
            out += Hex[b & 15];
        }
    }
    return out;
}

// Gives -1 for a character that is not a hex digit. Lower case is accepted too, although encode
// writes only upper case.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Inverse of encode: it refuses a raw blank or control byte, and a '%' without two hex digits
// after it (for example "%4" at the end). Empty input gives an empty string, which is how an empty
// own word reads back.
std::optional<std::string> decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = hexDigit(text[i + 1]);
            const int lo = hexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (b > 0x20 && b < 0x7F) {
            out += text[i];
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// std::to_chars writes the shortest form that from_chars in parseDraws reads back to the same
// float. On a conversion error it writes "0".
std::string drawText(float r) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, r);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

// A run of Type moves becomes one word and every other move its own word. For example, typing A,
// typing B, Space, typing C is written " AB _ C". Each word is preceded by a blank, so the line
// starts "moves AB ...".
void writeMoves(std::string& out, const std::vector<Move>& moves) {
    bool typing = false; // a run of typed characters is one word
    for (const Move& m : moves) {
        if (m.kind == Move::Kind::Type) {
            if (!typing) out += ' ';
            out += static_cast<char>(m.value);
            typing = true;
            continue;
        }
        typing = false;
        out += ' ';
        switch (m.kind) {
        // Never reached, since Type moves continue above; the case keeps the switch covering every
        // kind.
        case Move::Kind::Type:
            break;
        case Move::Kind::Space:
            out += '_';
            break;
        case Move::Kind::Esc:
            out += "esc";
            break;
        case Move::Kind::F5:
            out += "f5";
            break;
        case Move::Kind::Backspace:
            out += "bs";
            break;
        case Move::Kind::Erase:
            out += 'e' + std::to_string(m.value);
            break;
        case Move::Kind::Token:
            out += 't' + std::to_string(m.value);
            break;
        case Move::Kind::Hint:
            out += "hint";
            break;
        case Move::Kind::Start:
            out += "start";
            break;
        case Move::Kind::ClearSpace:
            out += "cs";
            break;
        }
    }
}

// Any value other than Normal or Ufo is written as "unchosen", which parseFields maps back to
// Family::Unchosen.
const char* familyName(Family f) {
    switch (f) {
    case Family::Normal:
        return "normal";
    case Family::Ufo:
        return "ufo";
    case Family::Unchosen:
        break;
    }
    return "unchosen";
}

// --- parsing ---

struct Fail {
    // The reason the parse stopped; parseRecord returns it as the RecordError's reason.
    std::string reason;
};

// Only ' ' separates words, and runs of blanks at either end or between words yield no empty
// words. For example, "  a  b " gives {"a", "b"}.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < s.size() && s[i] != ' ')
            ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// The whole string must be the number: from_chars takes no leading blank or '+', and the end check
// refuses "12x". The range is checked in long long before narrowing, so the cast to int cannot
// wrap when low and high fit in int.
int integer(std::string_view s, long long low, long long high, const std::string& what) {
    long long v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc{} || ptr != s.data() + s.size())
        throw Fail{what + " is not a number"};
    if (v < low || v > high) throw Fail{what + " is out of range"};
    return static_cast<int>(v);
}

bool flag(std::string_view s, const std::string& what) {
    if (s == "0") return false;
    if (s == "1") return true;
    throw Fail{what + " is not 0 or 1"};
}

// A value with no words, or with more than one, is refused.
std::string_view single(std::string_view value, const std::string& what) {
    const auto w = words(value);
    if (w.size() != 1) throw Fail{what + " wants one value"};
    return w[0];
}

// A word whose first character is a typing key is read as a typed run, one Type move per
// character, before any move name is tried. So "esc", "bs" and the e/t forms are reached only when
// their first letter is not a typing key. Quoted bad words are cut to 16 characters to keep the
// reason short.
std::vector<Move> parseMoves(std::string_view value) {
    std::vector<Move> moves;
    for (const std::string_view w : words(value)) {
        if (isTypingKey(static_cast<unsigned char>(w[0]))) {
            for (const char c : w) {
                if (!isTypingKey(static_cast<unsigned char>(c)))
                    throw Fail{"a typed run holds a character that types nothing"};
                moves.push_back(Move::type(c));
            }
        } else if (w == "_") {
            moves.push_back(Move::space());
        } else if (w == "esc") {
            moves.push_back(Move::esc());
        } else if (w == "f5") {
            moves.push_back(Move::f5());
        } else if (w == "bs") {
            moves.push_back(Move::backspace());
        } else if (w == "hint") {
            moves.push_back(Move::hint());
        } else if (w == "start") {
            moves.push_back(Move::start());
        } else if (w == "cs") {
            moves.push_back(Move::clearSpace());
        } else if (w[0] == 'e' && w.size() > 1) {
            moves.push_back(Move::erase(integer(w.substr(1), 0, LastCell, "an erased cell")));
        } else if (w[0] == 't' && w.size() > 1) {
            moves.push_back(Move::token(integer(w.substr(1), 0, TokenCount - 1, "a token")));
        } else {
            throw Fail{"unknown move " + std::string(w.substr(0, 16))};
        }
    }
    return moves;
}

// Each draw must be a finite float in [0, 1); NaN and infinities are refused. An empty field gives
// no draws.
std::vector<float> parseDraws(std::string_view value) {
    std::vector<float> draws;
    for (const std::string_view w : words(value)) {
        float r = 0;
        const auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), r);
        if (ec != std::errc{} || ptr != w.data() + w.size()) throw Fail{"a draw is not a number"};
        if (!std::isfinite(r) || r < 0.0f || r >= 1.0f) throw Fail{"a draw is outside [0, 1)"};
        draws.push_back(r);
    }
    return draws;
}

// The length check comes before anything is read. Lines end at '\n' with one trailing '\r'
// dropped, so CRLF text parses too. The first line is checked whatever it holds, so a leading
// empty line is "not a game record". A later line's key runs to its first blank, and its value is
// everything after, blanks included.
GameRecord parseFields(std::string_view text) {
    if (text.size() > RecordTextLimit) throw Fail{"the text is too long"};
    std::map<std::string, std::string_view, std::less<>> fields;
    bool first = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            first = false;
            const auto w = words(line);
            if (w.size() != 2 || w[0] != Magic) throw Fail{"not a game record"};
            const int version = integer(w[1], 0, 1000000, "the version");
            if (version != Version)
                throw Fail{"a game record of version " + std::to_string(version) +
                           ", this program reads version " + std::to_string(Version)};
            continue;
        }
        if (line.empty()) continue;
        const std::size_t blank = line.find(' ');
        const std::string_view key = line.substr(0, blank);
        const std::string_view value =
            blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
        if (!fields.emplace(std::string(key), value).second)
            throw Fail{"field " + std::string(key.substr(0, 16)) + " given twice"};
    }
    // Empty text never enters the loop, so it is refused here.
    if (first) throw Fail{"not a game record"};

    // Taking a field erases it from the map, which is what lets the final check find unknown
    // fields.
    const auto take = [&fields](const char* key) {
        const auto it = fields.find(key);
        if (it == fields.end()) throw Fail{std::string("field ") + key + " missing"};
        const std::string_view v = it->second;
        fields.erase(it);
        return v;
    };

    GameRecord r;
    const std::string_view board = single(take("board"), "board");
    if (board == "horizontal")
        r.board = LineGame::Kind::Horizontal;
    else if (board == "vertical")
        r.board = LineGame::Kind::Vertical;
    else
        throw Fail{"unknown board"};
    r.maxLimit = integer(single(take("limit"), "limit"), 0, 26, "limit");
    // The range check admits 0..26, but only the two widths the game uses, 26 and 20, are
    // accepted.
    if (r.maxLimit != 26 && r.maxLimit != 20) throw Fail{"limit is neither 26 nor 20"};
    const std::string_view family = single(take("family"), "family");
    if (family == "unchosen")
        r.family = Family::Unchosen;
    else if (family == "normal")
        r.family = Family::Normal;
    else if (family == "ufo")
        r.family = Family::Ufo;
    else
        throw Fail{"unknown family"};
    r.level = integer(single(take("level"), "level"), 0, LevelLimit, "level");

    // All flags are cleared first, so a flag left off the options line reads as false. A name
    // given twice is accepted.
    for (const OptionFlag& f : OptionFlags)
        r.options.*(f.field) = false;
    for (const std::string_view name : words(take("options"))) {
        bool known = false;
        for (const OptionFlag& f : OptionFlags)
            if (name == f.name) {
                r.options.*(f.field) = true;
                known = true;
            }
        if (!known) throw Fail{"unknown option " + std::string(name.substr(0, 16))};
    }
    const auto lengths = words(take("lengths"));
    if (lengths.size() != 3) throw Fail{"lengths wants three values"};
    r.options.minLength = integer(lengths[0], -SmallLimit, SmallLimit, "the shortest length");
    r.options.maxLength = integer(lengths[1], -SmallLimit, SmallLimit, "the longest length");
    r.options.maxLengthMax = integer(lengths[2], -SmallLimit, SmallLimit, "the length bound");
    const auto own = decode(take("own"));
    if (!own) throw Fail{"own word badly encoded"};
    r.options.ownWord = *own;

    r.carried.score = integer(single(take("score"), "score"), std::numeric_limits<int>::min(),
                              std::numeric_limits<int>::max(), "score");
    const std::string_view tokens = single(take("tokens"), "tokens");
    // Exactly TokenCount characters of '0' or '1', one per token, for example "1101111111".
    if (tokens.size() != TokenCount) throw Fail{"tokens wants ten places"};
    for (std::size_t i = 0; i < tokens.size(); ++i)
        r.carried.tokens[i] = flag(tokens.substr(i, 1), "a token");
    r.carried.hintVisible = flag(single(take("hint"), "hint"), "hint");
    r.carried.increment =
        integer(single(take("increment"), "increment"), -SmallLimit, SmallLimit, "increment");
    // The range check keeps the number small, and only no key, Esc or Space is accepted.
    r.carried.lastKey = integer(single(take("lastkey"), "lastkey"), 0, 32, "lastkey");
    if (r.carried.lastKey != 0 && r.carried.lastKey != KeyEsc && r.carried.lastKey != KeySpace)
        throw Fail{"lastkey is no key the game keeps"};
    r.carried.checkedLine =
        integer(single(take("checkedline"), "checkedline"), 0, SmallLimit, "checkedline");

    const auto answer = decode(take("answer"));
    if (!answer) throw Fail{"answer badly encoded"};
    r.answer = *answer;
    // Written only for a game started from its id, whose answer was given rather than drawn.
    if (fields.contains("given")) r.answerGiven = flag(single(take("given"), "given"), "given");
    r.draws = parseDraws(take("draws"));
    // Moves are parsed before modes because a mode's end point is bounded by the number of moves.
    r.moves = parseMoves(take("moves"));
    // Written only for a game played in Hard or Strict mode: `hard`, or `hard@N` when the
    // player switched it off after N moves. A record without it is a game without modes.
    if (fields.contains("modes"))
        for (const std::string_view word : words(take("modes"))) {
            const std::size_t at = word.find('@');
            const std::string_view name = word.substr(0, at);
            // "hard" with no '@' gives -1, meaning it held to the end. "hard@3" on a record with
            // two moves is refused. A mode named twice fails the !r.modes check and is reported as
            // unknown.
            const int offAt = at == std::string_view::npos
                                  ? -1
                                  : integer(word.substr(at + 1), 0,
                                            static_cast<int>(r.moves.size()), "a mode's end");
            if (name == "hard" && !r.modes.hard) {
                r.modes.hard = true;
                r.hardOffAt = offAt;
            } else if (name == "strict" && !r.modes.strict) {
                r.modes.strict = true;
                r.strictOffAt = offAt;
            } else {
                throw Fail{"unknown mode " + std::string(name.substr(0, 16))};
            }
        }
    // The map is ordered, so the reason names the unknown key that sorts first.
    if (!fields.empty()) throw Fail{"unknown field " + fields.begin()->first.substr(0, 16)};
    return r;
}

} // namespace

// No options set still writes a bare "options" line, which parses to no flags. The "given" line
// appears only when answerGiven is true, and the "modes" line only when a mode is on. These match
// the parser's treatment of both as optional.
std::string toText(const GameRecord& r) {
    std::string out;
    out += std::string(Magic) + ' ' + std::to_string(Version) + '\n';
    out += std::string("board ") +
           (r.board == LineGame::Kind::Vertical ? "vertical" : "horizontal") + '\n';
    out += "limit " + std::to_string(r.maxLimit) + '\n';
    out += std::string("family ") + familyName(r.family) + '\n';
    out += "level " + std::to_string(r.level) + '\n';
    out += "options";
    for (const OptionFlag& f : OptionFlags)
        if (r.options.*(f.field)) out += std::string(" ") + f.name;
    out += '\n';
    out += "lengths " + std::to_string(r.options.minLength) + ' ' +
           std::to_string(r.options.maxLength) + ' ' + std::to_string(r.options.maxLengthMax) +
           '\n';
    out += "own " + encode(r.options.ownWord) + '\n';
    out += "score " + std::to_string(r.carried.score) + '\n';
    out += "tokens ";
    for (const bool t : r.carried.tokens)
        out += t ? '1' : '0';
    out += '\n';
    out += std::string("hint ") + (r.carried.hintVisible ? "1" : "0") + '\n';
    out += "increment " + std::to_string(r.carried.increment) + '\n';
    out += "lastkey " + std::to_string(r.carried.lastKey) + '\n';
    out += "checkedline " + std::to_string(r.carried.checkedLine) + '\n';
    out += "answer " + encode(r.answer) + '\n';
    if (r.answerGiven) out += "given 1\n";
    out += "draws";
    for (const float d : r.draws)
        out += ' ' + drawText(d);
    out += '\n';
    out += "moves";
    writeMoves(out, r.moves);
    out += '\n';
    if (r.modes.any()) {
        out += "modes";
        const auto mode = [&out](const char* name, int offAt) {
            out += std::string(" ") + name;
            if (offAt >= 0) out += '@' + std::to_string(offAt);
        };
        if (r.modes.hard) mode("hard", r.hardOffAt);
        if (r.modes.strict) mode("strict", r.strictOffAt);
        out += '\n';
    }
    return out;
}

// Any Fail thrown inside parseFields becomes a RecordError carrying its reason.
std::variant<GameRecord, RecordError> parseRecord(std::string_view text) {
    try {
        return parseFields(text);
    } catch (const Fail& f) {
        return RecordError{f.reason};
    }
}

} // namespace lexora
