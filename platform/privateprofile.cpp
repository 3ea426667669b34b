// Private-profile file: section and key lines as the Windows profile functions parse them, lookup,
// and the atomic rewrite.
#include "privateprofile.h"

#include "pathtext.h"
#include "regularfile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <cstdint>
#include <system_error>
#include <unistd.h>

namespace {

constexpr std::size_t kNotFound = std::u16string::npos;
// GetPrivateProfileInt reads a number from a 30-character buffer.
constexpr std::size_t kMaxIntegerLength = 29;

// The blanks the profile functions trim; a DOS end-of-file mark (Ctrl+Z) counts as one.
bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\x1A';
}

std::u16string_view TrimStart(std::u16string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::u16string_view TrimEnd(std::u16string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::u16string_view Trim(std::u16string_view text)
{
    return TrimEnd(TrimStart(text));
}

// GetPrivateProfileString drops the trailing spaces of the default it is given; leading blanks,
// tabs and end-of-file marks stay.
std::string_view WithoutTrailingSpaces(std::string_view text)
{
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Names and values are C strings to the profile functions: a NUL ends them.
std::u16string_view UpToNul(std::u16string_view text)
{
    return text.substr(0, text.find(u'\0'));
}

char16_t AsciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

// One line of the file as the profile functions see it.
struct ParsedLine
{
    enum Kind
    {
        Blank,
        Section,
        Key
    } kind = Blank;
    std::u16string_view name;
    std::optional<std::u16string_view> value; // all after "="; none for a key line without "="
};

ParsedLine ParseLine(std::u16string_view line)
{
    const std::u16string_view text = Trim(line);
    if (text.empty())
        return {};
    // A section's name ends at the line's last "]"; a line without one is a key. So is a
    // comment: a key whose name starts with ";".
    const std::size_t close = text.front() == u'[' ? text.rfind(u']') : kNotFound;
    if (close != kNotFound)
        return {ParsedLine::Section, UpToNul(Trim(text.substr(1, close - 1))), {}};
    const std::size_t equals = text.find(u'=');
    if (equals == kNotFound)
        return {ParsedLine::Key, UpToNul(text), {}};
    return {ParsedLine::Key, UpToNul(TrimEnd(text.substr(0, equals))),
            TrimStart(text.substr(equals + 1))};
}

// Strips one pair of matching quotes, as the profile reader does.
std::u16string_view Unquote(std::u16string_view value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The value as it must be written so that reading it back gives the same text: line breaks and
// NULs would end the value early, and outer blanks or quotes would be stripped, so they are kept
// inside quotes.
std::u16string StorableValue(std::u16string value)
{
    for (char16_t& c : value) {
        if (c == u'\r' || c == u'\n' || c == u'\0')
            c = u' ';
    }
    const bool needsQuotes = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) ||
                                                Unquote(value) != value);
    return needsQuotes ? u'"' + value + u'"' : value;
}

int DigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 10;
    return 99;
}

std::string ReadRegularFile(const std::filesystem::path& path)
{
    // Only a regular file is read: a directory, a FIFO or a device in its place counts as missing.
    const int descriptor = OpenRegularFile(path, FileAccess::read);
    if (descriptor < 0)
        return {};
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {};
    }
    return file.readAll().toStdString();
}

} // namespace

int ReadProfileInteger(std::u16string_view value, int defaultValue)
{
    if (value.empty())
        return defaultValue;
    value = value.substr(0, kMaxIntegerLength);
    std::size_t i = 0;
    while (i < value.size() && value[i] <= u' ')
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == u'+' || value[i] == u'-'))
        negative = value[i++] == u'-';
    unsigned base = 10;
    if (i + 1 < value.size() && value[i] == u'0') {
        const char16_t prefix = value[i + 1];
        base = prefix == u'x' ? 16 : prefix == u'o' ? 8 : prefix == u'b' ? 2 : 10;
        if (base != 10)
            i += 2;
    }
    std::uint32_t result = 0;
    for (; i < value.size(); ++i) {
        const int digit = DigitValue(value[i]);
        if (digit >= static_cast<int>(base))
            break;
        result = result * base + static_cast<std::uint32_t>(digit);
    }
    if (negative)
        result = 0u - result;
    return static_cast<int>(result);
}

