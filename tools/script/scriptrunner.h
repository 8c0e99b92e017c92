#pragma once

#include <iosfwd>
#include <string>

namespace lexora {
class GameObserver;
}

namespace lexora::script {

// Plays a script of the lexora-script language from `in`, printing to `out`.
// Returns the exit status: 0 when the script ran to its end (or `command 13`), 1 on an error.
// With an observer, every game the script plays is told to it (a game still open at the end is
// left as by Quit); without one the output and the effects are those of a plain run.
int runScript(std::istream& in, std::ostream& out, GameObserver* observer = nullptr);

// Convenience for tests: the whole output of a script given as text.
struct ScriptResult {
    std::string output;
    int status = 0;
};
ScriptResult runScriptText(const std::string& script);

} // namespace lexora::script
