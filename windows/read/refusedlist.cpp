#include "refusedlist.h"

#include "windows/widgets/messageboxes.h"

#include <QDebug>

namespace veluna {

namespace {

// Bad rows the box lists; the text field and the log list them all.
constexpr int kBadRowsInBox = 10;

} // namespace

void showFileProblem(RowJobParts &parts, const QString &path, const QString &problem, RefusalWords words)
{
    qWarning().noquote() << translated(words.cannot).arg(path, problem);
    parts.boxes().error(sitelist::texts::fileProblem(path, problem));
}

// The bad rows named (the first thousand; the rest counted).
void showBadRows(RowJobParts &parts, const QString &path, RefusalWords words, const QString &heading,
                 QStringList lines, int count)
{
    qWarning().noquote() << translated(words.notDone).arg(path).arg(count);
    const int named = int(lines.size());
    if (count > named)
        lines.append(sitelist::texts::moreBadRows(count - named));
    for (const QString &line : lines)
        qWarning().noquote() << " " << line;
    parts.view.showText(display::Heading::None, heading + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")));
    QString text = heading + QLatin1Char('\n') + lines.mid(0, kBadRowsInBox).join(QLatin1Char('\n'));
    if (count > kBadRowsInBox)
        text += QLatin1Char('\n')
                + readWindowText(QT_TRANSLATE_NOOP("veluna::form3", "……另有 %1 行，见窗口中的列表。")).arg(count - kBadRowsInBox);
    parts.boxes().error(text);
}

} // namespace veluna
