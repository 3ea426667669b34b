// Reading the list file: one pass of splitting into lines, one of counting the fields of each
// line, so a list of any size loads in time linear in its size.
#include "bannerlist.h"

#include "bannertimer.h"

#include "platform/cfile.h"
#include "platform/pathtext.h"
#include "platform/templatedialog.h"
#include "support/filenames.h"
#include "support/stringtokenizer.h"
#include "support/systeminfo.h"

#include <algorithm>
#include <iterator>
#include <limits>

std::vector<std::string> g_bannerList;

namespace {

constexpr const char* kBannerListFile = "banner1.txt";

// The whole file, read through a stream that throws on every failure.
std::string ReadWholeFile(const std::filesystem::path& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        throw CFileException(CFileException::fileNotFound, 0, SystemTextOfPath(path));
    std::string text(file.GetLength(), '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const UINT chunk = static_cast<UINT>(
            std::min<std::size_t>(text.size() - filled, std::numeric_limits<UINT>::max()));
        const UINT arrived = file.Read(text.data() + filled, chunk);
        if (arrived == 0)
            break;
        filled += arrived;
    }
    text.resize(filled);
    return text;
}

} // namespace

void AppendBannerEntries(std::string text, std::vector<std::string>& list)
{
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    c_StringTokenizer lines(text, '\n', true, false);
    // The entries are gathered at the front of the lines, then moved to the list in one go.
    std::vector<std::string>& entries = lines.m_tokens;
    std::size_t count = 0;
    for (std::string& line : entries) {
        if (CountTokens(line, ';', true) < kBannerFieldCount)
            continue;
        if (&entries[count] != &line)
            entries[count] = std::move(line);
        ++count;
    }
    const auto first = std::make_move_iterator(entries.begin());
    list.insert(list.end(), first, first + static_cast<std::ptrdiff_t>(count));
}

void LoadBannerList(TemplateDialog& dialog)
{
    const c_SystemInfo info;
    std::filesystem::path path = info.m_programDirectory;
    path += kBannerListFile;
    if (!FileExists(path))
        return;
    try {
        AppendBannerEntries(ReadWholeFile(path), g_bannerList);
        if (!g_bannerList.empty())
            dialog.SetTimer(kBannerTimerId, kFirstBannerDelayMs);
    } catch (...) {
        // A list that cannot be read or held leaves the banner as it is.
    }
}
