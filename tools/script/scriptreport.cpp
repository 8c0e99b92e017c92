/*
 * Builds the panel report as text: one line per control, in the order AllControls lists them, with
 * extra fields only for the two length scroll bars and the own word box. A last line gives the
 * four guards, each printed as 1 or 0.
 */
#include "scriptreport.h"

#include "game/controls.h"

namespace lexora::script {

std::string panelReport(const OptionsPanel& panel) {
    std::string out;
    for (const Control c : AllControls) {
        out += controlName(c);
        out += " value=" + std::to_string(panel.value(c));
        out += std::string(" visible=") + (panel.visible(c) ? "1" : "0");
        out += " caption=\"" + panel.caption(c) + "\"";
        if (c == Control::MinLength) out += " max=" + std::to_string(OptionsPanel::MinLengthMax);
        if (c == Control::MaxLength) out += " max=" + std::to_string(panel.maxLengthMax());
        if (c == Control::OwnWord) out += " text=\"" + panel.ownText() + "\"";
        out += '\n';
    }
    out += std::string("kindGuard=") + (panel.kindGuard() ? "1" : "0");
    out += std::string(" moveGuard=") + (panel.moveGuard() ? "1" : "0");
    out += std::string(" plusGuard=") + (panel.plusGuard() ? "1" : "0");
    out += std::string(" ownWordFull=") + (panel.ownWordFull() ? "1" : "0");
    out += '\n';
    return out;
}

} // namespace lexora::script
