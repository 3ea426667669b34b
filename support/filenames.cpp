// The program directory comes from the executable's real path, so a link to the program finds
// the files beside the program itself.
#include "filenames.h"

#include "pathtext.h"
#include "programpath.h"

#include <cstring>
#include <unistd.h>

char* GetModuleDirectory(char* buffer)
{
    std::string directory = SystemTextOfPath(ExecutablePath().parent_path());
    AppendBackslash(directory);
    if (directory.size() >= MAX_PATH)
        directory.clear();
    std::memcpy(buffer, directory.c_str(), directory.size() + 1);
    return buffer;
}

bool FileExists(const char* path)
{
    if (!path || std::strlen(path) >= MAX_PATH)
        return false;
    return access(path, F_OK) == 0;
}

void AppendBackslash(std::string& text)
{
    if (text.empty())
        return;
    text.erase(text.find_last_not_of(kDirectorySeparator) + 1);
    text.push_back(kDirectorySeparator);
}
