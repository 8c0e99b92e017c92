#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace lexora {

// One copy of the game at a time: a lock file in the user's runtime directory, held for as
// long as the program runs. A lock left behind by a crashed copy is recognised as stale.
class SingleInstance {
  public:
    explicit SingleInstance(const QString& name = QStringLiteral("lexora"));
    // True when this copy holds the lock; false when another copy is running.
    bool acquired() const { return acquired_; }
    QString lockPath() const;

  private:
    std::unique_ptr<QLockFile> lock_;
    bool acquired_ = false;
};

} // namespace lexora
