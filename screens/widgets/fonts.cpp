/*
 * Maps the game's design font names to installed families and builds fonts that fall back to the
 * design name.
 */
#include "fonts.h"

#include <QStringList>

namespace lexora {

QString Fonts::family(const QString& designFamily) {
    if (designFamily.compare(u"Times New Roman", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (designFamily.compare(u"Arial", Qt::CaseInsensitive) == 0 ||
        designFamily.compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return designFamily;
}

QFont Fonts::font(const QString& designFamily, qreal points, bool bold) {
    const QString installed = family(designFamily);
    QFont f(installed);
    QStringList families{installed};
    // The design name stays second in the family list, so it can still be matched when the
    // substitute is not installed.
    if (installed != designFamily) families << designFamily;
    f.setFamilies(families);
    f.setStyleHint(installed.contains(u"Serif") ? QFont::Serif : QFont::SansSerif);
    // Zero or negative points leave the size unset, for callers that set a pixel size afterwards.
    if (points > 0) f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace lexora
