#pragma once

#include "screens/widgets/palette.h"

#include <QByteArray>
#include <QDialog>
#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;

namespace lexora {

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
// Puts settings in force: the palette (every board repaints) and the banner choice.
void applyViewSettings(const ViewSettings& settings);

// The settings dialog: the palette, the end-of-game banner, the letter row, how a shared
// result is drawn and the history, with OK and Cancel. OK hands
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

    QComboBox* paletteBox() const { return palette_; }
    QCheckBox* bannerBox() const { return banner_; }
    QCheckBox* letterRowBox() const { return letterRow_; }
    QCheckBox* historyBox() const { return history_; }
    QCheckBox* plainShareBox() const { return plainShare_; }
    QCheckBox* hardModeBox() const { return hardMode_; }
    QCheckBox* strictModeBox() const { return strictMode_; }
    // What the dialog says when a choice could not be kept; hidden otherwise.
    QLabel* problemLabel() const { return problem_; }

    void accept() override;

  private:
    QComboBox* palette_ = nullptr;
    QCheckBox* banner_ = nullptr;
    QCheckBox* letterRow_ = nullptr;
    QCheckBox* history_ = nullptr;
    QCheckBox* plainShare_ = nullptr;
    QCheckBox* hardMode_ = nullptr;
    QCheckBox* strictMode_ = nullptr;
    QLabel* problem_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    Keeper keeper_;
    bool kept_ = false; // handed to the keeper already: the next OK only closes
};

} // namespace lexora
