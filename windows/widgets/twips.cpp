/*
 * Converts design measures in twips to whole pixels, with the DPI supplied by the caller or read
 * from a widget's screen.
 */
#include "twips.h"

#include <QScreen>
#include <QWidget>
#include <cmath>

namespace veluna {

int twipsToPixels(int twips, double logicalDpi)
{
    return static_cast<int>(std::lround(twips * logicalDpi / 1440.0));
}

QSize twipsSize(int width, int height, double logicalDpi)
{
    return {twipsToPixels(width, logicalDpi), twipsToPixels(height, logicalDpi)};
}

QRect twipsRect(int left, int top, int width, int height, double logicalDpi)
{
    // Place and size are rounded separately: at 96 DPI, left 8 and width 8 each become 1 pixel,
    // although 16 twips together also round to 1.
    return {QPoint(twipsToPixels(left, logicalDpi), twipsToPixels(top, logicalDpi)),
            twipsSize(width, height, logicalDpi)};
}

double logicalDpiOf(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace veluna
