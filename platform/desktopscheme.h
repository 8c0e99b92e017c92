#pragma once

#include <QObject>

class QDBusMessage;
class QDBusVariant;

namespace lexora {

// The desktop's preferred colour scheme, as the freedesktop settings portal tells it
// (org.freedesktop.appearance color-scheme: 0 no preference, 1 dark, 2 light), followed
// while the game runs. Where no portal answers, or it states no preference, the lightness of
// the platform's own palette decides.
//
// Nothing is asked of the bus before start(), and start() only sends: the answer comes back
// through the event loop, so the first frame never waits on the bus. Destroying the object
// leaves nothing behind on the bus (its signal match is removed).
class DesktopScheme : public QObject {
    Q_OBJECT
  public:
    // platformDark: the answer when the portal has none.
    explicit DesktopScheme(bool platformDark, QObject* parent = nullptr);
    ~DesktopScheme() override;

    void start();
    bool isDark() const { return dark_; }

  signals:
    void changed(bool dark);

  private slots:
    void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
    void answered(const QDBusMessage& reply);
    void readOneFailed();

  private:
    void take(const QVariant& value);
    void ask(const char* method);

    bool platformDark_;
    bool dark_;
    bool listening_ = false;
};

} // namespace lexora
