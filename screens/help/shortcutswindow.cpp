/*
 * Builds two dialogs: a two-column list of every key from keyTable, grouped under bold headings by
 * screen, and an About box whose rich text is filled in from the program's metadata. Both close
 * only through a Close button, which rejects the dialog.
 */
#include "shortcutswindow.h"

#include "lexora/metadata.h"
#include "screens/shell/keytable.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lexora {

ShortcutsWindow::ShortcutsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("shortcutsWindow"));
    setWindowTitle(QStringLiteral("Keyboard shortcuts"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("shortcutsList"));
    list_->setAccessibleName(QStringLiteral("Keyboard shortcuts"));
    list_->setColumnCount(2);
    list_->setHeaderLabels({QStringLiteral("Keys"), QStringLiteral("What they do")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setWordWrap(true);
    QTreeWidgetItem* group = nullptr;
    QString groupName;
    // A new heading starts whenever the screen name differs from the previous row's, so the table
    // must keep each screen's rows together or that screen gets a second heading.
    for (const KeyRow& row : keyTable()) {
        if (!group || groupName != QLatin1String(row.screen)) {
            groupName = QString::fromLatin1(row.screen);
            // Headings span both columns and carry only ItemIsEnabled, so they cannot be selected.
            group = new QTreeWidgetItem(list_, {groupName});
            group->setFirstColumnSpanned(true);
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            group->setFlags(Qt::ItemIsEnabled);
            group->setExpanded(true);
        }
        new QTreeWidgetItem(group, {QString::fromLatin1(row.keys), QString::fromLatin1(row.what)});
    }
    list_->expandAll();
    list_->resizeColumnToContents(0);
    list_->header()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* box = new QVBoxLayout(this);
    box->addWidget(list_);
    box->addWidget(buttons);
    // As tall as the list wants, within the screen it opens on (800 x 600 and up).
    const QScreen* on = parent ? parent->screen() : screen();
    const QSize room = on ? on->availableSize() : QSize(800, 600);
    resize(std::min(760, room.width() - 40), std::min(620, room.height() - 60));
}

QString AboutBox::text() {
    // The placeholders %1 to %7 are filled in the order of the arg() list below.
    return QStringLiteral(
               "<h2>Lexora %1</h2>"
               "<p>%2.</p>"
               "<p>%3.<br>Lexora is free software under the %4 (%5): you may share and change "
               "it under its terms. It comes with no warranty.</p>"
               "<p>Made by %6. The answers come from %7.</p>")
        .arg(QLatin1String(metadata::Version), QLatin1String(metadata::Summary),
             QLatin1String(metadata::Copyright), QLatin1String(metadata::LicenseName),
             QLatin1String(metadata::License), QLatin1String(metadata::Developer),
             QLatin1String(metadata::WordCredit));
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QStringLiteral("About Lexora"));
    auto* label = new QLabel(text(), this);
    label->setObjectName(QStringLiteral("aboutText"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    // Lets the text be selected and any links in it reached by mouse or keyboard.
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* box = new QVBoxLayout(this);
    box->addWidget(label);
    box->addWidget(buttons);
    // Close holds focus so Enter or Space ends the box at once.
    buttons->button(QDialogButtonBox::Close)->setFocus();
    setMinimumWidth(420);
    setMaximumWidth(560);
}

} // namespace lexora
