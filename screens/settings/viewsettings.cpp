/*
 * Reads and writes the player's settings in the INI form with a small parser of its own, puts them
 * in force, and builds the dialog that edits them. One table, Rows, drives all three.
 * loadViewSettings looks up each row's section and key. saveViewSettings writes each row back into
 * a fresh parse of the file, so entries it does not know survive. SettingsDialog makes one control
 * per row in table order, so rows_[i] always matches Rows[i]. applyViewSettings stores the
 * settings in inForce and switches the window palette, keeping the platform's first palette so
 * that it can be restored.
 */
#include "viewsettings.h"

#include "platform/desktopscheme.h"
#include "screens/shell/dialoghelp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lexora {

namespace {

// The palettes' keys and names are the palette's own (palette.h).
const std::vector<SettingChoice> PaletteChoices = [] {
    // Built once at start-up from AllPalettes; int(p) is the value that the row's get and set pass
    // around. It is defined above Rows, so the vector is already filled when Rows takes its span.
    std::vector<SettingChoice> all;
    for (PaletteChoice p : AllPalettes)
        all.push_back({paletteKey(p), paletteTitle(p), int(p)});
    return all;
}();
// The key is the text kept in the file and is matched exactly, case included; value is the enum as
// an int.
const std::vector<SettingChoice> SchemeChoices = {
    {QStringLiteral("own"), QStringLiteral("The game's own"), int(WindowScheme::AsSpecified)},
    {QStringLiteral("dark"), QStringLiteral("Dark"), int(WindowScheme::Dark)},
    {QStringLiteral("desktop"), QStringLiteral("Follow the desktop"),
     int(WindowScheme::FollowDesktop)},
};

// In the order the dialog shows them.
const SettingRow Rows[] = {
    {"view", "palette", "&Colours:", "palette", nullptr, nullptr, PaletteChoices,
     [](const ViewSettings& s) { return int(s.palette); },
     [](ViewSettings& s, int v) { s.palette = PaletteChoice(v); }},
    {"view", "windowColours", "Colours of the &windows:", "windowColours",
     "Dark draws the boards, the letter row, the statistics and the dialogs on dark colours",
     nullptr, SchemeChoices, [](const ViewSettings& s) { return int(s.scheme); },
     [](ViewSettings& s, int v) { s.scheme = WindowScheme(v); }},
    {"view", "endBanner", "&Show how each game ended under the board", "endBanner", nullptr,
     &ViewSettings::endBanner},
    {"view", "letterRow", "Show the &letter row under each board", "letterRow", nullptr,
     &ViewSettings::letterRow},
    {"view", "plainShare", "Share results with &plain characters (#, o, .)", "plainShare",
     "For places where the coloured squares do not show", &ViewSettings::plainShare},
    {"Game", "hard", "&Hard mode: letters found must be used again", "hardMode",
     "A correct letter stays in its place and every letter found is used again; from the next "
     "game once a line is checked",
     &ViewSettings::hardMode},
    {"Game", "strict", "S&trict mode: every line must be a possible answer", "strictMode",
     "Every line must agree with the marks or counts of the lines before it; from the next game "
     "once a line is checked",
     &ViewSettings::strictMode},
    {"history", "keep", "Keep a &history of my games", "keepHistory", nullptr,
     &ViewSettings::keepHistory},
};

// The table holds plain char strings; every use turns them into a QString here.
QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// A yes-or-no value as kept: true/1 and false/0; anything else is no value.
std::optional<bool> boolFromText(const QString& text) {
    // Lower-cased first, so "TRUE" and "True" count too. On nullopt the loader keeps the field's
    // default.
    const QString t = text.toLower();
    if (t == u"true" || t == u"1") return true;
    if (t == u"false" || t == u"0") return false;
    return std::nullopt;
}

// The program-wide settings. They start as ViewSettings{} and change only through
// applyViewSettings.
ViewSettings inForce;

// The INI form QSettings writes: [section] lines, then key=value lines. Entries are kept as
// their lines so that saving gives back the ones this program does not know as they were.
struct IniText {
    // Each entry is its whole trimmed "key=value" line, so an unknown entry is written back
    // unchanged.
    struct Section {
        QString name; // empty: the entries before any [section] line
        QStringList entries;
    };
    // Sections keep the order in which they were first seen. A repeated [name] header joins the
    // earlier section, because section() finds it by name.
    QList<Section> sections;
    QHash<QString, qsizetype> index; // a section's place in `sections`, by name

