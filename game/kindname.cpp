/*
 * Turns what describes a game (kind, family, board, modes) into the names a player reads and the
 * keys stored rows are written with, and reads those keys back. Each key lives once in a table
 * pairing an enum value with its text. keyOf and valueOf scan the same table in opposite
 * directions, so a written key always reads back as the value it came from. modesFromKey matches
 * through modesKey, so the same holds for modes.
 */
#include "game/kindname.h"

#include <array>
#include <utility>

namespace lexora {

std::string kindName(AnswerKind kind) {
    switch (kind) {
    case AnswerKind::Words:
        return "Words";
    case AnswerKind::Reverse:
        return "Words Reverse";
    case AnswerKind::Numbers:
        return "Numbers";
    case AnswerKind::Alphabet:
        return "Alphabet";
    case AnswerKind::Extreme:
        return "Extreme";
    case AnswerKind::Own:
        return "Own word";
    }
    // Reached only by a value outside the listed kinds, which then reads as Words.
    return "Words";
}

std::string gameKindName(AnswerKind kind, bool ufo) {
    std::string name = ufo ? "UFO " : "";
    name += kindName(kind);
    return name;
}

std::string answerLengthName(AnswerKind kind, int length) {
    std::string unit = "letters";
    if (kind == AnswerKind::Numbers) unit = "digits";
    if (kind == AnswerKind::Extreme) unit = "characters";
    // Drops the plural s for a length of one: kind Numbers and length 1 give "1 digit", length 6
    // gives "6 digits".
    if (length == 1) unit.pop_back();
    std::string out = std::to_string(length);
    out += ' ';
    out += unit;
    return out;
}

namespace {

constexpr std::array<std::pair<Family, const char*>, 3> FamilyKeys{
    {{Family::Normal, "normal"}, {Family::Ufo, "ufo"}, {Family::Unchosen, "custom"}}};
constexpr std::array<std::pair<AnswerKind, const char*>, 6> KindKeys{
    {{AnswerKind::Words, "words"},
     {AnswerKind::Reverse, "reverse"},
     {AnswerKind::Numbers, "numbers"},
     {AnswerKind::Alphabet, "alphabet"},
     {AnswerKind::Extreme, "extreme"},
     {AnswerKind::Own, "own"}}};
constexpr std::array<std::pair<BoardKind, const char*>, 2> BoardKeys{
    {{BoardKind::Horizontal, "horizontal"}, {BoardKind::Vertical, "vertical"}}};

// Linear scan over a table of a few rows; the first row whose value matches gives the key.
template <typename E, std::size_t N>
std::string keyOf(const std::array<std::pair<E, const char*>, N>& table, E value) {
    for (const auto& [v, key] : table)
        if (v == value) return key;
    // A value missing from the table gives an empty key.
    return {};
}

template <typename E, std::size_t N>
std::optional<E> valueOf(const std::array<std::pair<E, const char*>, N>& table,
                         std::string_view key) {
    // Compares the key exactly, case included, so "Words" does not read back as AnswerKind::Words.
    for (const auto& [v, k] : table)
        if (key == k) return v;
    return std::nullopt;
}

} // namespace

std::string familyKey(Family f) {
    return keyOf(FamilyKeys, f);
}
std::string kindKey(AnswerKind k) {
    return keyOf(KindKeys, k);
}
std::string boardKey(BoardKind b) {
    return keyOf(BoardKeys, b);
}
std::optional<Family> familyFromKey(std::string_view key) {
    return valueOf(FamilyKeys, key);
}
std::optional<AnswerKind> kindFromKey(std::string_view key) {
    return valueOf(KindKeys, key);
}
std::optional<BoardKind> boardFromKey(std::string_view key) {
    return valueOf(BoardKeys, key);
}

std::string familyTitle(Family f) {
    switch (f) {
    case Family::Normal:
        return "Normal Nuvo";
    case Family::Ufo:
        return "UFO Nuvo";
    case Family::Unchosen:
        break;
    }
    // Unchosen, and any value outside the listed ones, is titled Custom.
    return "Custom";
}

std::string boardTitle(BoardKind b) {
    return b == BoardKind::Vertical ? "Vertical board" : "Horizontal board";
}

std::string modeTitle(bool strict) {
    return strict ? "Strict mode" : "Hard mode";
}

std::string modesName(GameModes modes) {
    if (modes.hard && modes.strict) return "Hard, Strict";
    return modes.hard ? "Hard" : modes.strict ? "Strict" : "";
}

std::string modesKey(GameModes modes) {
    if (modes.hard && modes.strict) return "hard strict";
    return modes.hard ? "hard" : modes.strict ? "strict" : "";
}

std::optional<GameModes> modesFromKey(std::string_view key) {
    // Tries each of the four combinations and compares its written key, so an empty key reads as
    // no modes and "hard strict" reads as both; a key in the other order, "strict hard", gives
    // nothing.
    for (const GameModes m :
         {GameModes{}, GameModes{true, false}, GameModes{false, true}, GameModes{true, true}})
        if (key == modesKey(m)) return m;
    return std::nullopt;
}

} // namespace lexora
