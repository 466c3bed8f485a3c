/*
 * Splits a notice's text wherever two or more whitespace characters meet, so single blanks stay
 * inside a line.
 */
#include "noticetexts.h"

#include <QRegularExpression>

namespace veluna::notices {

QStringList noticeLines(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s{2,}"));
    QStringList lines;
    for (const QString &piece : text.split(blanks, Qt::SkipEmptyParts)) {
        // A lone blank at either end survives the split.
        const QString line = piece.trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

} // namespace veluna::notices
