#include "singleinstance.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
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
        ::listen(fd, 16) != 0) {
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
    bool raise = false;
    QStringList games;
    for (;;) {
        const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) break;
        // One short request per connection: "raise" or "game ID".
        char request[600] = {};
        timeval wait{0, 200 * 1000};
        ::setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        ssize_t got = 0;
        while (got < ssize_t(sizeof(request)) && !std::memchr(request, '\n', std::size_t(got))) {
            const ssize_t n = ::recv(peer, request + got, sizeof(request) - std::size_t(got), 0);
            if (n <= 0) break;
            got += n;
        }
        const QByteArray text(request, got);
        bool taken = false;
        if (text.startsWith("raise")) {
            raise = taken = true;
        } else if (text.startsWith("game ") && text.endsWith('\n')) {
            games << QString::fromUtf8(text.mid(5).chopped(1));
            taken = true;
        }
        // The answer that lets the second start leave knowing it was heard.
        if (taken) ::send(peer, "ok\n", 3, MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(peer);
    }
    if (raise && games.isEmpty()) emit raiseRequested();
    for (const QString& id : games)
        emit gameRequested(id);
#endif
}

SingleInstance::Answer SingleInstance::askToRaise() const {
    return ask("raise\n");
}

SingleInstance::Answer SingleInstance::askToPlay(const QString& id) const {
    return ask("game " + id.toUtf8() + '\n');
}

SingleInstance::Answer SingleInstance::ask(const QByteArray& request) const {
#if defined(Q_OS_UNIX)
    if (!anotherCopyRunning()) return Answer::NotAsked;
    sockaddr_un address;
    if (!socketAddress(socketPath_, &address)) return Answer::NotAsked;
    // Nothing here may wait for long: a copy that is stopped (SIGSTOP) or hung accepts no
    // connection, and once its queue is full a blocking connect would wait for ever.
    QElapsedTimer clock;
    clock.start();
    const auto left = [&clock] {
        return int(std::max<qint64>(0, AnswerTimeoutMs - clock.elapsed()));
    };
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return Answer::NotAsked;
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) break;
        if (errno == EISCONN) break;
        if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, left()) <= 0) return Answer::NoAnswer;
            int error = 0;
            socklen_t size = sizeof(error);
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0) return Answer::NotAsked;
            break;
        }
        // A full queue: the copy is not taking connections. Tried again until the time is up.
        if (errno != EAGAIN && errno != EINTR) return Answer::NotAsked;
        if (left() == 0) return Answer::NoAnswer;
        ::poll(nullptr, 0, std::min(50, left()));
    }
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(fd, request.constData() + sent, std::size_t(request.size() - sent),
                                 MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) return Answer::NotAsked;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, left()) <= 0) return Answer::NoAnswer;
    }
    char reply[3] = {};
    qsizetype got = 0;
    while (got < 3) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, left()) <= 0) return Answer::NoAnswer;
        const ssize_t n = ::recv(fd, reply + got, std::size_t(3 - got), 0);
        if (n == 0) return Answer::NoAnswer; // closed without taking it
        if (n < 0 && errno != EAGAIN && errno != EINTR) return Answer::NoAnswer;
        if (n > 0) got += n;
    }
    return std::memcmp(reply, "ok\n", 3) == 0 ? Answer::Done : Answer::NoAnswer;
#else
    Q_UNUSED(request);
    return Answer::NotAsked;
#endif
}

} // namespace lexora