    // Null when the bytes are not text; lines that are not entries are passed over.
    static std::optional<IniText> parse(const QByteArray& bytes) {
        // A NUL byte or invalid UTF-8 makes the whole file not text, and the caller treats it as
        // damaged.
        if (bytes.contains('\0')) return std::nullopt;
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError()) return std::nullopt;
        IniText ini;
        // current is reset from every call's result, because section() appends and may move the
        // earlier sections.
        Section* current = &ini.section(QString());
        // Splitting on '\n' and trimming also removes the '\r' of CRLF lines, so both line endings
        // read alike.
        for (QStringView line : QStringView(text).split(u'\n')) {
            line = line.trimmed();
            // Lines starting with ';' or '#' are comments; they and blank lines are dropped and
            // are not written back.
            if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
            // The header's brackets are removed and the name trimmed: "[ view ]" becomes section
            // "view".
            if (line.startsWith(u'[') && line.endsWith(u']'))
                current = &ini.section(line.sliced(1, line.size() - 2).trimmed().toString());
            else if (line.contains(u'='))
                current->entries << line.toString();
        }
        return ini;
    }

    static QStringView keyOf(QStringView entry) {
        // The key is the trimmed text before the first '='; "hard =true" gives "hard".
        return entry.left(entry.indexOf(u'=')).trimmed();
    }

    // Found by name through the index: a file of many sections is read in linear time.
    Section& section(const QString& name) {
        const auto at = index.constFind(name);
        if (at != index.cend()) return sections[*at];
        // A new section's index is the list's size before the append, which is where it lands.
        index.insert(name, sections.size());
        sections.append({name, {}});
        return sections.last();
    }

    // The last value given to the key, unquoted; empty when there is none.
    QString value(const QString& sectionName, const QString& key) const {
        // Every matching entry overwrites found, so the last one wins: "palette=a" then
        // "palette=b" gives "b".
        QString found;
        const auto at = index.constFind(sectionName);
        // An absent section reads as empty, the same as an absent key, so the caller keeps the
        // default.
        if (at == index.cend()) return found;
        for (const QString& entry : sections[*at].entries)
            if (keyOf(entry) == key) found = entry.sliced(entry.indexOf(u'=') + 1).trimmed();
        // One pair of surrounding quotes is removed: "\"dark\"" gives dark. A single '"' is kept
        // because the size must be at least 2.
        if (found.size() >= 2 && found.startsWith(u'"') && found.endsWith(u'"'))
            found = found.sliced(1, found.size() - 2);
        return found;
    }

    void set(const QString& sectionName, const QString& key, const QString& value) {
        QStringList& entries = section(sectionName).entries;
        // Every earlier entry of the key goes, duplicates included. The new one is appended, so a
        // rewritten key moves to the end of its section.
        entries.removeIf([&](const QString& entry) { return keyOf(entry) == key; });
        entries << key + u'=' + value;
    }

    QByteArray text() const {
        QString out;
        for (const Section& s : sections) {
            // Empty sections are skipped. The unnamed section, which comes first when parsed, is
            // written without a header.
            if (s.entries.isEmpty()) continue;
            if (!s.name.isEmpty()) out += QLatin1Char('[') + s.name + QStringLiteral("]\n");
            for (const QString& entry : s.entries)
                out += entry + u'\n';
            // A blank line follows each section.
            out += u'\n';
        }
        return out.toUtf8();
    }
};

// The file's text when it can be read; otherwise why not (damaged: it should be moved aside).
struct FileRead {
    // Set when the file could be read, or was missing (then empty). Otherwise problem says why.
    std::optional<IniText> ini;
    QString problem;
    // True only for a file that is too large or is not text. An unreadable file or one that is not
    // regular is left in place.
    bool damaged = false;
};

