// lexora-script: replays a game from a script on standard input and prints what the boards
// and the options panel hold, so that any game can be reproduced exactly. With --database FILE
// the games it plays are kept in that history, as the window keeps the player's.
#include "tools/script/scriptrunner.h"
#ifdef LEXORA_SCRIPT_HISTORY
#include "history/history.h"
#include "history/recorder.h"
#endif

#include <cstring>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const char* database = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--database") == 0 && i + 1 < argc) {
            database = argv[++i];
        } else {
            std::cerr << "usage: lexora-script [--database FILE] < script\n";
            return 2;
        }
    }
    if (!database) return lexora::script::runScript(std::cin, std::cout);
#ifdef LEXORA_SCRIPT_HISTORY

    // Only a Lexora history (or a file not there yet) is used: any other file is refused and
    // left exactly as it is, as the game does.
    const QString path = QString::fromLocal8Bit(database);
    if (const QString refusal = lexora::History::refusalOf(path); !refusal.isEmpty()) {
        std::cerr << "lexora-script: --database " << database << ": it " << refusal.toStdString()
                  << "; it was left as it is\n";
        return 2;
    }
    lexora::History history(path);
    history.setNoticeHandler(
        [](const QString& notice) { std::cerr << notice.toStdString() << '\n'; });
    history.open();
    lexora::HistoryRecorder recorder(history);
    return lexora::script::runScript(std::cin, std::cout, &recorder);
#else
    std::cerr << "lexora-script: this build keeps no history (--database)\n";
    return 2;
#endif
}
