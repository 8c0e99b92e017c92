// A monkey: the whole program offscreen, fed a seeded stream of random but weighted events on
// whatever screen is in front (pictures, level buttons, the panel's check boxes and scroll
// bars, board cells with both buttons, hearts, hint, the window buttons, letters, digits and
// the game's other keys with F3 (the statistics) and F6 (share), the settings dialog answered
// at random, ids typed into "Play a game id..." (good ones, mistyped ones, a share's first
// line, control characters), the unfinished game's Continue and Set aside and Today's puzzle
// when they are on screen, resizes down to 1 x 1, minimising, maximising, and closing a window
// as the window manager does). After every event the
// options panel must still be whole (exactly one kind, guards clear, lengths within their ranges)
// and nothing may have been thrown out of an event handler. Exit and Quit end the program; the
// monkey starts a new one.
//
// LEXORA_MONKEY_SECONDS (default 30) and LEXORA_MONKEY_SEED (default 1) choose the run; a
// failure prints the seed and every event since the program last started. The run ends by
// printing its reach: the events on each screen and dialog.
#include "app/application.h"
#include "screens/home/gameiddialog.h"
#include "screens/settings/viewsettings.h"
#include "screens/widgets/boardview.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/recordingsink.h"
#include "tools/script/scriptrunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace lexora;

namespace {

// Warnings our code logs when it drops an event that threw; any of them fails the run.
QStringList droppedEvents;
QtMessageHandler previousHandler = nullptr;

void watchWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QStringLiteral("lexora:"))) droppedEvents << text;
    // The offscreen platform says so at every window brought to the front; that is noise here.
    if (text.contains(QStringLiteral("does not support raise()"))) return;
    if (previousHandler) previousHandler(type, context, text);
}

int envInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

QString describe(const QWidget* w) {
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) name += QLatin1Char('#') + w->objectName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(b->text());
    return name;
}

class Monkey {
  public:
    explicit Monkey(unsigned seed) : random_(seed) {}

    // One event; returns its description.
    QString step() {
        QWidget* window = frontWindow();
        if (!window) return restore();
        // What the home screen offers beside its menu is pressed often enough to be played:
        // the unfinished game's Continue and Set aside, Today's puzzle, Play a game id.
        if (pick(12) == 0)
            if (QString what = pressOffer(*window); !what.isEmpty()) return what;
        const int roll = pick(100);
        if (roll < 45) return clickSomething(*window);
        if (roll < 60) return clickBoard(*window);
        if (roll < 95) return pressKey(*window);
        if (roll < 98) return resize(*window);
        return windowState(*window);
    }

    // The settings dialog, open: a palette, the banner, then OK or Cancel (or its frame's
    // close button), as a player trying things would.
    QString answerSettings(SettingsDialog& dialog) {
        dialog.paletteBox()->setCurrentIndex(pick(dialog.paletteBox()->count()));
        if (pick(2) == 0) QTest::mouseClick(dialog.bannerBox(), Qt::LeftButton);
        switch (pick(3)) {
        case 0:
            dialog.accept();
            return QStringLiteral("settings OK");
        case 1:
            dialog.reject();
            return QStringLiteral("settings Cancel");
        default:
            closeFromFrame(dialog);
            return QStringLiteral("settings closed");
        }
    }

