// The player's history through the whole program: a game left by Home or Quit is offered on the
// home screen and continues where it stood, or is set aside; a record that no longer plays is
// set aside with a notice; the setting keeps no history at all; and each bad database is said
// once, on the home screen and on standard error, while the game plays on.
#include "app/application.h"
#include "game/homemenu.h"
#include "history/history.h"
#include "screens/home/resumeoffer.h"
#include "screens/settings/viewsettings.h"
#include "tests/platform/recordingdisplay.h"
#include "tests/support/input.h"
#include "tests/support/recordingsink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <memory>

#include <unistd.h>

using namespace lexora;

namespace {

// The program as main() starts it, on its own history file (--database), the history opened
// as the first frame would open it.
struct Program {
    explicit Program(const QString& database) {
        Application::Options options;
        options.seed = 5;
        options.wordFile = QStringLiteral(LEXORA_WORDS_DIC);
        options.display = &display;
        options.database = database;
        app = std::make_unique<Application>(options, &sink);
        app->start();
        app->openHistory();
    }
    ~Program() {
        if (app) app->quit();
    }
    HomeWindow& home() { return app->home(); }
    ResumeOffer& offer() { return *app->home().resumeOffer(); }
    LineGame& board() { return app->session().horizontal(); }

    // Normal Nuvo, Words Normal, the horizontal board, plain letters, Play: a three-letter word.
    void playWords() {
        for (HomeItem item : {HomeItem::NormalFamily, HomeItem::WordsNormal,
                              HomeItem::HorizontalBoard, HomeItem::OrientPlain, HomeItem::Play})
            testing::clickShown(home().control(item));
    }
    void type(const QString& keys) {
        QWidget& window = app->horizontalWindow();
        QVERIFY(window.isVisible());
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : &window, keys);
    }
    void typeAnswer() { type(QString::fromStdString(board().state().answer)); }

    testing::RecordingSink sink;
    testing::RecordingDisplay display{{1280, 1024, 32}};
    std::unique_ptr<Application> app;
};

std::vector<StoredGame> gamesIn(const QString& file) {
    History h(file);
    h.open();
    return h.games();
}

std::optional<GameInProgress> progressIn(const QString& file) {
    History h(file);
    h.open();
    return h.progress();
}

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Runs statements on a file through a connection of its own, as another program would.
bool runSql(const QString& file, const QStringList& statements) {
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("o"));
        db.setDatabaseName(file);
        ok = db.open();
        for (const QString& s : statements)
            ok = ok && QSqlQuery(db).exec(s);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("o"));
    return ok;
}

