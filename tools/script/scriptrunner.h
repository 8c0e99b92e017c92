#pragma once

#include <iosfwd>
#include <string>

namespace lexora::script {

// Plays a script of the lexora-script language from `in`, printing to `out`.
// Returns the exit status: 0 when the script ran to its end (or `command 13`), 1 on an error.
int runScript(std::istream& in, std::ostream& out);

// Convenience for tests: the whole output of a script given as text.
struct ScriptResult {
    std::string output;
    int status = 0;
};
ScriptResult runScriptText(const std::string& script);

} // namespace lexora::script
