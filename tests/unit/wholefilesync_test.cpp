// A whole-file write puts the bytes on the disk before the file takes the
// old one's place: the temporary is synced, then renamed. This program
// stands between the writer and the system's fsync and rename (its own
// definitions come first at link time) and hands each call on.
#include "common/wholefile.h"

#include <QTemporaryDir>
#include <cstdio>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

bool watching = false;
std::vector<std::string> calls;

std::string pathOf(int fd)
{
    char target[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    return length < 0 ? std::string("?") : std::string(target, std::size_t(length));
}

template <typename Call> Call systemCall(const char *name)
{
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    if (watching)
        calls.push_back("sync " + pathOf(fd));
    static const auto call = systemCall<int (*)(int)>("fsync");
    return call(fd);
}

extern "C" int rename(const char *from, const char *to) noexcept
{
    if (watching)
        calls.push_back(std::string("rename ") + from + " " + to);
    static const auto call = systemCall<int (*)(const char *, const char *)>("rename");
    return call(from, to);
}

namespace veluna::test {
namespace {

TEST(WholeFileSync, TheTemporaryIsSyncedBeforeItTakesTheFilesPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.bin"));
    for (const char *what : {"a new file", "a file replaced"}) {
        SCOPED_TRACE(what);
        calls.clear();
        watching = true;
        const auto failed = posixfile::writeWhole(path, QByteArray(2048, '\x11'));
        watching = false;
        ASSERT_FALSE(failed.has_value()) << failed->toStdString();
        ASSERT_EQ(calls.size(), 2u) << ::testing::PrintToString(calls);
        const std::string temporary = calls[0].substr(std::string("sync ").size());
        EXPECT_EQ(calls[0].rfind("sync ", 0), 0u) << calls[0];
        EXPECT_EQ(calls[1], "rename " + temporary + " " + path.toStdString());
    }
}

} // namespace
} // namespace veluna::test
