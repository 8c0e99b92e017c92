#include "viewsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <cstdio>
#include <optional>

namespace lexora {

namespace {

const QString ViewSection = QStringLiteral("view");
const QString PaletteKey = QStringLiteral("palette");
const QString BannerKey = QStringLiteral("endBanner");
const QString LetterRowKey = QStringLiteral("letterRow");
const QString PlainShareKey = QStringLiteral("plainShare");
const QString GameSection = QStringLiteral("Game");
const QString HardKey = QStringLiteral("hard");
const QString StrictKey = QStringLiteral("strict");
const QString HistorySection = QStringLiteral("history");
const QString KeepKey = QStringLiteral("keep");

ViewSettings inForce;

// The INI form QSettings writes: [section] lines, then key=value lines. Entries are kept as
// their lines so that saving gives back the ones this program does not know as they were.
struct IniText {
    struct Section {
        QString name; // empty: the entries before any [section] line
        QStringList entries;
    };
    QList<Section> sections;

    // Null when the bytes are not text; lines that are not entries are passed over.
    static std::optional<IniText> parse(const QByteArray& bytes) {
        if (bytes.contains('\0')) return std::nullopt;
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError()) return std::nullopt;
        IniText ini;
        Section* current = &ini.section(QString());
        for (QStringView line : QStringView(text).split(u'\n')) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
            if (line.startsWith(u'[') && line.endsWith(u']'))
                current = &ini.section(line.sliced(1, line.size() - 2).trimmed().toString());
            else if (line.contains(u'='))
                current->entries << line.toString();
        }
        return ini;
    }

    static QStringView keyOf(QStringView entry) {
        return entry.left(entry.indexOf(u'=')).trimmed();
    }

    Section& section(const QString& name) {
        for (Section& s : sections)
            if (s.name == name) return s;
        sections.append({name, {}});
        return sections.last();
    }

    // The last value given to the key, unquoted; empty when there is none.
    QString value(const QString& sectionName, const QString& key) const {
        QString found;
        for (const Section& s : sections)
            if (s.name == sectionName)
                for (const QString& entry : s.entries)
                    if (keyOf(entry) == key)
                        found = entry.sliced(entry.indexOf(u'=') + 1).trimmed();
        if (found.size() >= 2 && found.startsWith(u'"') && found.endsWith(u'"'))
            found = found.sliced(1, found.size() - 2);
        return found;
    }

    void set(const QString& sectionName, const QString& key, const QString& value) {
        QStringList& entries = section(sectionName).entries;
        entries.removeIf([&](const QString& entry) { return keyOf(entry) == key; });
        entries << key + u'=' + value;
    }

    QByteArray text() const {
        QString out;
        for (const Section& s : sections) {
            if (s.entries.isEmpty()) continue;
            if (!s.name.isEmpty()) out += QLatin1Char('[') + s.name + QStringLiteral("]\n");
            for (const QString& entry : s.entries)
                out += entry + u'\n';
            out += u'\n';
        }
        return out.toUtf8();
    }
};

// The file's text when it can be read; otherwise why not (damaged: it should be moved aside).
struct FileRead {
    std::optional<IniText> ini;
    QString problem;
    bool damaged = false;
};

FileRead readSettingsFile(const QString& file) {
    FileRead read;
    const QFileInfo info(file);
    if (!info.exists()) {
        read.ini = IniText{};
        return read;
    }
    if (info.isDir()) {
        read.problem = QStringLiteral("the settings file %1 is a folder").arg(file);
        return read;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        read.problem =
            QStringLiteral("the settings file %1 cannot be read: %2").arg(file, f.errorString());
        return read;
    }
    // The size is judged before anything is read: a huge file costs nothing.
    if (f.size() > SettingsLoad::MaxBytes) {
        read.damaged = true;
        read.problem =
            QStringLiteral("the settings file %1 is too large (%2 bytes)").arg(file).arg(f.size());
        return read;
    }
    read.ini = IniText::parse(f.read(SettingsLoad::MaxBytes + 1));
    if (!read.ini) {
        read.damaged = true;
        read.problem = QStringLiteral("the settings file %1 is damaged").arg(file);
    }
    return read;
}

