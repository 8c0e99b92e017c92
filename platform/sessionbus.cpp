/*
 * Fills in DBUS_SESSION_BUS_ADDRESS only when it is empty and only on Unix desktops other than
 * macOS, from the user's runtime bus socket or else a disabled address.
 */
#include "sessionbus.h"

#include <QByteArray>
#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lexora {

namespace {

constexpr const char* AddressVariable = "DBUS_SESSION_BUS_ADDRESS";

// The user's own bus socket in the runtime folder, or an empty string.
QByteArray userBusSocket() {
#if defined(Q_OS_UNIX)
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return {};
    const QByteArray path = runtime + "/bus";
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return {};
    // Anything at that path that is not a socket, or belongs to another user, is not taken as this
    // user's bus.
    if (!S_ISSOCK(info.st_mode) || info.st_uid != ::getuid()) return {};
    return path;
#else
    return {};
#endif
}

} // namespace

void chooseSessionBus() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty(AddressVariable)) return;
    const QByteArray socket = userBusSocket();
    qputenv(AddressVariable, socket.isEmpty() ? QByteArray("disabled:") : "unix:path=" + socket);
#endif
}

} // namespace lexora