// What the program writes on standard error while it lives.
class StandardError {
  public:
    StandardError() {
        file_.open();
        std::fflush(stderr);
        saved_ = ::dup(2);
        ::dup2(file_.handle(), 2);
    }
    ~StandardError() { restore(); }
    QStringList lines() {
        restore();
        QFile f(file_.fileName());
        f.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

  private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

// The offer lies inside the window, above every picture of the column and clear of them, and
// its sentence fits its box.
void checkOfferFits(Program& p, QSize size) {
    p.home().showNormal();
    p.home().resize(size);
    QCoreApplication::processEvents();
    QWidget* canvas = p.offer().parentWidget();
    const QRect offer = p.offer().geometry();
    QVERIFY2(canvas->rect().contains(offer),
             qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    for (const HomePicture& picture : HomePictures) {
        QWidget* w = p.home().control(picture.item);
        if (w->isVisible())
            QVERIFY2(!w->geometry().intersects(offer) && w->geometry().top() > offer.bottom(),
                     picture.text);
    }
    for (HomeItem item : {HomeItem::LengthDown, HomeItem::LengthUp})
        QVERIFY(!p.home().control(item)->geometry().intersects(offer));
    // Nor does it cover the corner's buttons (Settings and those beside it) or the notice.
    for (QWidget* w : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != &p.offer() && w->isVisible() &&
            (qobject_cast<QPushButton*>(w) || qobject_cast<QLabel*>(w)))
            QVERIFY2(!w->geometry().intersects(offer), qPrintable(w->objectName()));
    QLabel* text = p.offer().text();
    const QRect need = text->fontMetrics().boundingRect(text->rect().adjusted(0, 0, 0, 10000),
                                                        Qt::TextWordWrap, text->text());
    QVERIFY(need.height() <= text->height());
    QVERIFY(QFontInfo(text->font()).pixelSize() >= 9);
    for (QPushButton* b : {p.offer().continueButton(), p.offer().setAsideButton()})
        QVERIFY(p.offer().rect().contains(b->geometry()));
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString db() const { return dir.filePath(QStringLiteral("history.sqlite")); }

  private slots:
    void initTestCase() {
        // Settings and data of this test's own: the player's are never touched, however it is
        // run.
        QVERIFY(dir.isValid());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    }
    void init() {
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(f));
        // Every test starts from the default settings, whatever one before it left.
        QFile::remove(ViewSettings::filePath());
        applyViewSettings(ViewSettings{});
    }
    void aLeftGameIsOfferedAndContinuesWhereItStood();
    void aVerticalGameComesBackOnTheVerticalBoard();
    void aDeclinedGameIsStoredAsAbandoned();
    void aGameThatNoLongerPlaysIsSetAsideWithANotice();
    void theSettingKeepsNoHistory();
    void badDatabases_data();
    void badDatabases();
};

void HistoryTest::aLeftGameIsOfferedAndContinuesWhereItStood() {
    {
        Program p(db());
        QVERIFY(!p.offer().isVisible());
        p.playWords();
        p.type(QStringLiteral("QQQZZZ"));
        p.type(QStringLiteral("WX")); // typed, not checked
        p.app->horizontalWindow().pressHome();
        QVERIFY(p.home().isVisible());
        QVERIFY(p.offer().isVisible());
        QCOMPARE(p.offer().description(),
                 QStringLiteral("Unfinished game: Words, 3 letters, 2 lines checked. Set aside "
                                "keeps it as given up (a loss)."));
        QCOMPARE(p.offer().continueButton()->accessibleName(),
                 QStringLiteral("Continue the unfinished game"));
        QCOMPARE(p.offer().accessibleDescription(), p.offer().description());
        // Reached from the keyboard: Shift+Tab from the first picture goes round to the
        // corner's buttons (which have no other key, but for Settings and Statistics), and
        // from them to the offer.
        p.home().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.home()));
        QWidget* first = p.home().control(HomeItem::NormalFamily);
        first->setFocus();
        for (const char* corner :
             {"gameIdButton", "dailyButton", "statisticsButton", "settingsButton"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(corner));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), p.offer().setAsideButton());
        QTest::keyClick(p.offer().setAsideButton(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), p.offer().continueButton());
        for (const QSize size : {QSize(800, 600), QSize(1280, 1024), QSize(3840, 2160)})
            checkOfferFits(p, size);

        // Continued in the same run: the letters typed since the last check are there too.
        testing::clickShown(p.offer().continueButton());
        QVERIFY(p.app->horizontalWindow().isVisible());
        QVERIFY(!p.home().isVisible());
        QCOMPARE(p.board().lineCount().line, 3);
        QCOMPARE(p.board().state().typedCount, 2);
        // Quit keeps it for the next run, not yet stored.
    }
    QVERIFY(gamesIn(db()).empty());
    QVERIFY(progressIn(db()));

    Program p(db());
    QVERIFY(p.offer().isVisible());
    testing::clickShown(p.offer().continueButton());
    QCOMPARE(p.board().lineCount().line, 3);
    QCOMPARE(p.board().state().typedCount, 2);
    p.type(QStringLiteral("\b\b"));
    QCOMPARE(p.board().state().typedCount, 0);
    p.typeAnswer();
    QCOMPARE(p.board().gameEnd().ending, Ending::Won);
    const std::vector<StoredGame> games = p.app->history()->games();
    QCOMPARE(games.size(), std::size_t(1));
    QCOMPARE(games[0].summary.result, GameResult::Won);
    QCOMPARE(games[0].summary.linesUsed, 3);
    QVERIFY(!p.app->history()->progress());
}

