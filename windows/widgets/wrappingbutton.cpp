#include "wrappingbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace veluna {

namespace {
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

WrappingButton::WrappingButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

QRect WrappingButton::captionRoom() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QRect WrappingButton::captionRect() const
{
    return fontMetrics().boundingRect(captionRoom(), kCaptionFlags, text());
}

// The style draws the button without its caption; the caption follows,
// broken into lines where the button is too narrow for it.
void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(captionRoom(), kCaptionFlags, text());
}

} // namespace veluna
