#include "singleinstance.h"

#include <QDir>
#include <QStandardPaths>

namespace lexora {

SingleInstance::SingleInstance(const QString& name) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(name + QStringLiteral(".lock")));
    lock_->setStaleLockTime(0); // a lock is stale only when its owner process is gone
    acquired_ = lock_->tryLock(0);
}

QString SingleInstance::lockPath() const {
    return lock_ ? lock_->fileName() : QString();
}

} // namespace lexora
