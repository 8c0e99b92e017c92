#include "app/programfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace lexora {

QStringList wordFileCandidates() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    // LEXORA_DATA_FROM_PROGRAM is the data folder relative to the installed program's folder
    // (for example ../share/games/lexora), set by the build from the install layout.
    return {programDir.filePath(QStringLiteral("Data/Words.dic")),
            QDir::cleanPath(
                programDir.filePath(QStringLiteral(LEXORA_DATA_FROM_PROGRAM "/Words.dic")))};
}

QString wordFilePath() {
    const QStringList candidates = wordFileCandidates();
    for (const QString& path : candidates)
        if (QFileInfo::exists(path)) return path;
    return candidates.constFirst();
}

// The drawing of data/icons/hicolor/scalable/apps/lexora.svg, in its 256-unit square: a change
// there is made here too. Painted rather than read from the PNG files: reading an image file
// makes Qt look through its image and icon plugins first, about a tenth of the time to the first
// frame under X; painting these sizes takes well under a millisecond.
QIcon programIcon() {
    QIcon icon;
    // Title bars and task switchers; docks and menus show the installed theme icon (the
    // launcher's), so the large sizes would only cost start-up time here.
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 256.0, size / 256.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x2b, 0x45));
        p.drawRoundedRect(QRectF(4, 4, 248, 248), 40, 40);
        const QColor green(0x2f, 0x9e, 0x44), red(0xc0, 0x20, 0x20), grey(0x86, 0x8e, 0x96);
        const struct {
            qreal x, y;
            QColor colour;
        } tiles[] = {{20, 20, green}, {134, 20, red}, {20, 134, grey}, {134, 134, green}};
        for (const auto& tile : tiles) {
            p.setBrush(tile.colour);
            p.drawRoundedRect(QRectF(tile.x, tile.y, 102, 102), 16, 16);
        }
        p.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{53, 44}, {53, 98}, {92, 98}}));               // L
        p.drawPolyline(QPolygonF({{206, 44}, {166, 44}, {166, 98}, {206, 98}})); // E
        p.drawLine(QLineF(166, 71, 198, 71));
        p.drawLine(QLineF(49, 160, 93, 210)); // X
        p.drawLine(QLineF(93, 160, 49, 210));
        p.drawEllipse(QPointF(185, 185), 27, 27); // O
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace lexora
