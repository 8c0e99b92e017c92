#include "app/programfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lexora {

QString wordFilePath() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString besideProgram = programDir.filePath(QStringLiteral("Data/Words.dic"));
    if (QFileInfo::exists(besideProgram)) return besideProgram;
    // LEXORA_DATA_FROM_PROGRAM is the data folder relative to the installed program's folder
    // (for example ../share/games/lexora), set by the build from the install layout.
    const QString installed =
        QDir::cleanPath(programDir.filePath(QStringLiteral(LEXORA_DATA_FROM_PROGRAM "/Words.dic")));
    if (QFileInfo::exists(installed)) return installed;
    return besideProgram;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/lexora.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace lexora
