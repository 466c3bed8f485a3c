// File names as the system's bytes: every byte string comes back unchanged
// from its name, and a UTF-8 name is the text it spells.
#include "support/qtprinters.h"

#include "common/filename.h"

#include <gtest/gtest.h>

namespace veluna::test {
namespace {

TEST(FileNames, EveryByteStringComesBackUnchanged)
{
    const QByteArray names[] = {
        "host.bin",
        "\xB4\xAB-out.bin",              // GB18030, not UTF-8
        "\xE4\xB8\xBB\xE6\x9C\xBA.bin",  // 主机, UTF-8
        "\xF0\x9F\x93\x9F",              // a pager emoji: four bytes, a surrogate pair
        "\xEF\xBB\xBFname",              // a byte-order mark is a name's own byte
        "\xE4\xB8",                      // a sequence cut short
        "\xC0\xAF",                      // an overlong "/"
        "\xED\xB2\x80",                  // a surrogate written out: no UTF-8
        "\xF4\x90\x80\x80",              // past U+10FFFF
        "\x80\xBF\xFE\xFF",              // continuation bytes and bytes UTF-8 never uses
        "\xE4\xB8\xBB\xB4",              // text, then a stray byte
        "\xEF\xBF\xBD",                  // U+FFFD itself
    };
    for (const QByteArray &bytes : names)
        EXPECT_EQ(filename::toNative(filename::fromNative(bytes)), bytes) << bytes.toHex().constData();
}

TEST(FileNames, UnlessNotUtf8ANameIsTheTextItSpells)
{
    EXPECT_EQ(filename::fromNative("\xE4\xB8\xBB\xE6\x9C\xBA.bin"), QStringLiteral("主机.bin"));
    EXPECT_EQ(filename::toNative(QStringLiteral("主机.bin")), "\xE4\xB8\xBB\xE6\x9C\xBA.bin");
    // Two names that Qt's decoding takes for one another stay apart.
    EXPECT_NE(filename::fromNative("\xB4\xAB"), filename::fromNative("\xEF\xBF\xBD\xEF\xBF\xBD"));
    EXPECT_EQ(filename::fromNative("a\xB4z").size(), 3) << "one character a byte that is not UTF-8";
}

} // namespace
} // namespace veluna::test