    // "Play a game id...", open: something typed into its box (a good id, one with a letter
    // changed, a share's first line, garbage with control characters, nothing), then Enter,
    // Esc or its frame's close button.
    QString answerGameId(GameIdDialog& dialog, const QStringList& goodIds) {
        QString text;
        const QString good =
            goodIds.isEmpty() ? QStringLiteral("1-MA2Q-G") : goodIds[pick(int(goodIds.size()))];
        switch (pick(5)) {
        case 0:
            text = good;
            break;
        case 1:
            text = good;
            text[pick(int(text.size()))] = QLatin1Char("QZ7-"[pick(4)]);
            break;
        case 2:
            text = QStringLiteral("Lexora %1 3/11").arg(good);
            break;
        case 3:
            for (int i = pick(20); i > 0; --i)
                text += QChar(pick(3) == 0 ? 1 + pick(31) : 0x20 + pick(0x450));
            break;
        default:
            break;
        }
        dialog.idBox()->clear();
        bool ascii = true;
        for (const QChar c : text)
            ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
        if (ascii)
            QTest::keyClicks(dialog.idBox(), text);
        else
            dialog.idBox()->insert(text); // pasted: keys cannot type these
        const QString typed = QStringLiteral("typed %1 chars into the game id").arg(text.size());
        switch (pick(3)) {
        case 0:
            QTest::keyClick(dialog.idBox(), Qt::Key_Return);
            // A refused id leaves the dialog open with its reason: closed as a player would.
            if (dialog.isVisible()) dialog.reject();
            return typed + QStringLiteral(", Enter");
        case 1:
            QTest::keyClick(dialog.idBox(), Qt::Key_Escape);
            return typed + QStringLiteral(", Esc");
        default:
            closeFromFrame(dialog);
            return typed + QStringLiteral(", closed");
        }
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  private:
    // The window manager's close button: a close event on the native window, as the platform
    // delivers it.
    static void closeFromFrame(QWidget& window) {
        if (QWindow* native = window.windowHandle()) {
            QCloseEvent close;
            QCoreApplication::sendEvent(native, &close);
        } else {
            window.close();
        }
    }

    QString pressOffer(QWidget& window) {
        std::vector<QAbstractButton*> offers;
        for (QAbstractButton* b : shown<QAbstractButton>(window)) {
            const QString name = b->objectName();
            if (name == u"continueGame" || name == u"setGameAside" || name == u"dailyButton" ||
                name == u"gameIdButton")
                offers.push_back(b);
        }
        if (offers.empty()) return {};
        QAbstractButton* b = offers[static_cast<std::size_t>(pick(int(offers.size())))];
        const QString what = QStringLiteral("press %1").arg(describe(b));
        QTest::mouseClick(b, Qt::LeftButton);
        return what;
    }

    // Every window minimised: the player brings one back from the task bar.
    QString restore() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isMinimized()) {
                w->showNormal();
                return QStringLiteral("restore %1").arg(describe(w));
            }
        return QStringLiteral("(no window)");
    }

    QString windowState(QWidget& window) {
        switch (pick(4)) {
        case 0:
            window.showMinimized();
            return QStringLiteral("minimise %1").arg(describe(&window));
        case 1:
            window.showMaximized();
            return QStringLiteral("maximise %1").arg(describe(&window));
        case 2:
            window.showNormal();
            return QStringLiteral("restore %1").arg(describe(&window));
        default:
            // Leaving the program is rare, as with Exit and Quit.
            if (pick(10) != 0) return pressKey(window);
            closeFromFrame(window);
            return QStringLiteral("close %1 from its frame").arg(describe(&window));
        }
    }

    static QWidget* frontWindow() {
        if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
            return active;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->isMinimized()) return w;
        return nullptr;
    }

    template <typename T> std::vector<T*> shown(QWidget& window) {
        std::vector<T*> out;
        for (T* w : window.findChildren<T*>())
            if (w->isVisible() && w->isEnabled()) out.push_back(w);
        return out;
    }

    QString clickSomething(QWidget& window) {
        std::vector<QWidget*> targets;
        for (QAbstractButton* b : shown<QAbstractButton>(window))
            targets.push_back(b);
        for (QScrollBar* s : shown<QScrollBar>(window))
            targets.push_back(s);
        for (QLineEdit* e : shown<QLineEdit>(window))
            targets.push_back(e);
        // Labels that act on a click (the hint) are QLabels; give them a chance too.
        for (QWidget* w : shown<QWidget>(window))
            if (w->cursor().shape() == Qt::PointingHandCursor) targets.push_back(w);
        if (targets.empty()) return QStringLiteral("(nothing to click)");
        QWidget* target = targets[static_cast<std::size_t>(pick(static_cast<int>(targets.size())))];
        // Leaving the program is one click among many; let games run long enough to matter.
        if (endsTheProgram(target) && pick(20) != 0) return clickBoard(window);
        const QPoint at(pick(std::max(1, target->width())), pick(std::max(1, target->height())));
        const QString what =
            QStringLiteral("click %1 at %2,%3").arg(describe(target)).arg(at.x()).arg(at.y());
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        return what;
    }

    static bool endsTheProgram(const QWidget* w) {
        const auto* b = qobject_cast<const QAbstractButton*>(w);
        return b && (b->text() == QStringLiteral("Exit") || b->text() == QStringLiteral("Quit"));
    }

    QString clickBoard(QWidget& window) {
        const auto boards = shown<BoardView>(window);
        if (boards.empty()) return pressKey(window);
        BoardView* board = boards[static_cast<std::size_t>(pick(static_cast<int>(boards.size())))];
        const QPoint at(pick(std::max(1, board->width())), pick(std::max(1, board->height())));
        const Qt::MouseButton button = pick(3) == 0 ? Qt::LeftButton : Qt::RightButton;
        QTest::mouseClick(board, button, {}, at);
        return QStringLiteral("%1 board at %2,%3")
            .arg(button == Qt::LeftButton ? QStringLiteral("left-click")
                                          : QStringLiteral("right-click"))
            .arg(at.x())
            .arg(at.y());
    }

    QString pressKey(QWidget& window) {
        static const std::vector<std::pair<Qt::Key, const char*>> specials = {
            {Qt::Key_Space, "Space"}, {Qt::Key_Escape, "Esc"},
            {Qt::Key_F5, "F5"},       {Qt::Key_Return, "Enter"},
            {Qt::Key_Tab, "Tab"},     {Qt::Key_Left, "Left"},
            {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"},
            {Qt::Key_Down, "Down"},   {Qt::Key_Backspace, "Backspace"},
            {Qt::Key_Shift, "Shift"}, {Qt::Key_F2, "F2"},
            {Qt::Key_Home, "Home"},   {Qt::Key_Delete, "Delete"},
            {Qt::Key_F3, "F3"},       {Qt::Key_F6, "F6"}};
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        if (pick(30) == 0) {
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
            return QStringLiteral("key Shift+Tab on %1").arg(describe(target));
        }
        const int roll = pick(10);
        if (roll < 6) {
            // Letters (the typing itself) most of the time, digits some of it.
            const bool digit = pick(3) == 0;
            const char c =
                digit ? static_cast<char>('0' + pick(10)) : static_cast<char>('a' + pick(26));
            QTest::keyClick(target, c);
            return QStringLiteral("key %1 on %2").arg(QLatin1Char(c)).arg(describe(target));
        }
        const auto& [key, name] =
            specials[static_cast<std::size_t>(pick(static_cast<int>(specials.size())))];
        QTest::keyClick(target, key);
        return QStringLiteral("key %1 on %2").arg(QLatin1String(name)).arg(describe(target));
    }

    QString resize(QWidget& window) {
        // Mostly sizes a screen has; sometimes far below the window's minimum, or huge.
        const QSize size = pick(4) == 0 ? QSize(1 + pick(3000), 1 + pick(2500))
                                        : QSize(400 + pick(1600), 300 + pick(1000));
        window.resize(size);
        return QStringLiteral("resize %1 to %2x%3")
            .arg(describe(&window))
            .arg(size.width())
            .arg(size.height());
    }

    std::mt19937 random_;
};

