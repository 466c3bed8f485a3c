#pragma once
// Window sizes and places are designed in twips (1/1440 inch).
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace veluna {

// Pixels for a twip measure at the given logical DPI (96 DPI: 15 twips a pixel).
int twipsToPixels(int twips, double logicalDpi = 96.0);
QSize twipsSize(int width, int height, double logicalDpi = 96.0);
QRect twipsRect(int left, int top, int width, int height, double logicalDpi = 96.0);

// The logical DPI of the screen a widget is on (96 when there is none).
double logicalDpiOf(const QWidget *widget);

} // namespace veluna
