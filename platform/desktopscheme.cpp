/*
 * Follows the desktop's light or dark preference through the freedesktop Settings portal on the
 * session bus. start subscribes to SettingChanged and asks ReadOne, and if that call fails it asks
 * Read. Replies and change signals both pass through take, which unwraps nested variants, maps the
 * portal value to dark or light, and emits changed only when the result differs. Without a bus, or
 * for any value other than 1 or 2, the platform darkness given to the constructor stands.
 */
#include "desktopscheme.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace lexora {

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString Appearance = QStringLiteral("org.freedesktop.appearance");
const QString ColorScheme = QStringLiteral("color-scheme");

// A value as the portal sends it: Read wraps it in one variant more than ReadOne does.
QVariant unwrap(QVariant value) {
    // At most three layers are peeled, so a deeply nested value stops here instead of looping on.
    for (int depth = 0; depth < 3; ++depth) {
        if (value.canConvert<QDBusVariant>() &&
            value.metaType() == QMetaType::fromType<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        else if (value.metaType() == QMetaType::fromType<QDBusArgument>())
            value = qdbus_cast<QDBusVariant>(value.value<QDBusArgument>()).variant();
        else
            break;
    }
    return value;
}

} // namespace

DesktopScheme::DesktopScheme(bool platformDark, QObject* parent)
    : QObject(parent), platformDark_(platformDark), dark_(platformDark) {}

DesktopScheme::~DesktopScheme() {
    // Disconnects only when start's connect succeeded.
    if (listening_)
        QDBusConnection::sessionBus().disconnect(
            Service, Path, Interface, QStringLiteral("SettingChanged"), this,
            SLOT(settingChanged(QString, QString, QDBusVariant)));
}

void DesktopScheme::start() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return; // no bus: the platform's palette stands
    // The slot's argument type is looked up by name: known only once registered.
    qRegisterMetaType<QDBusVariant>();
    listening_ = bus.connect(Service, Path, Interface, QStringLiteral("SettingChanged"), this,
                             SLOT(settingChanged(QString, QString, QDBusVariant)));
    ask("ReadOne");
}

void DesktopScheme::ask(const char* method) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QString::fromLatin1(method));
    call << Appearance << ColorScheme;
    // ReadOne is the portal's newer call; an older portal answers only Read.
    const bool newer = qstrcmp(method, "ReadOne") == 0;
    QDBusConnection::sessionBus().callWithCallback(call, this, SLOT(answered(QDBusMessage)),
                                                   newer ? SLOT(readOneFailed()) : nullptr);
}

void DesktopScheme::readOneFailed() {
    ask("Read");
}

void DesktopScheme::answered(const QDBusMessage& reply) {
    // Error replies and replies with no arguments are ignored, leaving the current scheme as it
    // is.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        take(reply.arguments().constFirst());
}

void DesktopScheme::settingChanged(const QString& nameSpace, const QString& key,
                                   const QDBusVariant& value) {
    // Changes to other settings on the same signal are ignored.
    if (nameSpace == Appearance && key == ColorScheme) take(value.variant());
}

void DesktopScheme::take(const QVariant& value) {
    const QVariant plain = unwrap(value);
    bool ok = false;
    const uint preference = plain.toUInt(&ok);
    // Portal value 1 means dark and 2 means light. 0, any other number or an unreadable value
    // falls back to the platform's own darkness.
    const bool dark =
        ok && preference == 1 ? true : (ok && preference == 2 ? false : platformDark_);
    // No signal when nothing changed: dark_ starts at the platform's darkness, so a first answer
    // agreeing with it emits nothing.
    if (dark == dark_) return;
    dark_ = dark;
    emit changed(dark_);
}

} // namespace lexora