void HistoryTest::aVerticalGameComesBackOnTheVerticalBoard() {
    int digits = 0;
    {
        Program p(db());
        // The UFO family goes from the board straight to Play.
        for (HomeItem item :
             {HomeItem::UfoFamily, HomeItem::Numbers, HomeItem::VerticalBoard, HomeItem::Play})
            testing::clickShown(p.home().control(item));
        QVERIFY(p.app->verticalWindow().isVisible());
        // One line that is not the answer.
        QString line;
        for (const char c : p.app->session().vertical().state().answer)
            line += c == '0' ? u'1' : u'0';
        digits = static_cast<int>(line.size());
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget()
                                                     : &p.app->verticalWindow(),
                         line);
        QCOMPARE(p.app->session().vertical().lineCount().line, 2);
    }
    Program p(db());
    QCOMPARE(p.offer().description(),
             QStringLiteral("Unfinished game: UFO Numbers, %1 digits, vertical board, 1 line "
                            "checked. Set aside keeps it as given up (a loss).")
                 .arg(digits));
    testing::clickShown(p.offer().continueButton());
    QVERIFY(p.app->verticalWindow().isVisible());
    QVERIFY(!p.home().isVisible());
    QVERIFY(!p.app->horizontalWindow().isVisible());
    QCOMPARE(p.app->session().vertical().lineCount().line, 2);
    QVERIFY(p.app->session().panel().options().ufo);
}

void HistoryTest::aDeclinedGameIsStoredAsAbandoned() {
    Program p(db());
    History& history = *p.app->history();
    // Set aside.
    p.playWords();
    p.type(QStringLiteral("QQQ"));
    p.app->horizontalWindow().pressHome();
    QVERIFY(p.offer().isVisible());
    testing::clickShown(p.offer().setAsideButton());
    QVERIFY(!p.offer().isVisible());
    QCOMPARE(history.games().size(), std::size_t(1));
    QCOMPARE(history.games()[0].summary.result, GameResult::Abandoned);
    QCOMPARE(history.games()[0].summary.linesUsed, 1);

    // Another game played instead: the waiting one is stored first.
    p.playWords();
    p.type(QStringLiteral("ZZZ"));
    p.app->horizontalWindow().pressHome();
    QVERIFY(p.offer().isVisible());
    p.playWords();
    QCOMPARE(history.games().size(), std::size_t(2));
    QCOMPARE(history.games()[1].summary.result, GameResult::Abandoned);
    QVERIFY(!history.progress());

    // New on the board leaves the game at once.
    p.type(QStringLiteral("QQQ"));
    p.app->session().pressStart();
    QCOMPARE(history.games().size(), std::size_t(3));
    p.typeAnswer();
    QCOMPARE(history.games().size(), std::size_t(4));
    QCOMPARE(history.games()[3].summary.result, GameResult::Won);
}

