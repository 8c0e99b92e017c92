/*
 * Decides where Start leads before any board is set up. A chosen own word, trimmed and uppercased,
 * must have at least three characters and must not begin as the placeholder does. A vertical game
 * has its maximum length lowered to the column caps. A RuleFailure in these steps shows the
 * loading error and refuses the start.
 */
#include "start.h"

#include "failure.h"
#include "geometry.h"
#include "text.h"

#include <cctype>

namespace lexora {

StartRoute routeStart(OptionsPort& options, MessageSink& messages) {
    try {
        if (options.options().own) {
            std::string word = trimBlanks(options.options().ownWord);
            for (char& c : word)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (word.size() < 3) {
                messages.show(msg::MinimumLength);
                return StartRoute::OwnWordDue;
            }
            // The placeholder left in place (or any word starting as it does) is not a word.
            if (word.compare(0, 4, "TYPE") == 0) {
                messages.show(msg::CompleteOwnWord);
                // The text is emptied, so the next try starts from a blank field.
                options.setOwnText("");
                return StartRoute::OwnWordDue;
            }
        }
        if (options.options().vertical) {
            if (options.options().maxLength > VerticalColumnCap) {
                options.setMaxLength(VerticalColumnCap);
                options.showMaxLabel();
            }
            // Runs after the plain cap, so a UFO game ends at the lower of the two caps.
            if (options.options().ufo && options.options().maxLength > VerticalUfoColumnCap) {
                options.setMaxLength(VerticalUfoColumnCap);
                options.showMaxLabel();
            }
            return StartRoute::Vertical;
        }
        return StartRoute::Horizontal;
    } catch (const RuleFailure&) {
        messages.show(msg::ErrorLoadingWord);
        return StartRoute::Refused;
    }
}

} // namespace lexora
