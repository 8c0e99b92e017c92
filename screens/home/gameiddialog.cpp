/*
 * A dialog that hands the typed id to the starter when Play is pressed. An empty reply, or no
 * starter at all, accepts the dialog; any other reply is shown in red under the line, and the
 * dialog stays open with the id selected for retyping. The Help button and F1 show the same
 * helpText.
 */
#include "gameiddialog.h"

#include "screens/settings/viewsettings.h"
#include "screens/shell/dialoghelp.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexora {

GameIdDialog::GameIdDialog(Starter starter, QWidget* parent)
    : QDialog(parent), starter_(std::move(starter)) {
    setWindowTitle(QStringLiteral("Play a game id"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(
        QStringLiteral("The id of a game (on a board, in the statistics, or from a friend):"),
        this);
    caption->setWordWrap(true);
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("gameIdBox"));
    box_->setPlaceholderText(QStringLiteral("1-XXXX-XXXX-XXXX"));
    box_->setAccessibleName(QStringLiteral("Game id"));
    box_->setMaxLength(200);
    caption->setBuddy(box_);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("gameIdProblem"));
    problem_->setWordWrap(true);
    // Dark red on the light dialog, light red on the dark one: both read at 4.5 : 1 or more.
    problem_->setStyleSheet(windowsAreDark() ? QStringLiteral("QLabel { color: #FF8A8A; }")
                                             : QStringLiteral("QLabel { color: #A00000; }"));
    problem_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { showDialogHelp(this, helpText()); });
    // Play takes the accept role, so the box's accepted signal fires for it; as the default button
    // it is also pressed by Enter in the line.
    play_ = buttons->addButton(QStringLiteral("Play"), QDialogButtonBox::AcceptRole);
    play_->setDefault(true);
    // Routed through tryToPlay rather than straight to accept, so an id that cannot be read never
    // closes the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &GameIdDialog::tryToPlay);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A changed id is a new try: the old reason no longer applies.
    connect(box_, &QLineEdit::textEdited, problem_, &QWidget::hide);
    layout->addWidget(caption);
    layout->addWidget(box_);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

QString GameIdDialog::helpText() {
    return QStringLiteral(
        "<p>A game id holds a whole game: its options and its answer. Two players who play the "
        "same id play the same game.</p>"
        "<p>Each board shows its game's id under it, and the statistics list the ids of the "
        "last games; copy one and give it to a friend, or paste one a friend gave you here, "
        "then press Play.</p>"
        "<p>An id that cannot be read is said under the box, and nothing else happens.</p>"
        "<p>From the command line: <tt>lexora --game ID</tt>.</p>");
}

void GameIdDialog::keyPressEvent(QKeyEvent* event) {
    // F1 is taken here; every other key, Esc among them, goes on to QDialog.
    if (event->key() == Qt::Key_F1) {
        showDialogHelp(this, helpText());
        return;
    }
    QDialog::keyPressEvent(event);
}

void GameIdDialog::tryToPlay() {
    // No starter gives an empty reply, which accepts without starting anything.
    const QString problem = starter_ ? starter_(box_->text()) : QString();
    if (problem.isEmpty()) {
        accept();
        return;
    }
    problem_->setText(problem);
    problem_->setAccessibleName(problem);
    problem_->show();
    // Room for the reason's lines.
    adjustSize();
    // With the bad id selected, the next keystroke replaces it and its textEdited hides the old
    // reason.
    box_->setFocus();
    box_->selectAll();
}

} // namespace lexora
