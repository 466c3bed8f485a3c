// Runs a command in a network of its own whose name server takes every
// question and answers none: a new network namespace (loopback only) with
// a UDP socket bound to 127.0.0.2:53 that is never read, and a new mount
// namespace whose /etc/resolv.conf names that server with a lookup
// timeout of 30 s. The system's files are not touched.
//
//   silentnetwork COMMAND [ARGUMENT...]
//
// Exits 77 where the system allows no such namespaces (a test skips).
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNotAllowed = 77;
constexpr char kResolverSettings[] = "nameserver 127.0.0.2\noptions timeout:30 attempts:1\n";

[[noreturn]] void fail(const char *what, int status = 1)
{
    std::fprintf(stderr, "silentnetwork: %s: %s\n", what, std::strerror(errno));
    std::exit(status);
}

bool writeFile(const char *path, const std::string &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    return ::close(fd) == 0 && written;
}

// Root keeps its own identity; anyone else is root of a user namespace
// of its own, which may make the other two.
void enterNamespaces()
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNET | CLONE_NEWNS) == 0)
        return;
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWNS) != 0)
        fail("unshare", kNotAllowed);
    if (!writeFile("/proc/self/setgroups", "deny") || !writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
        || !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        fail("user namespace", kNotAllowed);
}

void bringUpLoopback()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    if (fd < 0 || ::ioctl(fd, SIOCGIFFLAGS, &request) != 0)
        fail("loopback");
    request.ifr_flags = short(request.ifr_flags | IFF_UP);
    if (::ioctl(fd, SIOCSIFFLAGS, &request) != 0)
        fail("loopback up");
    ::close(fd);
}

// This namespace's own /etc/resolv.conf, over the system's.
void nameTheSilentServer()
{
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        fail("private mounts", kNotAllowed);
    char path[] = "/tmp/silentnetwork-resolv.XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0 || ::write(fd, kResolverSettings, sizeof kResolverSettings - 1) != ssize_t(sizeof kResolverSettings - 1))
        fail("resolver settings");
    ::fchmod(fd, 0644);
    ::close(fd);
    const bool mounted = ::mount(path, "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0;
    const int error = errno;
    ::unlink(path);
    errno = error;
    if (!mounted)
        fail("bind /etc/resolv.conf", kNotAllowed);
}

// Bound and never read: each question waits in its queue; kept open
// across the exec, held by the command.
void startTheSilentServer()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    ::inet_pton(AF_INET, "127.0.0.2", &address.sin_addr);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        fail("name server on 127.0.0.2:53");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: silentnetwork COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    enterNamespaces();
    bringUpLoopback();
    nameTheSilentServer();
    startTheSilentServer();
    ::execvp(argv[1], argv + 1);
    fail(argv[1]);
}
