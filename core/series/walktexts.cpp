/*
 * Words what a walk and its check came to, as translated text that a window or a terminal can show
 * as it stands. The pieces build on each other: a state's word and the caller code make a row's
 * state text, which goes into the row's line, while the summary and the check result gather whole
 * lines and join them with newlines. The functions keep no state and only read what they are
 * given. A check must be worded with the report it was made from, since its rows are indices into
 * that report.
 */
#include "walktexts.h"

#include "core/images/comparetexts.h"
#include "core/lists/callercode.h"
#include "core/lists/sitelisttexts.h"
#include "core/texts/language.h"

#include <QCoreApplication>
#include <algorithm>

namespace veluna::walktexts {

namespace {

struct StateWord {
    WalkRowState state;
    const char *word;
};
// A state without an entry here gets an empty word from stateWord, with no error, so a new
// WalkRowState needs its entry too.
constexpr StateWord kStateWords[] = {
    {WalkRowState::Waiting, kWaiting}, {WalkRowState::Bound, kBound},     {WalkRowState::Skipped, kSkipped},
    {WalkRowState::NoReply, kNoReply}, {WalkRowState::Failed, kFailed},
};

QString listOf(const QStringList &items)
{
    return items.join(QCoreApplication::translate("veluna", "、"));
}

// Empty for a row without a code, so callers need not test the optional.
QString codeOf(const WalkRow &row)
{
    return row.code ? sitelist::callerCodeText(*row.code) : QString();
}

// The words of a field of a binding, as the comparison names it.
QString fieldWords(compare::Field field)
{
    const auto found = std::ranges::find(comparetexts::kFields, field, &comparetexts::FieldText::field);
    return found == comparetexts::kFields.end() ? QString() : translated(found->words);
}

QString valueWords(const compare::Value &value)
{
    // No value and an empty value are told apart: the first reads as not set, the second as
    // holding nothing.
    if (!value)
        return translated(comparetexts::kNotSet);
    return value->isEmpty() ? translated(comparetexts::kNoWords) : *value;
}

// The first line of the summary: how the walk ended.
QString endLine(const WalkReport &report)
{
    const QString title = translated(sitelist::texts::kImportTablesTitle);
    switch (report.end) {
    case WalkEnd::Finished:
        return QCoreApplication::translate("veluna", "%1已结束。").arg(title);
    case WalkEnd::Stopped:
        return QCoreApplication::translate("veluna", "%1已停止，已绑定的保持不变。").arg(title);
    case WalkEnd::MemoryFull:
        return QCoreApplication::translate("veluna", "%1没有完成：%2").arg(title, report.endText);
    case WalkEnd::PortGone: {
        QString text = QCoreApplication::translate("veluna", "%1没有完成：%2").arg(title, report.endText);
        if (!report.portReason.isEmpty())
            text += QCoreApplication::translate("veluna", "（%1）").arg(report.portReason);
        return text;
    }
    // The walk ended before its first row; these share the line after the switch.
    case WalkEnd::Refused:
    case WalkEnd::PortClosed:
    case WalkEnd::Cancelled:
        break;
    }
    return QCoreApplication::translate("veluna", "%1没有开始。").arg(title);
}

} // namespace

QString stateWord(WalkRowState state)
{
    const auto found = std::ranges::find(kStateWords, state, &StateWord::state);
    return found == std::end(kStateWords) ? QString() : translated(found->word);
}

QString stateText(const WalkRow &row)
{
    switch (row.state) {
    case WalkRowState::Bound:
        // The code of such a row came from reading the host's memory, not from a reply, and the
        // text says so.
        if (row.foundOnHost)
            return QCoreApplication::translate("veluna", "%1 %2（没有听到回复，读取核对时在主机中找到）").arg(stateWord(row.state), codeOf(row));
        return stateWord(row.state) + QLatin1Char(' ') + codeOf(row);
    case WalkRowState::Failed:
        // The deletion runs before the row's binding, so a failure there means that this try sent
        // no binding; the text is then the deletion's own.
        if (row.failedCommand == tablecaller::kDelete.command)
            return QCoreApplication::translate("veluna", "%1（删除已有绑定时）：%2").arg(stateWord(row.state), row.text);
        return QCoreApplication::translate("veluna", "%1：%2").arg(stateWord(row.state), row.text);
    // Only the word is shown, although a row without a reply still carries its command's text.
    case WalkRowState::Waiting:
    case WalkRowState::Skipped:
    case WalkRowState::NoReply:
        break;
    }
    return stateWord(row.state);
}

QString pagers(const WalkRow &row)
{
    QStringList numbers;
    // Unused slots are left out: "3", "", "7" are listed as 3 and 7.
    for (const QString &pager : row.listed.fields.pagers)
        if (!pager.isEmpty())
            numbers.append(pager.trimmed());
    return numbers.isEmpty() ? translated(comparetexts::kNoWords) : listOf(numbers);
}

QString rowName(const WalkRow &row)
{
    return QCoreApplication::translate("veluna", "餐桌号 %1，传呼号 %2").arg(row.listed.table).arg(pagers(row));
}

QString goToTable(int table)
{
    return QCoreApplication::translate("veluna", "请到餐桌 %1，按回车后按呼叫器的服务键").arg(table);
}

// `row` is an index from 0 into the whole report, also when only some rows are walked again: index
// 4 of 10 rows reads as 5 of 10.
QString position(std::size_t row, std::size_t rows)
{
    return QCoreApplication::translate("veluna", "第 %1 个，共 %2 个").arg(row + 1).arg(rows);
}

QString rowLine(const WalkRow &row)
{
    // The row is numbered by the line its list entry carries, not by its index. The last two texts
    // go in with one arg call, so a percent sign and digit inside the first is not taken for a
    // place to fill.
    return QCoreApplication::translate("veluna", "第 %1 行：%2：%3").arg(row.listed.line).arg(rowName(row), stateText(row));
}

QString withListFound(sitelist::ListKind kind, const QString &question)
{
    return QCoreApplication::translate("veluna", "%1。\n%2").arg(sitelist::texts::listFound(kind), question);
}

QString summary(const WalkReport &report)
{
    QStringList lines{endLine(report)};
    const auto countLine = [&](WalkRowState state) {
        lines.append(QCoreApplication::translate("veluna", "%1：%2 个").arg(stateWord(state)).arg(report.count(state)));
    };
    // These four are shown even at zero, the waiting rows only when some are left. Of 10 rows with
    // 6 bound, 1 skipped and 3 not reached, the lines read 6, 1, 0, 0 and then 3 waiting.
    for (const WalkRowState state : {WalkRowState::Bound, WalkRowState::Skipped, WalkRowState::NoReply, WalkRowState::Failed})
        countLine(state);
    if (report.count(WalkRowState::Waiting) > 0)
        countLine(WalkRowState::Waiting);
    // These rows are already counted as bound above; the line names a part of that number, not
    // more rows.
    if (const auto found = std::ranges::count(report.rows, true, &WalkRow::foundOnHost))
        lines.append(QCoreApplication::translate("veluna", "其中没有听到回复、读取核对时在主机中找到的：%1 个").arg(found));
    return lines.join(QLatin1Char('\n'));
}

QString mismatchLine(const WalkReport &report, const WalkMismatch &mismatch)
{
    // Throws std::out_of_range when the index is not a row of this report.
    const WalkRow &row = report.rows.at(mismatch.row);
    const QString who =
        QCoreApplication::translate("veluna", "第 %1 行（餐桌号 %2，特征码 %3）：").arg(row.listed.line).arg(row.listed.table).arg(codeOf(row));
    if (mismatch.kind == WalkMismatch::Kind::Missing)
        return who + QCoreApplication::translate("veluna", "主机中没有这个呼叫器");
    QStringList fields;
    // Left of the arrow stands what the row bound, right of it what the host holds.
    for (const compare::FieldChange &change : mismatch.fields)
        fields.append(fieldWords(change.field) + QLatin1Char(' ') + valueWords(change.before)
                      + translated(comparetexts::kArrow) + valueWords(change.after));
    return who + QCoreApplication::translate("veluna", "主机中的绑定不同：%1").arg(fields.join(translated(comparetexts::kBetweenFields)));
}

// The code is taken from the finding, not from the row, which has none until takeLateBindings has
// run.
QString lateLine(const WalkReport &report, const LateBinding &late)
{
    const WalkRow &row = report.rows.at(late.row);
    return QCoreApplication::translate("veluna", "第 %1 行（餐桌号 %2）：特征码 %3")
        .arg(row.listed.line)
        .arg(row.listed.table)
        .arg(sitelist::callerCodeText(late.code));
}

QString checkResult(const WalkReport &report, const WalkCheck &check)
{
    QStringList lines;
    // `checked` leaves out the late bindings. With none checked but some late, no line of this
    // group is added and the text starts with the late ones.
    if (check.checked == 0 && check.late.empty())
        lines.append(QCoreApplication::translate("veluna", "读取核对：没有已绑定的呼叫器可以核对。"));
    else if (check.checked > 0 && check.passed())
        lines.append(QCoreApplication::translate("veluna", "读取核对：%1 个已绑定的呼叫器都在主机中，餐桌号和传呼号一致。").arg(check.checked));
    else if (check.checked > 0)
        lines.append(QCoreApplication::translate("veluna", "读取核对：%1 个已绑定的呼叫器中有 %2 个与主机不一致：").arg(check.checked).arg(check.mismatches.size()));
    for (const WalkMismatch &mismatch : check.mismatches)
        lines.append(mismatchLine(report, mismatch));
    if (!check.late.empty())
        lines.append(QCoreApplication::translate("veluna", "读取核对：%1 个没有听到回复的餐桌在主机中已绑定（呼叫器在等待结束后才按下），已记下主机中的特征码：")
                         .arg(check.late.size()));
    for (const LateBinding &late : check.late)
        lines.append(lateLine(report, late));
    return lines.join(QLatin1Char('\n'));
}

} // namespace veluna::walktexts