// What a file that is not a regular one is, for the notice.
QString kindOf(const QFileInfo& info) {
    if (info.isDir()) return QStringLiteral("a folder");
#if defined(Q_OS_UNIX)
    struct stat st {};
    // stat follows symbolic links, so a link is named by the kind of its target.
    if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &st) == 0) {
        if (S_ISFIFO(st.st_mode)) return QStringLiteral("a FIFO");
        if (S_ISSOCK(st.st_mode)) return QStringLiteral("a socket");
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QStringLiteral("a device");
    }
#endif
    return QStringLiteral("not a regular file");
}

QString notRegular(const QString& file, const QFileInfo& info) {
    const QString kind = kindOf(info);
    // Kinds starting with 'a' ("a FIFO") get ", not a regular file" added. The fallback "not a
    // regular file" stands alone so it is not said twice.
    return kind.startsWith(u'a')
               ? QStringLiteral("the settings file %1 is %2, not a regular file").arg(file, kind)
               : QStringLiteral("the settings file %1 is %2").arg(file, kind);
}

// Opens the file for reading only if it is a regular file. The check is made on the opened
// file itself: opening is non-blocking, so a FIFO put in its place never holds the start up.
bool openRegular(QFile& f, const QString& file, QString* problem) {
#if defined(Q_OS_UNIX)
    // O_NONBLOCK makes opening a FIFO with no writer return at once rather than wait.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *problem = QStringLiteral("the settings file %1 cannot be read: %2")
                       .arg(file, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat st {};
    // fstat checks the descriptor just opened, so the file judged is the one read, even if the
    // name changes meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *problem = notRegular(file, QFileInfo(file));
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle the QFile closes the descriptor once it is open. On failure it is still
    // ours and is closed here.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *problem =
            QStringLiteral("the settings file %1 cannot be read: %2").arg(file, f.errorString());
        return false;
    }
    return true;
#else
    // Without the POSIX calls, the kind is checked by name before the file is opened.
    if (!QFileInfo(file).isFile()) {
        *problem = notRegular(file, QFileInfo(file));
        return false;
    }
    f.setFileName(file);
    if (f.open(QIODevice::ReadOnly)) return true;
    *problem = QStringLiteral("the settings file %1 cannot be read: %2").arg(file, f.errorString());
    return false;
#endif
}

FileRead readSettingsFile(const QString& file) {
    FileRead read;
    const QFileInfo info(file);
    // A missing file is no problem: an empty IniText gives every default and no notice.
    if (!info.exists()) {
        read.ini = IniText{};
        return read;
    }
    QFile f;
    if (!openRegular(f, file, &read.problem)) return read;
    // The size is judged before anything is read: a huge file costs nothing.
    if (f.size() > SettingsLoad::MaxBytes) {
        read.damaged = true;
        read.problem =
            QStringLiteral("the settings file %1 is too large (%2 bytes)").arg(file).arg(f.size());
        return read;
    }
    // Reading at most MaxBytes + 1 bytes bounds the read even if the file grew after the size
    // check.
    read.ini = IniText::parse(f.read(SettingsLoad::MaxBytes + 1));
    if (!read.ini) {
        read.damaged = true;
        read.problem = QStringLiteral("the settings file %1 is damaged").arg(file);
    }
    return read;
}

// A name beside the file that nothing uses yet: FILE.damaged, FILE.damaged-2, ...
QString asideName(const QString& file) {
    // Tries FILE.damaged, then FILE.damaged-2 up to FILE.damaged-999. That last name is returned
    // even if it is taken, and the rename then fails, so the notice says the file could not be
    // moved aside.
    QString aside = file + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside) && n < 1000; ++n)
        aside = file + QStringLiteral(".damaged-%1").arg(n);
    return aside;
}

void sayOnStandardError(const QString& line) {
    // qPrintable gives the line in the local 8-bit encoding.
    std::fprintf(stderr, "lexora: %s\n", qPrintable(line));
}

} // namespace

