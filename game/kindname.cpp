#include "game/kindname.h"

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
    if (length == 1) unit.pop_back();
    std::string out = std::to_string(length);
    out += ' ';
    out += unit;
    return out;
}

} // namespace lexora
