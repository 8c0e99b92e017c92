// The options panel's own-word box: its key filters and its change reaction.
#include "optionspanel.h"

#include "panellimits.h"

#include "rules/failure.h"
#include "rules/text.h"

#include <algorithm>
#include <stdexcept>

namespace lexora {

using namespace panel;

// ---------------------------------------------------------------------------------------------
// The own-word box

void OptionsPanel::ownTextChanged(Control) {
    const std::string text = trimBlanks(options_.ownWord);
    if (text.substr(0, 4) == "Type") return; // the placeholder is left as it is
    const auto limit = static_cast<std::size_t>(std::max(0, ownLimit()));
    if (text.size() > limit) {
        // Cutting the text is a change too; its nested run finds the text within the limit
        // and clears the flag, so the flag is set only afterwards.
        setOwnText(text.substr(0, limit));
        ownWordFull_ = true;
    } else {
        ownWordFull_ = false;
    }
}

void OptionsPanel::ownClick() {
    if (!visible(Control::OwnWord)) return;
    std::string head = trimBlanks(options_.ownWord).substr(0, 4);
    for (char& ch : head)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (head == "TYPE") setOwnText("");
}

int OptionsPanel::ownCharFilter(int ch) {
    if (ch == KeyEnter || ch == KeyEsc) {
        focusRule();
        show(Control::OwnWord, false);
    }
    if (ch == KeySpace) return 0;
    if (ch == KeyBackspace) return ch;
    if (ownWordFull_) return 0;
    if (ch >= 'a' && ch <= 'z') ch = ch - 'a' + 'A';
    if (!isUpperLetter(ch) && !isDigitCharacter(ch)) return 0;
    return ch;
}

bool OptionsPanel::ownKeyPasses(int keyCode) const {
    if (keyCode == KeySpace) return false;
    if (keyCode == KeyDelete || keyCode == KeyBackspace || (keyCode >= 37 && keyCode <= 40))
        return true; // editing and the arrows always pass
    return !ownWordFull_ && (isUpperLetter(keyCode) || isDigitCharacter(keyCode));
}

void OptionsPanel::ownKey(OwnKey key) {
    if (!visible(Control::OwnWord)) return;
    // The key-down filter cancels the key itself, not the character it types: that is the
    // key-press filter's business, which also hides the box on Enter and Esc. With the caret
    // at the end, the only key whose own action the filter could stop, Delete, has nothing to
    // delete, and the key-up filter is the same as the key-down one.
    if (key.character == 0) return;
    const int ch = ownCharFilter(key.character);
    if (ch == 0) return;
    std::string text = options_.ownWord;
    if (ch == KeyBackspace) {
        if (text.empty()) return;
        text.pop_back();
    } else {
        text.push_back(static_cast<char>(ch));
    }
    setOwnText(text);
}

} // namespace lexora