SettingsLoad loadViewSettings(const QString& file) {
    SettingsLoad load;
    FileRead read = readSettingsFile(file);
    if (!read.ini) {
        // The notice is one sentence built in parts, e.g. "the settings file F is damaged; it was
        // kept as F.damaged; the default settings are in use". An unreadable file that is not
        // damaged stays where it is.
        load.notice = read.problem;
        if (read.damaged) {
            const QString aside = asideName(file);
            if (QFile::rename(file, aside))
                load.notice += QStringLiteral("; it was kept as %1").arg(aside);
            else
                load.notice += QStringLiteral("; it could not be moved aside");
        }
        load.notice += QStringLiteral("; the default settings are in use");
        return load;
    }
    // Each row is judged alone. A missing or unknown value leaves that field as ViewSettings{} has
    // it.
    for (const SettingRow& row : Rows) {
        const QString text = read.ini->value(latin(row.section), latin(row.key));
        if (row.flag) {
            // row.flag points at the bool field of a yes-or-no row.
            if (const auto value = boolFromText(text)) load.settings.*row.flag = *value;
            continue;
        }
        // Only an exact key match sets the field; no match keeps the default.
        for (const SettingChoice& choice : row.choices)
            if (text == choice.key) row.set(load.settings, choice.value);
    }
    return load;
}

QString saveViewSettings(const ViewSettings& settings, const QString& file) {
    // The other entries of a readable file stay; a damaged or unreadable one is replaced.
    IniText ini = readSettingsFile(file).ini.value_or(IniText{});
    for (const SettingRow& row : Rows) {
        QString text;
        if (row.flag) {
            // Written as true/false, which boolFromText reads back.
            text = settings.*row.flag ? QStringLiteral("true") : QStringLiteral("false");
        } else {
            // The key of the choice whose value equals the field. If none matches, an empty value
            // is written and a later load keeps the default.
            for (const SettingChoice& choice : row.choices)
                if (choice.value == row.get(settings)) text = choice.key;
        }
        ini.set(latin(row.section), latin(row.key), text);
    }

    const QString folder = QFileInfo(file).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) return QStringLiteral("the folder %1 cannot be made").arg(folder);
    if (QFileInfo(file).isDir()) return QStringLiteral("%1 is a folder").arg(file);
    // Something else in the file's place (a FIFO, a device) is not ours to replace.
    if (const QFileInfo there(file); (there.exists() || there.isSymLink()) && !there.isFile())
        return QStringLiteral("%1 is %2").arg(file, kindOf(there));
    // Written beside it and renamed over it when whole: a full disk leaves the old file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 cannot be written: %2").arg(file, out.errorString());
    const QByteArray text = ini.text();
    // A short write or a failed commit leaves the old file. The uncommitted temporary file is
    // discarded when out is destroyed.
    if (out.write(text) != text.size() || !out.commit())
        return QStringLiteral("%1 cannot be written: %2").arg(file, out.errorString());
    return QString();
}

QString ViewSettings::filePath() {
    // GenericConfigLocation joined with Lexora/Lexora.ini.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Lexora/Lexora.ini"));
}

ViewSettings ViewSettings::load() {
    // The notice is dropped here; callers that want it use loadViewSettings.
    return loadViewSettings(filePath()).settings;
}

bool ViewSettings::save(QString* problem) const {
    const QString why = saveViewSettings(*this, filePath());
    if (why.isEmpty()) return true;
    sayOnStandardError(QStringLiteral("the settings could not be kept: %1").arg(why));
    // problem is optional; the reason always goes to standard error.
    if (problem) *problem = why;
    return false;
}

namespace {

// The windows' colours. The platform's palette is kept as it was before the first change, so
// that going back to the game's own colours restores it exactly, and so that following the
// desktop without a portal can read its lightness.
struct WindowColours {
    // True once own holds the palette from before the first change; it is never taken again.
    bool saved = false;
    QPalette own;
    // Starts false: the platform's palette is assumed to be in use.
    bool dark = false;               // what is applied now
    // The QPointer becomes null when the watcher is destroyed, so the checks below never see a
    // dangling pointer.
    QPointer<DesktopScheme> desktop; // a child of the application, gone with it
};
WindowColours windowColours;

QPalette darkWindowPalette() {
    QPalette p;
    const QColor text(0xE8, 0xE8, 0xE8), dim(0x80, 0x80, 0x80);
    p.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::ToolTipBase, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xFF, 0x80, 0x80));
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x44));
    p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::Dark, QColor(0x1A, 0x1A, 0x1A));
    p.setColor(QPalette::Shadow, QColor(0x0A, 0x0A, 0x0A));
    p.setColor(QPalette::Highlight, QColor(0x3D, 0x7A, 0xD6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x80, 0xB4, 0xFF));
    p.setColor(QPalette::LinkVisited, QColor(0xC0, 0x9A, 0xFF));
    // Disabled text gets the dim colour so disabled controls look different on the dark palette.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dim);
    return p;
}

