#pragma once
// A site list refused before anything was sent: its file problem in an
// error box, or its bad rows named in the text field and the log (the
// first of them in the box).
#include "rowjob.h"

#include "core/lists/sitelisttexts.h"

#include <QStringList>

namespace veluna {

// How the log words a list refused, translatable sources: the file that
// cannot be taken ("无法导入%1：%2": its path, why), the list with bad rows
// ("没有导入：%1有 %2 行有误": its path, their count).
struct RefusalWords {
    const char *cannot;
    const char *notDone;
};

void showFileProblem(RowJobParts &parts, const QString &path, const QString &problem, RefusalWords words);
// `lines` name the first bad rows, `count` is all of them.
void showBadRows(RowJobParts &parts, const QString &path, RefusalWords words, const QString &heading,
                 QStringList lines, int count);

// A pager list or a table list, as its reader refused it.
template <typename List>
void showRefusedList(RowJobParts &parts, const QString &path, const List &list, RefusalWords words)
{
    if (!list.fileProblem.isEmpty())
        return showFileProblem(parts, path, list.fileProblem, words);
    showBadRows(parts, path, words, sitelist::texts::badRowsHeading(list), sitelist::texts::badRowLines(list),
                list.badRowCount);
}

} // namespace veluna
