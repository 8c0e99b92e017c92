#pragma once

#include "screens/widgets/palette.h"

#include <QDialog>
#include <QObject>

class QCheckBox;
class QComboBox;
class QSettings;

namespace lexora {

// The player's view aids: how boards are coloured and whether the end of a game is announced
// over the board. They change only how the game looks, never what it does.
struct ViewSettings {
    PaletteChoice palette = PaletteChoice::Classic;
    bool endBanner = true;
    bool letterRow = true; // the row of keys under each board
    bool operator==(const ViewSettings&) const = default;

    // From a settings store: a missing, unreadable or malformed entry (or file) gives its
    // default, never a failure.
    static ViewSettings load(QSettings& store);
    // The program's own store: QSettings' usual user file for "Lexora".
    static ViewSettings load();
    void save(QSettings& store) const;
    // Saves to the program's own store; false when it could not be written.
    bool save() const;
};

// The settings in force for the whole program; the board windows read them when they redraw.
const ViewSettings& viewSettings();
// Puts settings in force: the palette (every board repaints) and the banner choice.
void applyViewSettings(const ViewSettings& settings);

// The settings dialog: the palette and the end-of-game banner, with OK and Cancel.
class SettingsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SettingsDialog(const ViewSettings& current, QWidget* parent = nullptr);
    ViewSettings chosen() const;

    QComboBox* paletteBox() const { return palette_; }
    QCheckBox* bannerBox() const { return banner_; }
    QCheckBox* letterRowBox() const { return letterRow_; }

  private:
    QComboBox* palette_ = nullptr;
    QCheckBox* banner_ = nullptr;
    QCheckBox* letterRow_ = nullptr;
};

// The settings key (F2) on every window of the program: installed on the application, it
// takes the key before any window's own key handling (the boards send every key to the game)
// and asks for the dialog, once per press, never while a dialog is already open.
class SettingsShortcut : public QObject {
    Q_OBJECT
  public:
    static constexpr Qt::Key Key = Qt::Key_F2;
    using QObject::QObject;

  signals:
    void triggered();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace lexora
