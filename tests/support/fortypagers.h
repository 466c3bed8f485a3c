#pragma once
// A site's 40 pagers as a spreadsheet on a Chinese system saves them as
// CSV: GB18030, CR LF, every model, polarity, rate and tone among them.
// Pager n: address n * 246813 mod 10^7, model n mod 4, 正 for odd n, rate
// n mod 3, tone n mod 4 + 1.
#include <QByteArray>
#include <QString>
#include <QStringEncoder>

namespace veluna::test {

// The file's text, in the columns and order that 导出… writes.
inline QString fortyPagersText()
{
    const char *models[] = {"数字标准", "数字新型", "中文字符", "英文"};
    const char *rates[] = {"512", "1200", "2400"};
    QString text = QStringLiteral("传呼号,地址码,机型,极性,速率,音调\r\n");
    for (int n = 1; n <= 40; ++n)
        text += QStringLiteral("%1,%2,%3,%4,%5,音调%6\r\n")
                    .arg(n)
                    .arg(n * 246813 % 10000000, 7, 10, QLatin1Char('0'))
                    .arg(QString::fromUtf8(models[n % 4]), n % 2 ? QStringLiteral("正") : QStringLiteral("反"),
                         QString::fromUtf8(rates[n % 3]))
                    .arg(n % 4 + 1);
    return text;
}

// The file's bytes.
inline QByteArray fortyPagers()
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(fortyPagersText());
}

} // namespace veluna::test
