/*
 * Opens a modal help box over a dialog and returns only after the player closes it.
 */
#include "dialoghelp.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace lexora {

void showDialogHelp(QWidget* dialog, const QString& text) {
    QMessageBox box(dialog);
    box.setObjectName(QStringLiteral("dialogHelp"));
    // A dialog titled "Find" gives a box titled "Find - Help".
    box.setWindowTitle(dialog->windowTitle() + QStringLiteral(" - Help"));
    box.setTextFormat(Qt::RichText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Close);
    box.exec();
}

} // namespace lexora
