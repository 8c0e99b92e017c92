#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

namespace lexora {

// Where the installed program finds what it ships with.

// The word list: Data/Words.dic beside the program (a build folder) if it is there, else the
// installed data folder, found relative to the program so that any install prefix works. When
// neither exists the first is returned: start-up then goes on without a word list.
QString wordFilePath();
// The places wordFilePath() looks, in its order.
QStringList wordFileCandidates();

// The windows' icon: the launcher's drawing, painted at the usual icon sizes.
QIcon programIcon();

} // namespace lexora
