#include "singleinstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace lexora {

namespace {

// A copy of the game that is taking the lock creates the file first and writes its process id
// into it just after: a file only moments old may be a lock being written, not garbage.
bool mayBeBeingWritten(const QFileInfo& file) {
    return file.lastModified().msecsTo(QDateTime::currentDateTime()) < 1000;
}

// Whether the copy a readable lock names can be shown to be running; `why` says why not.
// QLockFile has already cleared a lock of this machine whose process is gone; what it keeps is
// a lock of another machine (it cannot look there) and one whose process it could not name.
bool ownerShownRunning(qint64 pid, const QString& app, const QString& host, QString* why) {
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        *why = QStringLiteral("it named a copy on the machine \"%1\"").arg(host);
        return false;
    }
#if defined(Q_OS_UNIX)
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)) {
        *why = QStringLiteral("its process %1 has ended").arg(pid);
        return false;
    }
    // Any user may read a process's short name, unlike the program it runs.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!app.isEmpty() && comm.open(QIODevice::ReadOnly)) {
        const QString name = QString::fromUtf8(comm.readAll()).trimmed();
        if (!name.isEmpty() && name != app.left(name.size())) {
            *why = QStringLiteral("its process %1 is \"%2\", not the game").arg(pid).arg(name);
            return false;
        }
    }
#else
    Q_UNUSED(pid);
    Q_UNUSED(app);
#endif
    return true;
}

#if defined(Q_OS_UNIX)
bool socketAddress(const QString& path, sockaddr_un* address) {
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || native.size() >= qsizetype(sizeof(address->sun_path))) return false;
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, native.constData(), std::size_t(native.size()));
    return true;
}
#endif

} // namespace

SingleInstance::SingleInstance(const QString& name) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".lock"));
    socketPath_ = QDir(dir).filePath(name + QStringLiteral(".socket"));
    lock_ = std::make_unique<QLockFile>(path);
    lock_->setStaleLockTime(0); // a lock is stale only when its owner process is gone

    // QLockFile clears a lock whose process is gone by itself. What it refuses is a lock it
    // cannot read (empty, garbled, a directory) and one it cannot check (another machine's):
    // neither names a copy that can be shown to run.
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
            QString why;
            if (ownerShownRunning(pid, app, host, &why)) {
                outcome_ = Outcome::OtherCopy;
                return;
            }
            if (!lock_->removeStaleLockFile() && QFileInfo::exists(path)) {
                problem_ = QStringLiteral("cannot remove the lock file %1 (%2)").arg(path, why);
                return;
            }
            notice_ = QStringLiteral("took over the lock file %1: %2").arg(path, why);
            continue;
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

SingleInstance::~SingleInstance() {
#if defined(Q_OS_UNIX)
    if (listener_ >= 0) {
        delete requests_;
        ::close(listener_);
        // Still ours: nobody else listens there while this copy holds the lock.
        QFile::remove(socketPath_);
    }
#endif
}

QString SingleInstance::lockPath() const {
    return lock_ ? lock_->fileName() : QString();
}

QString SingleInstance::socketPath() const {
    return socketPath_;
}

bool SingleInstance::listen() {
#if defined(Q_OS_UNIX)
    if (!acquired() || listener_ >= 0) return listener_ >= 0;
    sockaddr_un address;
    if (!socketAddress(socketPath_, &address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    // Whatever is at the socket's place was left by a copy that is gone: this one holds the lock.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd, 4) != 0) {
        ::close(fd);
        return false;
    }
    listener_ = fd;
    requests_ = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(requests_, &QSocketNotifier::activated, this, &SingleInstance::acceptRequest);
    return true;
#else
    return false;
#endif
}

void SingleInstance::acceptRequest() {
#if defined(Q_OS_UNIX)
    bool asked = false;
    for (;;) {
        const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) break;
        // The one request there is; its bytes only need to be the right ones.
        char request[8] = {};
        timeval wait{0, 200 * 1000};
        ::setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        const ssize_t got = ::recv(peer, request, sizeof(request), 0);
        ::close(peer);
        if (got >= 5 && std::memcmp(request, "raise", 5) == 0) asked = true;
    }
    if (asked) emit raiseRequested();
#endif
}

bool SingleInstance::askToRaise() const {
#if defined(Q_OS_UNIX)
    if (!anotherCopyRunning()) return false;
    sockaddr_un address;
    if (!socketAddress(socketPath_, &address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool sent = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
        sent = ::send(fd, "raise\n", 6, MSG_NOSIGNAL) == 6;
    ::close(fd);
    return sent;
#else
    return false;
#endif
}

} // namespace lexora
