// Loaded with LD_PRELOAD, makes one read() of a file fail with EIO, as a bad disk would part way
// through it: the READ_FAULT_AT-th read (counted from 1) of any file whose path ends in
// READ_FAULT_SUFFIX. Every other read goes through.

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

std::atomic<long> s_readsOfFile{0};

bool isFaultyFile(int descriptor, const char *suffix)
{
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    const size_t suffixLength = std::strlen(suffix);
    return length >= 0 && size_t(length) >= suffixLength &&
           std::memcmp(path + length - suffixLength, suffix, suffixLength) == 0;
}

long numberFromEnvironment(const char *name)
{
    const char *const text = std::getenv(name);
    return text ? std::atol(text) : 0;
}

} // namespace

extern "C" ssize_t read(int descriptor, void *buffer, size_t count)
{
    using Read = ssize_t (*)(int, void *, size_t);
    static const auto realRead = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "read"));
    static const char *const suffix = std::getenv("READ_FAULT_SUFFIX");
    static const long failingRead = numberFromEnvironment("READ_FAULT_AT");
    if (suffix && *suffix && isFaultyFile(descriptor, suffix) && ++s_readsOfFile == failingRead) {
        errno = EIO;
        return -1;
    }
    return realRead(descriptor, buffer, count);
}