bool isQApplication() {
    // Palettes need a QApplication. Under a plain QCoreApplication only the scheme is recorded.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void setWindowsDark(bool dark) {
    // The scheme is recorded first on every call, so currentScheme() follows the request even when
    // the palette is left alone.
    setCurrentScheme(dark ? Scheme::Dark : Scheme::Light);
    if (dark == windowColours.dark || !isQApplication()) return;
    // Taken just before the first switch, so own is the platform's palette, never the dark one.
    if (!windowColours.saved) {
        windowColours.own = QApplication::palette();
        windowColours.saved = true;
    }
    windowColours.dark = dark;
    QApplication::setPalette(dark ? darkWindowPalette() : windowColours.own);
}

void applyWindowScheme(WindowScheme scheme) {
    if (scheme != WindowScheme::FollowDesktop || !isQApplication()) {
        // Nothing stays on the bus unless the desktop is followed.
        delete windowColours.desktop.data();
        // AsSpecified passes false, which restores own, or does nothing when the windows were not
        // dark.
        setWindowsDark(scheme == WindowScheme::Dark);
        return;
    }
    // Already following: a repeated apply makes no second watcher.
    if (windowColours.desktop) return;
    // While dark is applied the current palette is not the platform's, so the saved one is read.
    // Lightness runs 0 to 255, so below 128 is the dark half.
    const QPalette platform = windowColours.saved ? windowColours.own : QApplication::palette();
    const bool platformDark = platform.color(QPalette::Window).lightness() < 128;
    // Parented to the application, so it is destroyed with it.
    windowColours.desktop = new DesktopScheme(platformDark, QCoreApplication::instance());
    QObject::connect(windowColours.desktop.data(), &DesktopScheme::changed, &setWindowsDark);
    // The platform's lightness is the first guess until the desktop reports.
    setWindowsDark(platformDark);
    // The portal answers through the event loop: the first frame does not wait for it.
    windowColours.desktop->start();
}

} // namespace

std::span<const SettingRow> settingRows() {
    return Rows;
}

const ViewSettings& viewSettings() {
    return inForce;
}

void applyViewSettings(const ViewSettings& settings) {
    // Stored first, so windows that repaint from the calls below read the new values.
    inForce = settings;
    setCurrentPalette(settings.palette);
    applyWindowScheme(settings.scheme);
}

bool windowsAreDark() {
    return currentScheme() == Scheme::Dark;
}

SettingsDialog::SettingsDialog(const ViewSettings& current, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(QStringLiteral("Lexora settings"));
    auto* form = new QFormLayout;
    // Controls are pushed in Rows order; rowWidget and chosen rely on rows_[i] belonging to
    // Rows[i].
    for (const SettingRow& row : Rows) {
        if (row.flag) {
            auto* box = new QCheckBox(latin(row.caption), this);
            box->setChecked(current.*row.flag);
            form->addRow(box);
            rows_.push_back(box);
        } else {
            auto* box = new QComboBox(this);
            for (const SettingChoice& choice : row.choices)
                box->addItem(choice.title, choice.value);
            // Selects the entry whose data equals the field's int value.
            box->setCurrentIndex(box->findData(row.get(current)));
            auto* label = new QLabel(latin(row.caption), this);
            // The buddy lets the caption's mnemonic focus the combo box.
            label->setBuddy(box);
            form->addRow(label, box);
            rows_.push_back(box);
        }
        rows_.back()->setObjectName(latin(row.objectName));
        if (row.toolTip) rows_.back()->setToolTip(latin(row.toolTip));
    }

    // Hidden until the keeper reports that the choice could not be kept.
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("settingsProblem"));
    problem_->setWordWrap(true);
    problem_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    problem_->hide();

    buttons_ = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons_, &QDialogButtonBox::helpRequested, this,
            [this] { showDialogHelp(this, helpText()); });
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addWidget(problem_);
    box->addWidget(buttons_);
}

