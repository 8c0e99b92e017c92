#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace lexora {

// One copy of the game at a time: a lock file in the user's runtime directory, held for as
// long as the program runs. Only a lock that names a running copy of the game keeps a start
// out: one left behind by a crashed copy, an empty or garbled file, or an empty directory in
// its place is cleared away. When no lock can be taken at all (a directory that is not empty, a
// runtime directory without write permission), the game runs without one rather than not at all.
class SingleInstance {
  public:
    enum class Outcome {
        Held,        // this copy holds the lock
        OtherCopy,   // another copy of the game is running
        Unavailable, // no lock could be taken; problem() says why
    };

    explicit SingleInstance(const QString& name = QStringLiteral("lexora"));
    Outcome outcome() const { return outcome_; }
    // True when this copy holds the lock.
    bool acquired() const { return outcome_ == Outcome::Held; }
    // True when another copy is running: this one should leave without showing anything.
    bool anotherCopyRunning() const { return outcome_ == Outcome::OtherCopy; }
    // Why no lock could be taken, in a few words for one line of standard error.
    const QString& problem() const { return problem_; }
    QString lockPath() const;

  private:
    std::unique_ptr<QLockFile> lock_;
    Outcome outcome_ = Outcome::Unavailable;
    QString problem_;
};

} // namespace lexora
