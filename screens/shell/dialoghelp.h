#pragma once

class QString;
class QWidget;

namespace lexora {

// F1 inside a dialog: a short help for that dialog, in a box over it (the game's own help
// pages are windows of their own, which a modal dialog would keep out of reach). Rich text.
void showDialogHelp(QWidget* dialog, const QString& text);

} // namespace lexora
