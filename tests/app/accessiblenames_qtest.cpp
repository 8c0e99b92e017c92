// What a screen reader meets on every screen: the whole accessible tree of each window and
// dialog walked, every control in it named; the length bars read as the lengths shown.
#include "app/application.h"
#include "screens/help/helpnavigator.h"
#include "screens/help/helppagewindow.h"
#include "screens/help/shortcutswindow.h"
#include "screens/home/gameiddialog.h"
#include "screens/home/resumeoffer.h"
#include "screens/settings/viewsettings.h"
#include "screens/stats/statswindow.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/recordingsink.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace lexora;

namespace {

// The roles a player operates, each of which must say what it is for.
bool isControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTabList:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

QString describe(QAccessibleInterface* iface) {
    QString path;
    for (QAccessibleInterface* i = iface; i; i = i->parent()) {
        const QString name = i->object() ? i->object()->objectName() : QString();
        path.prepend(QStringLiteral("/%1(%2)").arg(
            i->object() ? QString::fromLatin1(i->object()->metaObject()->className())
                        : QStringLiteral("?"),
            name));
        if (i->object() && i->object()->isWidgetType() &&
            static_cast<QWidget*>(i->object())->isWindow())
            break;
    }
    return path;
}

// Every shown control under `iface` with no name, as paths of class and object names.
void unnamedControls(QAccessibleInterface* iface, QStringList& found, int depth = 0) {
    if (!iface || iface->state().invisible || depth > 40) return;
    if (isControl(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
        found << describe(iface);
    // Items inside a list, table or tree are its content, not controls of the screen.
    if (iface->role() == QAccessible::Table || iface->role() == QAccessible::Tree ||
        iface->role() == QAccessible::List)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        unnamedControls(iface->child(i), found, depth + 1);
}

QStringList unnamedIn(QWidget& window) {
    QStringList found;
    unnamedControls(QAccessible::queryAccessibleInterface(&window), found);
    return found;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

    testing::RecordingSink sink;
    testing::RecordingDisplay display{{800, 600, 32}};
    std::unique_ptr<Application> app;

    void check(QWidget& window, const char* what) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList found = unnamedIn(window);
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                                         found.join(QStringLiteral("; ")))));
    }

  private slots:
    void init() {
        Application::Options options;
        options.display = &display;
        app = std::make_unique<Application>(options, &sink);
        app->start();
    }
    void cleanup() { app.reset(); }

    void everyControlOnEveryScreenHasAName() {
        check(app->home(), "home screen");
        // The unfinished-game offer and the home screen's later stages.
        app->home().resumeOffer()->offer(QStringLiteral("Words, length 5: line 3 of 11"));
        check(app->home(), "home screen with the offer");
        app->home().withdrawResumeOffer();
        emit app->home().familyChosen(Family::Normal);
        check(app->home(), "home screen, second stage");

        HorizontalWindow& custom = app->horizontalWindow();
        check(custom, "options panel");
        check(app->verticalWindow(), "vertical board");
        LevelsWindow& levels = app->levels();
        check(levels, "levels");
        levels.showFamily(Family::Ufo);
        check(levels, "UFO levels");
        for (int page = 5; page <= 9; ++page)
            if (HelpPageWindow* w = app->help().page(page)) check(*w, "help page");
        app->openStatistics();
        QVERIFY(app->statistics());
        check(*app->statistics(), "statistics");

        SettingsDialog settings(viewSettings());
        check(settings, "settings");
        GameIdDialog gameId({});
        check(gameId, "game id");
        ShortcutsWindow shortcuts;
        check(shortcuts, "shortcuts");
        AboutBox about;
        check(about, "about");
    }

    // The bars stand the other way up from their positions; a screen reader hears the lengths
    // the captions show, and setting a value sets that length.
    void lengthBarsAreReadAsTheLengthsShown() {
        HorizontalWindow& custom = app->horizontalWindow();
        custom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&custom));
        for (Control c : {Control::MinLength, Control::MaxLength}) {
            auto* bar = qobject_cast<QScrollBar*>(custom.control(c));
            QVERIFY(bar);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
            QVERIFY(iface && iface->valueInterface());
            QCOMPARE(iface->valueInterface()->currentValue().toInt(),
                     app->session().panel().value(c));
            iface->valueInterface()->setCurrentValue(4);
            QCOMPARE(app->session().panel().value(c), 4);
            QCOMPARE(iface->valueInterface()->currentValue().toInt(), 4);
        }
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessiblenames_qtest.moc"
