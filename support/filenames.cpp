// The program directory comes from the executable's real path, so a link to the program finds
// the files beside the program itself.
#include "filenames.h"

#include "platform/programpath.h"
#include "platform/regularfile.h"

namespace {

template <class Text>
void AppendSeparator(Text& text)
{
    if (text.empty())
        return;
    const auto separator = static_cast<typename Text::value_type>(kDirectorySeparator);
    text.erase(text.find_last_not_of(separator) + 1);
    text.push_back(separator);
}

} // namespace

std::filesystem::path GetModuleDirectory()
{
    std::filesystem::path directory = ExecutablePath().parent_path();
    AppendBackslash(directory);
    return directory;
}

bool FileExists(const std::filesystem::path& path)
{
    if (path.empty() || path.native().size() >= MAX_PATH)
        return false;
    return PathIsPresent(path);
}

void AppendBackslash(std::string& text)
{
    AppendSeparator(text);
}

void AppendBackslash(std::filesystem::path& path)
{
    std::filesystem::path::string_type text = path.native();
    AppendSeparator(text);
    path = std::move(text);
}