void HistoryTest::aGameThatNoLongerPlaysIsSetAsideWithANotice() {
    // A record that no longer reads: set aside as soon as the history opens.
    {
        History h(db());
        h.open();
        GameInProgress broken;
        broken.gameId = QStringLiteral("not an id");
        broken.record = QStringLiteral("lexora-record 7\n");
        broken.started = QDateTime::currentDateTime();
        QVERIFY(h.saveProgress(broken));
    }
    {
        Program p(db());
        QVERIFY(!p.offer().isVisible());
        QCOMPARE(p.app->notices(),
                 QStringList{QStringLiteral("Your unfinished game could not be read; it was set "
                                            "aside.")});
        QVERIFY(p.home().notice()->isVisible());
        QVERIFY(!p.app->history()->progress());
    }

    // A record the word list no longer gives: Continue sets it aside and the home screen stays.
    QString record;
    {
        Program p(db());
        p.playWords();
        p.type(QStringLiteral("QQQ"));
        record = QString::fromStdString(toText(*p.app->session().record()));
        p.app->horizontalWindow().pressHome();
    }
    const QString answer = QStringLiteral("answer ") +
                           record.section(QStringLiteral("answer "), 1).section(u'\n', 0, 0);
    {
        History h(db());
        h.open();
        GameInProgress changed = *h.progress();
        changed.record.replace(answer, QStringLiteral("answer QZX"));
        QVERIFY(changed.record != record);
        QVERIFY(h.saveProgress(changed));
    }
    Program p(db());
    QVERIFY(p.offer().isVisible());
    testing::clickShown(p.offer().continueButton());
    QVERIFY(p.home().isVisible());
    QVERIFY(!p.offer().isVisible());
    QCOMPARE(p.app->notices(),
             QStringList{QStringLiteral("Your unfinished game could not be continued; it was set "
                                        "aside.")});
    const std::vector<StoredGame> games = p.app->history()->games();
    QCOMPARE(games.size(), std::size_t(1));
    QCOMPARE(games[0].summary.result, GameResult::Abandoned);
    QVERIFY(games[0].record.contains(QStringLiteral("answer QZX")));
    // The home screen plays on.
    p.playWords();
    p.typeAnswer();
    QCOMPARE(p.board().gameEnd().ending, Ending::Won);
    QCOMPARE(p.app->history()->games().size(), std::size_t(2));
}

void HistoryTest::theSettingKeepsNoHistory() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(data.startsWith(dir.path()));
    QDir(data).removeRecursively();
    ViewSettings off;
    off.keepHistory = false;
    QVERIFY(off.save());
    {
        Program p({}); // the usual place
        QVERIFY(!p.app->history());
        p.playWords();
        p.type(QStringLiteral("QQQ"));
        p.app->horizontalWindow().pressHome();
        QVERIFY(!p.offer().isVisible());
        p.playWords();
        p.typeAnswer();
        QCOMPARE(p.board().gameEnd().ending, Ending::Won);
    }
    QVERIFY2(!QFileInfo::exists(data), qPrintable(data));

    // Turned on, the history opens and records; turned off again it is let go mid-game.
    {
        Program p(db());
        QVERIFY(!p.app->history());
        ViewSettings on = viewSettings();
        on.keepHistory = true;
        applyViewSettings(on);
        p.app->setKeepingHistory(true);
        QVERIFY(p.app->history());
        p.playWords();
        p.type(QStringLiteral("QQQ"));
        applyViewSettings(off);
        p.app->setKeepingHistory(false);
        QVERIFY(!p.app->history());
        p.type(QStringLiteral("ZZZ"));
        p.typeAnswer();
    }
    QVERIFY(gamesIn(db()).empty());
    const auto progress = progressIn(db());
    QVERIFY(progress);
    QCOMPARE(progress->linesChecked, 1);
}

void HistoryTest::badDatabases_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");    // in the one notice
    QTest::addColumn<bool>("movedAside"); // and a new history begun
    QTest::addColumn<bool>("records");
    // Named with --database, a file that is not a history is somebody else's: left as it is.
    QTest::newRow("random bytes") << "noise"
                                  << "left as it is" << false << false;
    QTest::newRow("cut to half") << "cut"
                                 << "moved to" << true << true;
    QTest::newRow("another program's database") << "foreign"
                                                << "left as it is" << false << false;
    QTest::newRow("a newer version's history") << "newer"
                                               << "newer version" << false << false;
    QTest::newRow("a folder for --database that cannot be made")
        << "nofolder"
        << "without keeping a history" << false << false;
    QTest::newRow("a data folder that cannot be made")
        << "nodatafolder"
        << "without keeping a history" << false << false;
}

