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

// How the heading names the image of a read just made.
QString readImageName(ImageKind kind);

// The item's name: the typed display's, where it lists the item.
QString itemName(Item item);

} // namespace veluna::compare
