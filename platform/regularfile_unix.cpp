// Opened without blocking, so a FIFO or a device answers at once; the check on the open
// descriptor cannot be raced by a file swapped in between.
#include "regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int AccessFlags(FileAccess access)
{
    switch (access) {
    case FileAccess::write:
        return O_WRONLY;
    case FileAccess::readWrite:
        return O_RDWR;
    case FileAccess::read:
        break;
    }
    return O_RDONLY;
}

} // namespace

int OpenRegularFile(const std::filesystem::path& path, FileAccess access, bool create)
{
    int flags = AccessFlags(access) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (create)
        flags |= O_CREAT | O_TRUNC;
    const int descriptor = ::open(path.c_str(), flags, 0666);
    if (descriptor < 0)
        return -1;
    struct stat status;
    int error = EACCES;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        const int statusFlags = ::fcntl(descriptor, F_GETFL);
        if (statusFlags != -1 && ::fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) == 0)
            return descriptor;
        error = errno;
    }
    ::close(descriptor);
    errno = error;
    return -1;
}

bool PathIsPresent(const std::filesystem::path& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}
