#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

namespace lexora {

// One copy of the game at a time: a lock file in the user's runtime directory, held for as
// long as the program runs. Only a lock that names a running copy of the game keeps a start
// out: one left behind by a crashed copy, one that names another machine (whose processes
// cannot be checked from here), an empty or garbled file, or an empty directory in its place
// is cleared away. When no lock can be taken at all (a directory that is not empty, a runtime
// directory without write permission), the game runs without one rather than not at all.
//
// Beside the lock the copy that holds it listens on a local socket; a second start asks it
// through that socket to bring its window to the front before leaving.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Outcome {
        Held,        // this copy holds the lock
        OtherCopy,   // another copy of the game is running
        Unavailable, // no lock could be taken; problem() says why
    };

    explicit SingleInstance(const QString& name = QStringLiteral("lexora"));
    ~SingleInstance() override;
    Outcome outcome() const { return outcome_; }
    // True when this copy holds the lock.
    bool acquired() const { return outcome_ == Outcome::Held; }
    // True when another copy is running: this one should leave without showing anything.
    bool anotherCopyRunning() const { return outcome_ == Outcome::OtherCopy; }
    // Why no lock could be taken, in a few words for one line of standard error.
    const QString& problem() const { return problem_; }
    // A lock that was taken over although it named a copy (on another machine, or a process
    // that is not the game), in one line; empty otherwise.
    const QString& notice() const { return notice_; }
    QString lockPath() const;
    QString socketPath() const;

    // Holding the lock: listens for a second start's request (raiseRequested). Does nothing
    // without the lock or where local sockets are not available; false when it could not.
    bool listen();
    // What became of a request to the copy that is running.
    enum class Answer {
        Done,     // it took the request
        NoAnswer, // it is there but did not answer in time (stopped, or hung)
        NotAsked, // it does not listen, or is not there any more
    };
    // How long a second start waits for the running copy: a stopped copy must not hold it.
    static constexpr int AnswerTimeoutMs = 1000;
    // Another copy running: asks it to bring its window to the front.
    Answer askToRaise() const;
    // Another copy running: asks it to start the game `id` names (and come to the front).
    Answer askToPlay(const QString& id) const;

  signals:
    void raiseRequested();
    void gameRequested(const QString& id);

  private:
    void acceptRequest();
    Answer ask(const QByteArray& request) const;

    std::unique_ptr<QLockFile> lock_;
    Outcome outcome_ = Outcome::Unavailable;
    QString problem_;
    QString notice_;
    QString socketPath_;
    int listener_ = -1;
    QSocketNotifier* requests_ = nullptr;
};

} // namespace lexora