// A name beside the file that nothing uses yet: FILE.damaged, FILE.damaged-2, ...
QString asideName(const QString& file) {
    QString aside = file + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside) && n < 1000; ++n)
        aside = file + QStringLiteral(".damaged-%1").arg(n);
    return aside;
}

void sayOnStandardError(const QString& line) {
    std::fprintf(stderr, "lexora: %s\n", qPrintable(line));
}

} // namespace

SettingsLoad loadViewSettings(const QString& file) {
    SettingsLoad load;
    FileRead read = readSettingsFile(file);
    if (!read.ini) {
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
    ViewSettings& s = load.settings;
    if (const auto p = paletteFromKey(read.ini->value(ViewSection, PaletteKey))) s.palette = *p;
    const QString banner = read.ini->value(ViewSection, BannerKey).toLower();
    if (banner == u"false" || banner == u"0") s.endBanner = false;
    const QString row = read.ini->value(ViewSection, LetterRowKey).toLower();
    if (row == u"false" || row == u"0") s.letterRow = false;
    const QString plain = read.ini->value(ViewSection, PlainShareKey).toLower();
    if (plain == u"true" || plain == u"1") s.plainShare = true;
    const QString hard = read.ini->value(GameSection, HardKey).toLower();
    if (hard == u"true" || hard == u"1") s.hardMode = true;
    const QString strict = read.ini->value(GameSection, StrictKey).toLower();
    if (strict == u"true" || strict == u"1") s.strictMode = true;
    const QString keep = read.ini->value(HistorySection, KeepKey).toLower();
    if (keep == u"false" || keep == u"0") s.keepHistory = false;
    return load;
}

QString saveViewSettings(const ViewSettings& settings, const QString& file) {
    // The other entries of a readable file stay; a damaged or unreadable one is replaced.
    IniText ini = readSettingsFile(file).ini.value_or(IniText{});
    ini.set(ViewSection, BannerKey,
            settings.endBanner ? QStringLiteral("true") : QStringLiteral("false"));
    ini.set(ViewSection, LetterRowKey,
            settings.letterRow ? QStringLiteral("true") : QStringLiteral("false"));
    ini.set(ViewSection, PaletteKey, paletteKey(settings.palette));
    ini.set(ViewSection, PlainShareKey,
            settings.plainShare ? QStringLiteral("true") : QStringLiteral("false"));
    ini.set(GameSection, HardKey,
            settings.hardMode ? QStringLiteral("true") : QStringLiteral("false"));
    ini.set(GameSection, StrictKey,
            settings.strictMode ? QStringLiteral("true") : QStringLiteral("false"));
    ini.set(HistorySection, KeepKey,
            settings.keepHistory ? QStringLiteral("true") : QStringLiteral("false"));

    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) return QStringLiteral("the folder %1 cannot be made").arg(folder);
    if (QFileInfo(file).isDir()) return QStringLiteral("%1 is a folder").arg(file);
    // Written beside it and renamed over it when whole: a full disk leaves the old file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 cannot be written: %2").arg(file, out.errorString());
    const QByteArray text = ini.text();
    if (out.write(text) != text.size() || !out.commit())
        return QStringLiteral("%1 cannot be written: %2").arg(file, out.errorString());
    return QString();
}

QString ViewSettings::filePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Lexora/Lexora.ini"));
}

ViewSettings ViewSettings::load() {
    return loadViewSettings(filePath()).settings;
}

bool ViewSettings::save(QString* problem) const {
    const QString why = saveViewSettings(*this, filePath());
    if (why.isEmpty()) return true;
    sayOnStandardError(QStringLiteral("the settings could not be kept: %1").arg(why));
    if (problem) *problem = why;
    return false;
}

