#pragma once
// A comparison of two images worded for a screen: as lines of text (the
// read window's box, the terminal) or as JSON with the same content.
#include "imagecompare.h"

#include <QJsonObject>
#include <QString>

namespace veluna::compare {

// The heading naming both images, then each item that differs as "[传呼号]"
// and one line an entry, or that there is no difference. CR LF line ends.
QString comparisonText(const Comparison &comparison, const QString &beforeName, const QString &afterName);

// {"before", "after", "image", "same", "items": [{"item", "differences":
// [{"change", "pager" or "table" and "callerCode", "fields": [{"field",
// "name", "before", "after"}]}]}]}; a value never set, or of an entry not in
// that image, is null. Items and fields are named by their source texts in
// every language; the values are the typed display's words.
QJsonObject comparisonJson(const Comparison &comparison, const QString &beforeName, const QString &afterName);

// One difference on one line: "传呼号 3：地址码 1234567 → 7654321".
QString differenceLine(Item item, const Difference &difference);

// The fields of a difference on one side (the second image's when
// `after`): "地址码 7654321，音调 音调2"; empty where the entry is not there.
QString entryWords(const Difference &difference, bool after);

// How the heading names the image of a read just made.
QString readImageName(ImageKind kind);

// The item's name: the typed display's, where it lists the item.
QString itemName(Item item);

} // namespace veluna::compare
