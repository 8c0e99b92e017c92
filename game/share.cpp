/*
 * Turns a played game into text to share: a header with the daily date, encoded id, score and
 * variant list, then one row per line drawn with the chosen glyphs. glyphsOf picks the three
 * glyphs, variantMarker builds the variant list, and shareText joins them row by row.
 */
#include "game/share.h"

#include "game/kindname.h"

#include <array>
#include <string_view>

namespace lexora {

namespace {

// The three glyphs follow CheckMark's order (Correct, Elsewhere, Absent), so a mark's value
// indexes them directly; a value outside the switch falls back to Plain's.
std::array<const char*, 3> glyphsOf(ShareGlyphs glyphs) {
    switch (glyphs) {
    case ShareGlyphs::Classic:
        return {"\U0001F7E9", "\U0001F7E5", "\u2B1C"};
    case ShareGlyphs::HighContrast:
        return {"\U0001F7E6", "\U0001F7E7", "\u2B1B"};
    case ShareGlyphs::ColourBlind:
        return {"\U0001F7E6", "\U0001F7E7", "\u2B1C"};
    case ShareGlyphs::Plain:
        return {"#", "o", "."};
    }
    return {"#", "o", "."};
}

} // namespace

std::string variantMarker(const GameIdentity& g) {
    std::string out;
    // A separator goes only between names: "Vertical" then "Plus" gives "Vertical, Plus".
    const auto add = [&](std::string_view name) {
        if (!out.empty()) out += ", ";
        out += name;
    };
    // The kind as the player reads it everywhere; a plain Words game names none.
    if (g.ufo || g.kind != AnswerKind::Words) add(gameKindName(g.kind, g.ufo));
    const bool vertical = g.board == BoardKind::Vertical;
    if (vertical) add("Vertical");
    // On a vertical board, moving left reads as "Move Up" and moving right as "Move Down".
    if (g.move == AnswerMove::Left) add(vertical ? "Move Up" : "Move Left");
    if (g.move == AnswerMove::Right) add(vertical ? "Move Down" : "Move Right");
    if (g.step == AnswerStep::Plus) add("Plus");
    if (g.step == AnswerStep::SuperPlus) add("Super Plus");
    if (const std::string modes = modesName(g.modes); !modes.empty()) add(modes);
    return out;
}

std::string shareText(const SharedGame& game, ShareGlyphs glyphs) {
    const auto marks = glyphsOf(glyphs);
    // Appended piece by piece: GCC 12 warns falsely about temporaries joined with +.
    std::string out = "Lexora";
    if (!game.dailyDate.empty()) {
        out += " daily ";
        out += game.dailyDate;
    }
    if (const std::string id = encodeGameId(game.identity); !id.empty()) {
        out += ' ';
        out += id;
    }
    out += ' ';
    // A lost game shows "X" in place of its count, so a loss with 11 lines reads "X/11".
    out += game.won ? std::to_string(game.linesUsed) : std::string("X");
    out += '/';
    out += std::to_string(game.linesAvailable);
    if (const std::string variants = variantMarker(game.identity); !variants.empty()) {
        out += " (";
        out += variants;
        out += ')';
    }
    out += '\n';
    for (const SharedLine& line : game.lines) {
        // A bought row replaces the marks: 5 bought lines write "+5 lines", and 1 writes "+1
        // line".
        if (line.bought > 0) {
            out += '+';
            out += std::to_string(line.bought);
            out += line.bought == 1 ? " line" : " lines";
        } else if (game.identity.ufo) {
            const int counts[3] = {line.correct, line.elsewhere, line.absent};
            for (std::size_t i = 0; i < 3; ++i) {
                if (i > 0) out += ' ';
                out += marks[i];
                out += std::to_string(counts[i]);
            }
        } else {
            for (const CheckMark m : line.marks)
                out += marks[static_cast<std::size_t>(m)];
        }
        out += '\n';
    }
    return out;
}

} // namespace lexora
