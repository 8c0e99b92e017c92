#include "singleinstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace lexora {

namespace {

// A copy of the game that is taking the lock creates the file first and writes its process id
// into it just after: a file only moments old may be a lock being written, not garbage.
bool mayBeBeingWritten(const QFileInfo& file) {
    return file.lastModified().msecsTo(QDateTime::currentDateTime()) < 1000;
}

} // namespace

SingleInstance::SingleInstance(const QString& name) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".lock"));
    lock_ = std::make_unique<QLockFile>(path);
    lock_->setStaleLockTime(0); // a lock is stale only when its owner process is gone

    // QLockFile clears a lock whose process is gone by itself. What it refuses is a lock it
    // cannot read (empty, garbled, a directory): that one names no running copy either.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (lock_->tryLock(0)) {
            outcome_ = Outcome::Held;
            return;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            problem_ = QStringLiteral("cannot create the lock file %1").arg(path);
            return;
        }
        qint64 pid = 0;
        QString host;
        QString app;
        if (lock_->getLockInfo(&pid, &host, &app)) {
            outcome_ = Outcome::OtherCopy;
            return;
        }
        const QFileInfo file(path);
        if (file.isDir()) {
            // Only an empty directory is removed: whatever is inside is somebody's.
            if (!QDir().rmdir(path)) {
                problem_ = QStringLiteral("%1 is a directory that is not empty").arg(path);
                return;
            }
            continue;
        }
        if (mayBeBeingWritten(file)) {
            QThread::msleep(200);
            if (lock_->getLockInfo(&pid, &host, &app)) continue; // judged again by tryLock
        }
        if (!QFile::remove(path) && QFileInfo::exists(path)) {
            problem_ = QStringLiteral("cannot remove the unreadable lock file %1").arg(path);
            return;
        }
    }
    problem_ = QStringLiteral("cannot take the lock %1").arg(path);
}

QString SingleInstance::lockPath() const {
    return lock_ ? lock_->fileName() : QString();
}

} // namespace lexora