const ViewSettings& viewSettings() {
    return inForce;
}

void applyViewSettings(const ViewSettings& settings) {
    inForce = settings;
    setCurrentPalette(settings.palette);
}

SettingsDialog::SettingsDialog(const ViewSettings& current, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(QStringLiteral("Lexora settings"));
    auto* form = new QFormLayout;
    palette_ = new QComboBox(this);
    for (PaletteChoice p : AllPalettes)
        palette_->addItem(paletteTitle(p), paletteKey(p));
    palette_->setCurrentIndex(palette_->findData(paletteKey(current.palette)));
    auto* paletteLabel = new QLabel(QStringLiteral("&Colours:"), this);
    paletteLabel->setBuddy(palette_);
    form->addRow(paletteLabel, palette_);
    banner_ = new QCheckBox(QStringLiteral("&Show how each game ended over the board"), this);
    banner_->setChecked(current.endBanner);
    form->addRow(banner_);
    letterRow_ = new QCheckBox(QStringLiteral("Show the &letter row under each board"), this);
    letterRow_->setChecked(current.letterRow);
    form->addRow(letterRow_);
    plainShare_ =
        new QCheckBox(QStringLiteral("Share results with &plain characters (#, o, .)"), this);
    plainShare_->setObjectName(QStringLiteral("plainShare"));
    plainShare_->setToolTip(QStringLiteral("For places where the coloured squares do not show"));
    plainShare_->setChecked(current.plainShare);
    form->addRow(plainShare_);
    hardMode_ = new QCheckBox(QStringLiteral("&Hard mode: letters found must be used again"), this);
    hardMode_->setObjectName(QStringLiteral("hardMode"));
    hardMode_->setToolTip(QStringLiteral("A correct letter stays in its place and every letter "
                                         "found is used again; from the next game once a line "
                                         "is checked"));
    hardMode_->setChecked(current.hardMode);
    form->addRow(hardMode_);
    strictMode_ =
        new QCheckBox(QStringLiteral("S&trict mode: every line must be a possible answer"), this);
    strictMode_->setObjectName(QStringLiteral("strictMode"));
    strictMode_->setToolTip(QStringLiteral("Every line must agree with the marks or counts of "
                                           "the lines before it; from the next game once a line "
                                           "is checked"));
    strictMode_->setChecked(current.strictMode);
    form->addRow(strictMode_);
    history_ = new QCheckBox(QStringLiteral("Keep a &history of my games"), this);
    history_->setObjectName(QStringLiteral("keepHistory"));
    history_->setChecked(current.keepHistory);
    form->addRow(history_);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("settingsProblem"));
    problem_->setWordWrap(true);
    problem_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    problem_->hide();

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addWidget(problem_);
    box->addWidget(buttons_);
}

void SettingsDialog::accept() {
    if (kept_ || !keeper_) {
        QDialog::accept();
        return;
    }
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
    palette_->setEnabled(false);
    banner_->setEnabled(false);
    letterRow_->setEnabled(false);
    plainShare_->setEnabled(false);
    hardMode_->setEnabled(false);
    strictMode_->setEnabled(false);
    history_->setEnabled(false);
    buttons_->clear();
    // Accepting, not rejecting: the choice is in force; closing now only ends the dialog.
    buttons_->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole)->setFocus();
}

ViewSettings SettingsDialog::chosen() const {
    ViewSettings s;
    s.palette = paletteFromKey(palette_->currentData().toString()).value_or(PaletteChoice::Classic);
    s.endBanner = banner_->isChecked();
    s.letterRow = letterRow_->isChecked();
    s.plainShare = plainShare_->isChecked();
    s.hardMode = hardMode_->isChecked();
    s.strictMode = strictMode_->isChecked();
    s.keepHistory = history_->isChecked();
    return s;
}

} // namespace lexora
