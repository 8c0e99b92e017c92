/*
 * Reads and writes the player's view settings in a QSettings store, keeps the copy in force for
 * the whole program, builds the dialog that edits them, and catches F2 before any window does.
 * `load` checks each entry on its own and falls back to its default. `save` writes all three
 * entries and syncs them. `applyViewSettings` replaces the in-force copy and the current palette,
 * and `viewSettings()` returns that copy. The dialog starts from given settings, and `chosen()`
 * reads the controls back into a new `ViewSettings`.
 */
#include "viewsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace lexora {

namespace {

// The store keys. Renaming one makes existing stored values unreadable, so those entries fall back
// to their defaults.
const QString PaletteEntry = QStringLiteral("view/palette");
const QString BannerEntry = QStringLiteral("view/endBanner");
const QString LetterRowEntry = QStringLiteral("view/letterRow");

// Default-constructed (Classic palette, banner and letter row on) until `applyViewSettings` first
// runs.
ViewSettings inForce;

// A fresh store object on each call: INI format, user scope, organisation and application both
// "Lexora".
QSettings programStore() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lexora"),
                     QStringLiteral("Lexora"));
}

} // namespace

ViewSettings ViewSettings::load(QSettings& store) {
    ViewSettings s;
    // A file QSettings cannot parse is read as far as it goes; every entry is checked alone.
    if (const auto p = paletteFromKey(store.value(PaletteEntry).toString())) s.palette = *p;
    // Only "false" or "0", in any case and with blanks trimmed, turns the banner off. A missing
    // entry reads as empty and keeps it on, and so does "no".
    const QString banner = store.value(BannerEntry).toString().trimmed().toLower();
    if (banner == u"false" || banner == u"0") s.endBanner = false;
    const QString row = store.value(LetterRowEntry).toString().trimmed().toLower();
    if (row == u"false" || row == u"0") s.letterRow = false;
    return s;
}

ViewSettings ViewSettings::load() {
    QSettings store = programStore();
    return load(store);
}

void ViewSettings::save(QSettings& store) const {
    store.setValue(PaletteEntry, paletteKey(palette));
    store.setValue(BannerEntry, endBanner);
    store.setValue(LetterRowEntry, letterRow);
    // Writes now, so the store's status reflects this write.
    store.sync();
}

bool ViewSettings::save() const {
    QSettings store = programStore();
    save(store);
    return store.status() == QSettings::NoError;
}

const ViewSettings& viewSettings() {
    return inForce;
}

void applyViewSettings(const ViewSettings& settings) {
    // Stored before the palette changes, so a board that repaints because of it already reads the
    // new banner and letter-row choices.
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
    // The "&C" in the label then moves focus to the palette box.
    paletteLabel->setBuddy(palette_);
    form->addRow(paletteLabel, palette_);
    banner_ = new QCheckBox(QStringLiteral("&Show how each game ended over the board"), this);
    banner_->setChecked(current.endBanner);
    form->addRow(banner_);
    letterRow_ = new QCheckBox(QStringLiteral("Show the &letter row under each board"), this);
    letterRow_->setChecked(current.letterRow);
    form->addRow(letterRow_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addWidget(buttons);
}

ViewSettings SettingsDialog::chosen() const {
    ViewSettings s;
    // A key with no known palette falls back to Classic.
    s.palette = paletteFromKey(palette_->currentData().toString()).value_or(PaletteChoice::Classic);
    s.endBanner = banner_->isChecked();
    s.letterRow = letterRow_->isChecked();
    return s;
}

bool SettingsShortcut::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Key || !watched->isWidgetType()) return false;
    // A dialog already open keeps its own keys.
    if (QApplication::activeModalWidget()) return false;
    // Taken here, the key goes no further: no window sees it, and it opens the dialog once.
    event->accept();
    // Releases and auto-repeats are swallowed too, but only a first press asks for the dialog.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) emit triggered();
    return true;
}

} // namespace lexora