void HistoryTest::badDatabases() {
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QFETCH(bool, movedAside);
    QFETCH(bool, records);
    QString file = db();
    if (kind == u"noise") {
        QByteArray noise(8192, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = static_cast<char>((i * 7919 + 13) % 251);
        QVERIFY(write(file, noise));
    } else if (kind == u"cut" || kind == u"newer") {
        {
            History h(file);
            QCOMPARE(h.open(), History::State::Writable);
            StoredGame g;
            g.gameId = QStringLiteral("1-0000");
            g.record = QString(4000, u'x');
            g.started = g.ended = QDateTime::currentDateTime();
            for (int i = 0; i < 40; ++i)
                QVERIFY(h.recordGame(g));
            GameInProgress waiting;
            waiting.gameId = g.gameId;
            waiting.started = g.started;
            waiting.record = QStringLiteral("lexora-record 1\n");
            QVERIFY(h.saveProgress(waiting));
        }
        QVERIFY(runSql(file, {QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")}));
        if (kind == u"cut")
            QVERIFY(write(file, contents(file).left(contents(file).size() / 2)));
        else
            QVERIFY(runSql(file, {QStringLiteral("PRAGMA user_version = 99"),
                                  QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")}));
    } else if (kind == u"foreign") {
        QVERIFY(runSql(file, {QStringLiteral("CREATE TABLE recipes (name TEXT)")}));
    } else if (kind == u"nofolder") {
        QVERIFY(write(dir.filePath(QStringLiteral("a file")), "x"));
        file = dir.filePath(QStringLiteral("a file/history.sqlite"));
    }
    // The usual place (no --database), in a data folder under a file.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const struct Restore {
        QByteArray value;
        ~Restore() { qputenv("XDG_DATA_HOME", value); }
    } restore{dataHome};
    if (kind == u"nodatafolder") {
        QVERIFY(write(dir.filePath(QStringLiteral("a file")), "x"));
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("a file/data")).toLocal8Bit());
        file = History::defaultPath();
        QVERIFY(file.startsWith(dir.filePath(QStringLiteral("a file/data/"))));
    }
    const QByteArray before = contents(file);

    StandardError err;
    auto p = std::make_unique<Program>(kind == u"nodatafolder" ? QString() : file);
    const QStringList errors = err.lines();
    // Said once, in one line, on standard error and on the home screen.
    QCOMPARE(p->app->notices().size(), 1);
    const QString notice = p->app->notices().first();
    QVERIFY2(notice.contains(said), qPrintable(notice));
    QCOMPARE(errors.filter(said).size(), 1);
    QVERIFY(p->home().notice()->isVisible());
    QCOMPARE(p->home().notice()->text(), notice);
    // Where the games go unrecorded, the statistics say why in one sentence of their own: the
    // history's reason, not the program's name in the middle of it.
    if (!records) {
        const QString why = QString::fromStdString(p->app->routes().statisticsNotice(true));
        QVERIFY2(why.contains(said) && !why.contains(u"Lexora: "), qPrintable(why));
    }
    // Nothing to continue in a file that cannot be written.
    QVERIFY(!p->offer().isVisible());

    QStringList aside = QDir(dir.path()).entryList({QStringLiteral("history.sqlite.damaged*")});
    aside.removeIf([](const QString& f) { return f.endsWith(u"-wal") || f.endsWith(u"-shm"); });
    if (movedAside) {
        QCOMPARE(aside.size(), 1);
        QCOMPARE(contents(dir.filePath(aside.first())), before);
    } else {
        QVERIFY(aside.isEmpty());
    }

    // The game plays whatever the file, and goes into the new one where there is one.
    p->playWords();
    p->type(QStringLiteral("QQQ"));
    p->typeAnswer();
    QCOMPARE(p->board().gameEnd().ending, Ending::Won);
    QCOMPARE(p->app->notices().size(), 1);
    p.reset();
    if (records) {
        const std::vector<StoredGame> games = gamesIn(file);
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(games[0].summary.result, GameResult::Won);
    } else if (kind == u"newer" || kind == u"noise" || kind == u"foreign") {
        QCOMPARE(contents(file), before);
    } else {
        QVERIFY(!QFileInfo::exists(file));
    }
}

QTEST_MAIN(HistoryTest)
#include "history_qtest.moc"
