#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace veluna {

namespace {
QFont fontOf(const QStringList &families, int points)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSize(points);
    return font;
}
// Latin letters and Chinese characters of the columns the windows show.
const QString kNarrowSample = QStringLiteral("0123456789ABCDEFHz -.:");
const QString kWideSample = QStringLiteral("传呼号地址码极性机型速率音调餐桌特征对应无正反数字新型标准中文字符英共有个：");

// Families whose Chinese characters take two Latin cells, the one the
// windows were laid out with first.
const QStringList kColumnFamilies = {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                                     QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("AR PL UMing CN"),
                                     QStringLiteral("Noto Sans Mono CJK SC")};
constexpr int kLargestColumnPixels = 12; // 9 points at 96 DPI, the size the windows were laid out with
constexpr int kSmallestColumnPixels = 8;

} // namespace

qreal columnCell(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal cell = metrics.horizontalAdvance(kNarrowSample.front());
    const auto same = [](qreal a, qreal b) { return std::abs(a - b) < 1.0 / 64; };
    for (const QChar narrow : kNarrowSample)
        if (!same(metrics.horizontalAdvance(narrow), cell))
            return 0;
    for (const QChar wide : kWideSample)
        if (!same(metrics.horizontalAdvance(wide), 2 * cell))
            return 0;
    return cell;
}

QFont columnFont(qreal widestCell)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : kColumnFamilies) {
        if (!installed.contains(family))
            continue;
        for (int pixels = kLargestColumnPixels; pixels >= kSmallestColumnPixels; --pixels) {
            QFont font(family);
            font.setPixelSize(pixels);
            const qreal cell = columnCell(font);
            if (cell > 0 && cell <= widestCell)
                return font;
        }
    }
    // None keeps the columns: the system's fixed-pitch font, so that at
    // least the Latin columns stand.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int pixels = kLargestColumnPixels; pixels > kSmallestColumnPixels; --pixels) {
        fixed.setPixelSize(pixels);
        if (QFontMetricsF(fixed).horizontalAdvance(QLatin1Char('0')) <= widestCell)
            break;
    }
    return fixed;
}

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
