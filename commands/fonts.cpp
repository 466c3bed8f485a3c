/*
 * Builds fonts from ordered lists of family names: Qt prefers the earlier names and falls back to
 * the later ones where they are not installed, so the order within each list matters.
 */
#include "fonts.h"

#include <QStringList>

namespace veluna {

namespace {
QFont fontOf(const QStringList &families, int points)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSize(points);
    return font;
}
} // namespace

QFont kaitiFont(int points)
{
    return fontOf({QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN"),
                   QStringLiteral("Noto Serif CJK SC")},
                  points);
}

QFont songtiFont(int points)
{
    return fontOf({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                   QStringLiteral("Noto Serif CJK SC")},
                  points);
}

} // namespace veluna
