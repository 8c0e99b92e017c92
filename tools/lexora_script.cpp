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
#ifdef LEXORA_SCRIPT_HISTORY
    // Only a Lexora history (or a file not there yet) is used: any other file is refused and
    // left exactly as it is, as the game does.
    if (database) {
        if (const QString refusal = lexora::History::refusalOf(QString::fromLocal8Bit(database));
            !refusal.isEmpty()) {
            std::cerr << "lexora-script: --database " << database << ": it "
                      << refusal.toStdString() << "; it was left as it is\n";
            return 2;
        }
    }
    // Without --database, a history of the script's own kept in memory: the routes that read
    // the history (daily, continue, stats) play as on a first run, and nothing is written.
    // The history's notices are bare clauses: they go out under the program's name.
    lexora::History history(database ? QString::fromLocal8Bit(database)
                                     : QStringLiteral(":memory:"));
    history.setNoticeHandler(
        [](const QString& notice) { std::cerr << "Lexora: " << notice.toStdString() << '\n'; });
    history.open();
    lexora::HistoryStore store(
        history, [](const QString& notice) { std::cerr << notice.toStdString() << '\n'; });
    return lexora::script::runScript(std::cin, std::cout, &store);
#else
    if (!database) return lexora::script::runScript(std::cin, std::cout);
    std::cerr << "lexora-script: this build keeps no history (--database)\n";
    return 2;
#endif
}