QWidget* SettingsDialog::rowWidget(const char* key) const {
    // A linear search by key through the table; an unknown key gives nullptr.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (std::strcmp(Rows[i].key, key) == 0) return rows_[i];
    return nullptr;
}

QComboBox* SettingsDialog::paletteBox() const {
    // The cast relies on "palette" being a row of choices, which makes a combo box.
    return static_cast<QComboBox*>(rowWidget("palette"));
}
QComboBox* SettingsDialog::schemeBox() const {
    return static_cast<QComboBox*>(rowWidget("windowColours"));
}
QCheckBox* SettingsDialog::bannerBox() const {
    return static_cast<QCheckBox*>(rowWidget("endBanner"));
}
QCheckBox* SettingsDialog::letterRowBox() const {
    return static_cast<QCheckBox*>(rowWidget("letterRow"));
}
QCheckBox* SettingsDialog::historyBox() const {
    // The history row's key is "keep".
    return static_cast<QCheckBox*>(rowWidget("keep"));
}
QCheckBox* SettingsDialog::hardModeBox() const {
    return static_cast<QCheckBox*>(rowWidget("hard"));
}
QCheckBox* SettingsDialog::strictModeBox() const {
    return static_cast<QCheckBox*>(rowWidget("strict"));
}
QCheckBox* SettingsDialog::plainShareBox() const {
    return static_cast<QCheckBox*>(rowWidget("plainShare"));
}

QString SettingsDialog::helpText() {
    return QStringLiteral(
        "<p><b>Colours</b>: the palette the boards and the letter row are drawn in. High "
        "contrast and Colour-blind safe draw right-place letters blue and wrong-place letters "
        "orange; Colour-blind safe also underlines them.</p>"
        "<p><b>Colours of the windows</b>: the game's own colours, dark ones, or whichever the "
        "desktop prefers, followed while the game runs.</p>"
        "<p><b>Show how each game ended</b>: a row under the board with the result, Share and "
        "Statistics when a game ends.</p>"
        "<p><b>Letter row</b>: the row of keys under each board, with the best mark each "
        "character has earned.</p>"
        "<p><b>Plain characters</b>: a shared result drawn with #, o and . in place of coloured "
        "squares.</p>"
        "<p><b>History</b>: keeps every game you play, for the statistics and to continue a game "
        "left unfinished. Off, nothing is kept.</p>"
        "<p>F2 opens these settings on every screen; F1 opens How to Play.</p>");
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    // Other keys go to QDialog, which handles Escape and Enter.
    if (event->key() == Qt::Key_F1) {
        showDialogHelp(this, helpText());
        return;
    }
    QDialog::keyPressEvent(event);
}

void SettingsDialog::accept() {
    // With no keeper, OK only closes; the caller reads chosen().
    if (kept_ || !keeper_) {
        QDialog::accept();
        return;
    }
    // Set before the keeper runs, so a second OK closes without handing the choice over again.
    kept_ = true;
    const QString problem = keeper_(chosen());
    if (problem.isEmpty()) {
        QDialog::accept();
        return;
    }
    // In force but not kept: the player must know before the next start forgets it.
    problem_->setText(
        QStringLiteral("Your choice applies until Lexora ends, but it could not be kept: %1.")
            .arg(problem));
    problem_->show();
    // The rows are disabled because the shown choice is already in force; changing them would no
    // longer do anything.
    for (QWidget* row : rows_)
        row->setEnabled(false);
    buttons_->clear();
    // Accepting, not rejecting: the choice is in force; closing now only ends the dialog.
    buttons_->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole)->setFocus();
}

ViewSettings SettingsDialog::chosen() const {
    // Starts from the defaults, but every row overwrites its field from its control, so no default
    // survives.
    ViewSettings s;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const SettingRow& row = Rows[i];
        if (row.flag)
            s.*row.flag = static_cast<QCheckBox*>(rows_[i])->isChecked();
        else
            row.set(s, static_cast<QComboBox*>(rows_[i])->currentData().toInt());
    }
    return s;
}

} // namespace lexora