// The panel's invariants; empty when they hold.
QString panelFault(const OptionsPanel& panel) {
    const GameOptions& o = panel.options();
    const int kinds = o.words + o.numbers + o.alphabet + o.extreme + o.own;
    if (kinds != 1) return QStringLiteral("%1 kinds checked").arg(kinds);
    if (panel.kindGuard() || panel.moveGuard() || panel.plusGuard())
        return QStringLiteral("a guard left set");
    if (o.minLength < 3 || o.minLength > OptionsPanel::MinLengthMax)
        return QStringLiteral("shortest length %1").arg(o.minLength);
    if (o.maxLength < 3 || o.maxLength > o.maxLengthMax)
        return QStringLiteral("longest length %1 of %2").arg(o.maxLength).arg(o.maxLengthMax);
    return {};
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
  private slots:
    void randomEventsNeverBreakTheGame();
};

void MonkeyTest::randomEventsNeverBreakTheGame() {
    const int seconds = envInt("LEXORA_MONKEY_SECONDS", 30);
    const unsigned seed = static_cast<unsigned>(envInt("LEXORA_MONKEY_SEED", 1));
    previousHandler = qInstallMessageHandler(watchWarnings);
    lexora::testing::RecordingSink sink;
    lexora::testing::RecordingDisplay display{{1280, 1024, 32}};
    Monkey monkey(seed);
    // The settings dialog is answered; any other dialog is closed again at once, as a bored
    // player would.
    Monkey dialogs(seed + 1000);
    QStringList* log = nullptr;
    // Ids of games that can be played, made as the driver makes them.
    QStringList goodIds;
    for (const char* answer : {"CAT", "HOUSE", "PLANET"}) {
        const std::string made = lexora::script::runScriptText(
                                     std::string("words ") + answer + "\nseed 2\nset minLength " +
                                     std::to_string(std::strlen(answer)) + "\nset maxLength " +
                                     std::to_string(std::strlen(answer)) + "\nstart\nid\n")
                                     .output;
        if (const auto at = made.find("id: "); at != std::string::npos)
            goodIds << QString::fromStdString(made.substr(at + 4)).trimmed();
    }
    // The reach: events on each screen and dialog.
    std::map<QString, int> reach;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* settings = qobject_cast<SettingsDialog*>(modal)) {
            ++reach[QStringLiteral("SettingsDialog")];
            const QString what = dialogs.answerSettings(*settings);
            if (log) *log << what;
        } else if (auto* gameId = qobject_cast<GameIdDialog*>(modal)) {
            ++reach[QStringLiteral("GameIdDialog")];
            const QString what = dialogs.answerGameId(*gameId, goodIds);
            if (log) *log << what;
        } else if (modal) {
            ++reach[QString::fromLatin1(modal->metaObject()->className())];
            modal->close();
        }
    });
    closer.start(20);
    QElapsedTimer clock;
    clock.start();
    int events = 0;
    int restarts = 0;
    while (clock.elapsed() < seconds * 1000LL) {
        Application::Options options;
        options.seed = seed + static_cast<unsigned>(restarts);
        options.wordFile = QStringLiteral(LEXORA_WORDS_DIC);
        options.display = &display;
        auto app = std::make_unique<Application>(options, &sink);
        app->start();
        QStringList programLog;
        log = &programLog;
        while (!app->quitting() && clock.elapsed() < seconds * 1000LL) {
            if (QWidget* front = QApplication::activeWindow()) {
                QString where = QString::fromLatin1(front->metaObject()->className());
                if (!front->objectName().isEmpty()) where += QLatin1Char('#') + front->objectName();
                ++reach[where];
            }
            programLog << monkey.step();
            for (const char* what : {"continueGame", "setGameAside", "dailyButton", "gameIdButton",
                                     "key F3", "key F6"})
                if (programLog.constLast().contains(QLatin1String(what)))
                    ++reach[QLatin1String(what)];
            ++events;
            QCoreApplication::processEvents();
            QString fault = panelFault(app->session().panel());
            if (fault.isEmpty() && !droppedEvents.isEmpty()) fault = droppedEvents.join(u'\n');
            if (!fault.isEmpty()) {
                qInstallMessageHandler(previousHandler);
                QFAIL(qPrintable(
                    QStringLiteral("seed %1, program %2: %3\nevents since it started:\n  %4")
                        .arg(seed)
                        .arg(restarts + 1)
                        .arg(fault, programLog.join(QStringLiteral("\n  ")))));
            }
        }
        log = nullptr;
        app.reset();
        ++restarts;
    }
    qInstallMessageHandler(previousHandler);
    std::fprintf(stderr, "monkey: seed %u, %d events, %d programs in %lld ms\n", seed, events,
                 restarts, static_cast<long long>(clock.elapsed()));
    for (const auto& [where, count] : reach)
        std::fprintf(stderr, "monkey: reach: %s %d\n", qPrintable(where), count);
    QVERIFY(events > 0);
}

QTEST_MAIN(MonkeyTest)
#include "monkey_qtest.moc"