PrivateProfile::PrivateProfile(std::filesystem::path path)
    : PrivateProfile(path, ReadRegularFile(path))
{}

PrivateProfile::PrivateProfile(std::filesystem::path path, std::string_view content)
    : m_path(std::move(path))
    , m_text(DecodeProfileFile(content))
{}

PrivateProfile::Location PrivateProfile::Find(std::string_view section, std::string_view key) const
{
    const std::u16string sectionName = FileUnits(section, m_text.encoding);
    const std::u16string keyName = FileUnits(key, m_text.encoding);
    // Lines before the first section line belong to a section without a name. Only the first
    // section of a name is searched.
    Location found{sectionName.empty(), kNotFound, 0, m_text.lines.size()};
    bool inSection = found.sectionFound;
    for (std::size_t i = 0; i < m_text.lines.size(); ++i) {
        const ParsedLine line = ParseLine(m_text.lines[i]);
        if (line.kind == ParsedLine::Section) {
            if (inSection) {
                found.bodyEnd = i;
                return found;
            }
            inSection = !found.sectionFound && EqualsIgnoringCase(line.name, sectionName);
            if (inSection) {
                found.sectionFound = true;
                found.bodyStart = i + 1;
            }
        } else if (inSection && line.kind == ParsedLine::Key &&
                   EqualsIgnoringCase(line.name, keyName)) {
            found.keyLine = i;
            return found;
        }
    }
    return found;
}

std::optional<std::u16string_view> PrivateProfile::Value(std::string_view section,
                                                         std::string_view key) const
{
    const Location at = Find(section, key);
    if (at.keyLine == kNotFound)
        return std::nullopt;
    const std::optional<std::u16string_view> value = ParseLine(m_text.lines[at.keyLine]).value;
    return value ? std::optional(UpToNul(*value)) : std::nullopt;
}

std::string PrivateProfile::GetString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const
{
    const std::optional<std::u16string_view> value = Value(section, key);
    if (!value)
        return std::string(
            CutProgramText(WithoutTrailingSpaces(defaultValue), kMaxProfileTextLength));
    const std::string text = ProgramText(Unquote(*value), m_text.encoding);
    return std::string(CutProgramText(text, kMaxProfileTextLength));
}

int PrivateProfile::GetInt(std::string_view section, std::string_view key, int defaultValue) const
{
    const std::optional<std::u16string_view> value = Value(section, key);
    return value ? ReadProfileInteger(Unquote(*value), defaultValue) : defaultValue;
}

void PrivateProfile::WriteInt(std::string_view section, std::string_view key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void PrivateProfile::WriteString(std::string_view section, std::string_view key,
                                 std::string_view value)
{
    std::u16string line =
        FileUnits(key, m_text.encoding) + u'=' + StorableValue(FileUnits(value, m_text.encoding));
    std::vector<std::u16string>& lines = m_text.lines;
    const Location at = Find(section, key);
    if (at.keyLine != kNotFound) {
        lines[at.keyLine] = std::move(line);
        return;
    }
    // New lines go after the last non-blank line of the section, or of the file for a new
    // section, so blank lines and a closing end-of-file mark stay where they are.
    std::size_t insertAt = at.sectionFound ? at.bodyEnd : lines.size();
    const std::size_t lowest = at.sectionFound ? at.bodyStart : 0;
    while (insertAt > lowest && Trim(lines[insertAt - 1]).empty())
        --insertAt;
    std::vector<std::u16string> added;
    if (!at.sectionFound) {
        if (insertAt > 0)
            added.emplace_back();
        added.push_back(u'[' + FileUnits(section, m_text.encoding) + u']');
    }
    added.push_back(std::move(line));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), added.begin(), added.end());
}

std::string PrivateProfile::Content() const
{
    return EncodeProfileFile(m_text);
}

bool PrivateProfile::Save() const
{
    std::error_code error;
    if (m_path.has_parent_path())
        std::filesystem::create_directories(m_path.parent_path(), error);
    const std::string content = Content();
    QSaveFile file(QStringOfPath(m_path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content.data(), static_cast<qsizetype>(content.size())) !=
        static_cast<qsizetype>(content.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
