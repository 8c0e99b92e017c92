/*
 * Turns each game message into a modal box with a single OK button, run to completion before
 * show() returns.
 */
#include "messagebox.h"

#include <QMessageBox>

namespace lexora {

void QtMessageBox::show(const Message& message) {
    // An empty callback leaves the box without a parent.
    QWidget* parent = parent_ ? parent_() : nullptr;
    QMessageBox box(message.flags == MessageInformation ? QMessageBox::Information
                                                        : QMessageBox::NoIcon,
                    QString::fromStdString(message.title.value_or(ApplicationTitle)),
                    QString::fromStdString(message.text), QMessageBox::Ok, parent);
    box.exec();
}

} // namespace lexora
