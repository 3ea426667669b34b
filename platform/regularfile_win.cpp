// Opening a file never waits on Windows; a device (NUL, CON) or a directory in a file's place is
// refused after opening. Paths reach the system in their extended-length form, so a folder of
// any depth can be opened.
#include "regularfile.h"

#include "win32api.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace {

int AccessFlags(FileAccess access)
{
    switch (access) {
    case FileAccess::write:
        return _O_WRONLY;
    case FileAccess::readWrite:
        return _O_RDWR;
    case FileAccess::read:
        break;
    }
    return _O_RDONLY;
}

} // namespace

int OpenRegularFile(const std::filesystem::path& path, FileAccess access, bool create)
{
    int flags = AccessFlags(access) | _O_BINARY | _O_NOINHERIT;
    if (create)
        flags |= _O_CREAT | _O_TRUNC;
    const int descriptor =
        ::_wopen(win32::ExtendedLengthPath(path).c_str(), flags, _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        return -1;
    struct _stat64 status;
    if (::_fstat64(descriptor, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG)
        return descriptor;
    ::_close(descriptor);
    errno = EACCES;
    return -1;
}

bool PathIsPresent(const std::filesystem::path& path)
{
    return ::_waccess(win32::ExtendedLengthPath(path).c_str(), 0) == 0;
}
