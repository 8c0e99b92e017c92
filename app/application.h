#pragma once

#include "platform/messagebox.h"
#include "screens/horizontal/nuvo1window.h"
#include "screens/shell/session.h"
#include "screens/vertical/nuvo3window.h"

#include <QObject>
#include <QString>

#include <memory>

namespace lexora {

// The program as a whole: the session, every window, and how the screens hand over to each
// other. All windows live as long as the program; moving between screens shows one and hides
// another.
class Application : public QObject {
    Q_OBJECT
public:
    struct Options {
        int maxLimit = 26;
        std::uint64_t seed = 0;
        QString wordFile;      // Data/Words.dic beside the program
        bool modalMessages = true; // false: messages are only recorded (tests)
    };

    explicit Application(const Options& options, MessageSink* messages = nullptr);
    ~Application() override;

    // Start-up: the idle sample, the word list, and the first screen.
    void start();
    // The orderly end: every window goes, the event loop ends.
    void quit();

    GameSession& session() { return *session_; }
    Nuvo1Window& nuvo1() { return *nuvo1_; }
    Nuvo3Window& nuvo3() { return *nuvo3_; }

signals:
    void finished();

private:
    void showScreen(QWidget& window);

    Options options_;
    QWidget* front_ = nullptr;
    std::unique_ptr<QtMessageBox> ownMessages_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<Nuvo1Window> nuvo1_;
    std::unique_ptr<Nuvo3Window> nuvo3_;
};

} // namespace lexora
