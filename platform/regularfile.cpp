// The C stream over a regular file's descriptor, for readers built on stdio.
#include "regularfile.h"

#include <cerrno>
#include <unistd.h>

std::FILE* OpenRegularFileForReading(const std::filesystem::path& path)
{
    const int descriptor = OpenRegularFile(path, FileAccess::read);
    if (descriptor < 0)
        return nullptr;
    std::FILE* stream = fdopen(descriptor, "rb");
    if (stream == nullptr) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
    }
    return stream;
}
