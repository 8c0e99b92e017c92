#pragma once

#include "screens/widgets/palette.h"

#include <QByteArray>
#include <QDialog>
#include <QObject>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QWidget;

namespace lexora {

// The colours of the windows: the game's own (the default, so that nothing changes unless the
// player asks), dark, or whichever of the two the desktop prefers, followed as it changes.
enum class WindowScheme { AsSpecified, Dark, FollowDesktop };

// The player's view aids: how boards are coloured and whether the end of a game is announced
// over the board, which change only how the game looks, never what it does; and whether the
// player's games are kept in a history at all.
struct ViewSettings {
    PaletteChoice palette = PaletteChoice::Classic;
    bool endBanner = true;
    bool letterRow = true;   // the row of keys under each board
    bool keepHistory = true; // off: no history is opened or written
    // A shared result drawn with '#', 'o' and '.' in place of the palette's coloured squares,
    // for places where emoji do not show.
    bool plainShare = false;
    WindowScheme scheme = WindowScheme::AsSpecified;
    // Hard and Strict modes for the games to come (a game takes them at its start).
    bool hardMode = false;
    bool strictMode = false;
    bool operator==(const ViewSettings&) const = default;

    // The program's own file: $XDG_CONFIG_HOME/Lexora/Lexora.ini (~/.config by default), where
    // QSettings keeps it, in the same INI form.
    static QString filePath();
    // From the program's own file, with what load(file) says about it left unsaid.
    static ViewSettings load();
    // Saves to the program's own file. When it cannot be kept, returns false, says why on
    // standard error and in *problem, and the file as it was stays untouched.
    bool save(QString* problem = nullptr) const;
};

// Every setting once: where it is kept (section and key), its type, and its row in the
// dialog. The default is the one ViewSettings{} holds. The reader, the writer and the dialog
// all walk this table, so a new setting is one field and one row.
struct SettingChoice {
    QString key;   // as kept in the file
    QString title; // as shown in the dialog
    int value;
};
struct SettingRow {
    const char* section;
    const char* key;
    const char* caption;    // the dialog's text for the row, with its mnemonic
    const char* objectName; // the dialog's control, for tests and the screen reader
    const char* toolTip;    // or nullptr
    // A yes-or-no setting: its field. A setting of several choices: its choices and how the
    // field is read and set as an int.
    bool ViewSettings::*flag = nullptr;
    std::span<const SettingChoice> choices = {};
    int (*get)(const ViewSettings&) = nullptr;
    void (*set)(ViewSettings&, int) = nullptr;
};
std::span<const SettingRow> settingRows();

// Reading a settings file. The file is read by our own code and never by a reader that a
// crafted file could send into deep recursion: a file over MaxBytes, or one that is not text,
// is damaged. A damaged file gives the defaults and is renamed aside (never deleted), so that
// the next start reads no damage; `notice` says so, once, in one sentence. Inside a readable
// file every entry is judged alone: an unknown or malformed value gives its default, and lines
// that are not entries are passed over.
struct SettingsLoad {
    static constexpr qint64 MaxBytes = 64 * 1024;
    ViewSettings settings;
    QString notice; // empty when the file was fine or missing
};
SettingsLoad loadViewSettings(const QString& file);
// Keeps `settings` in `file`, with the other entries of a readable file kept as they were. The
// new file replaces the old one whole or not at all. Empty on success, else why not.
QString saveViewSettings(const ViewSettings& settings, const QString& file);

// The settings in force for the whole program; the board windows read them when they redraw.
const ViewSettings& viewSettings();
// Puts settings in force: the palette and the windows' colours (every board repaints, the
// dialogs and the statistics take the scheme's colours) and the banner choice.
void applyViewSettings(const ViewSettings& settings);
// Whether the windows are drawn dark now: the setting, or the desktop's preference when the
// setting follows it.
bool windowsAreDark();

// The settings dialog: one row for each row of settingRows(), with OK and Cancel. OK hands
// the choice to the keeper, which puts it in force and keeps it; when it could not be kept the
// dialog stays open and says why, the choice in force for this run, and its one button closes.
class SettingsDialog : public QDialog {
    Q_OBJECT
  public:
    // Returns why the choice could not be kept, or an empty string.
    using Keeper = std::function<QString(const ViewSettings&)>;

    explicit SettingsDialog(const ViewSettings& current, QWidget* parent = nullptr);
    ViewSettings chosen() const;
    void setKeeper(Keeper keeper) { keeper_ = std::move(keeper); }

    QComboBox* paletteBox() const;
    QComboBox* schemeBox() const;
    QCheckBox* bannerBox() const;
    QCheckBox* letterRowBox() const;
    QCheckBox* historyBox() const;
    QCheckBox* plainShareBox() const;
    QCheckBox* hardModeBox() const;
    QCheckBox* strictModeBox() const;
    // What the dialog says when a choice could not be kept; hidden otherwise.
    QLabel* problemLabel() const { return problem_; }

    void accept() override;

    // What each row does: shown by F1 and the Help button.
    static QString helpText();

  protected:
    // F1: what each row does, in a box over the dialog.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QWidget* rowWidget(const char* key) const;
    std::vector<QWidget*> rows_; // one control per row of settingRows(), in order
    QLabel* problem_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    Keeper keeper_;
    bool kept_ = false; // handed to the keeper already: the next OK only closes
};

} // namespace lexora
