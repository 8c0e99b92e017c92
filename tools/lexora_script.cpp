// lexora-script: replays a game from a script on standard input and prints what the boards
// and the options panel hold, so that any game can be reproduced exactly.
#include "tools/script/scriptrunner.h"

#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    return lexora::script::runScript(std::cin, std::cout);
}
