// A full disk under a real Quillet, for end-to-end tests: preloaded (LD_PRELOAD), it makes every write
// to the store's files fail with ENOSPC while the file that QUILLET_FULL_DISK names exists. Other files,
// and reads, are left alone; the test fills and empties the disk by making and removing that file.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

bool full(int fd)
{
    const char* flag = std::getenv("QUILLET_FULL_DISK");
    if (!flag || !*flag || access(flag, F_OK) != 0)
        return false;
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return std::strstr(path, "/Quillet/default.sqlite") != nullptr;
}

template<typename F> F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* buffer, size_t count)
{
    if (full(fd)) {
        errno = ENOSPC;
        return -1;
    }
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    return real(fd, buffer, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    if (full(fd)) {
        errno = ENOSPC;
        return -1;
    }
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return real(fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset)
{
    if (full(fd)) {
        errno = ENOSPC;
        return -1;
    }
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return real(fd, buffer, count, offset);
}

ssize_t writev(int fd, const struct iovec* vectors, int count)
{
    if (full(fd)) {
        errno = ENOSPC;
        return -1;
    }
    static const auto real = next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    return real(fd, vectors, count);
}

int fallocate(int fd, int mode, off_t offset, off_t length)
{
    if (full(fd)) {
        errno = ENOSPC;
        return -1;
    }
    static const auto real = next<int (*)(int, int, off_t, off_t)>("fallocate");
    return real(fd, mode, offset, length);
}

} // extern "C"
