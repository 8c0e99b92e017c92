#pragma once

#include <iosfwd>
#include <string>

namespace lexora {
class PlayerHistory;
}

namespace lexora::script {

// Plays a script of the lexora-script language from `in`, printing to `out`.
// Returns the exit status: 0 when the script ran to its end (or `command 13`), 1 on an error.
// With a history, the games the script plays are kept in it as the window keeps them (a game
// still open at the end is left as by Quit), and the routes that read it (daily, continue,
// setaside, stats) read it; without one nothing is kept, and those routes find no history.
int runScript(std::istream& in, std::ostream& out, PlayerHistory* history = nullptr);

// Convenience for tests: the whole output of a script given as text.
struct ScriptResult {
    std::string output;
    int status = 0;
};
ScriptResult runScriptText(const std::string& script);

} // namespace lexora::script
