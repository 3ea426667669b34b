// Private-profile file: parsing of section and key lines, lookup, and the atomic rewrite.
#include "privateprofile.h"

#include "charactercut.h"
#include "pathtext.h"
#include "regularfile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <cstdint>
#include <system_error>
#include <unistd.h>

namespace {

constexpr std::size_t kNotFound = std::string::npos;
// GetPrivateProfileString fills a 4096-byte buffer, GetPrivateProfileInt a 30-character one.
constexpr std::size_t kMaxTextLength = 4095;
constexpr std::size_t kMaxIntegerLength = 29;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// Returns a view into the caller's characters, which must outlive the result; a text of blanks
// alone gives an empty view.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only A to Z are folded, so the bytes of accented letters must match exactly, whatever the
// locale.
char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

// One line of the file as the profile rules see it.
struct ParsedLine
{
    // Other covers blank lines, comments and lines without an equals sign: Find passes over them
    // and Save writes them back.
    enum Kind
    {
        Other,
        Section,
        Key
    } kind = Other;
    std::string_view name;
    std::string_view value;
};

// The views in the result point into line and hold only while that text is unchanged.
ParsedLine ParseLine(std::string_view line, bool firstLine)
{
    // Left in place, the mark would hide the '[' of a header on the first line, and its section
    // would not be found.
    if (firstLine && line.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        line.remove_prefix(kUtf8ByteOrderMark.size());
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == ';')
        return {};
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        // Text after the bracket is ignored, and without a closing bracket the name runs to the
        // end of the line: "[Main] x" and "[Main" both give "Main".
        return {ParsedLine::Section,
                Trim(text.substr(1, close == kNotFound ? kNotFound : close - 1)),
                {}};
    }
    // The first equals sign splits the line, so "a = b=c" gives the name "a" and the value "b=c".
    const std::size_t equals = text.find('=');
    if (equals == kNotFound)
        return {};
    return {ParsedLine::Key, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// Strips one pair of matching quotes, as the profile reader does.
std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The value as it must be written so that reading it back gives the same text: line breaks and
// NULs would end the line early, and outer blanks or quotes would be stripped, so they are kept
// inside quotes.
std::string StorableValue(std::string_view value)
{
    std::string stored(value);
    for (char& c : stored) {
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    // A text already in quotes needs an outer pair, since reading strips one: 'a' with its quotes
    // is stored as "'a'" and comes back as 'a'. A quote at one end only needs none.
    const bool needsQuotes =
        !stored.empty() &&
        (IsBlank(stored.front()) || IsBlank(stored.back()) || Unquote(stored) != stored);
    return needsQuotes ? '"' + stored + '"' : stored;
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    // Larger than every base in use, so the character ends the number; a letter beyond the base,
    // such as 'g' (16) in hexadecimal, ends it by its own value.
    return 99;
}

} // namespace

int ReadProfileInteger(std::string_view value, int defaultValue)
{
    if (value.empty())
        return defaultValue;
    // Leading blanks, sign and prefix count towards the limit; digits after it are dropped.
    value = value.substr(0, kMaxIntegerLength);
    std::size_t i = 0;
    while (i < value.size() && IsBlank(value[i]))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        negative = value[i++] == '-';
    unsigned base = 10;
    // A lone "0" has no prefix and stays decimal, and so does "010", which reads as 10: a plain
    // leading zero does not mean octal.
    if (i + 1 < value.size() && value[i] == '0') {
        const char prefix = AsciiLower(value[i + 1]);
        base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : prefix == 'b' ? 2 : 10;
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
    // Unsigned negation is defined for every value: "-5" gives 4294967291 here, which the cast
    // turns into -5.
    if (negative)
        result = 0u - result;
    return static_cast<int>(result);
}

PrivateProfile::PrivateProfile(std::filesystem::path path)
    : m_path(std::move(path))
{
    // Only a regular file is read: a directory, a FIFO or a device in its place counts as missing.
    const int descriptor = OpenRegularFile(m_path, FileAccess::read);
    if (descriptor < 0)
        return;
    QFile file;
    // Once open, the file object owns the descriptor and closes it; when opening fails, it is
    // closed by hand.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return;
    }
    const QByteArray bytes = file.readAll();
    const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::size_t start = 0;
    // Lines are kept without their endings: "a\r\nb" gives "a" and "b". A final newline adds no
    // empty line, since start then equals the size.
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == kNotFound)
            end = content.size();
        std::string line(content.substr(start, end - start));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_lines.push_back(std::move(line));
        start = end + 1;
    }
}

// Searches only the first section of that name, where the first match of the key wins; a later
// section of the same name is never reached. The indices hold until m_lines changes.
PrivateProfile::Location PrivateProfile::Find(std::string_view section, std::string_view key) const
{
    // The last section has no header after it, so its end stays at the line count set here.
    Location found{kNotFound, kNotFound, m_lines.size()};
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const ParsedLine line = ParseLine(m_lines[i], i == 0);
        if (line.kind == ParsedLine::Section) {
            if (inSection) {
                found.endOfSection = i;
                return found;
            }
            inSection = found.sectionLine == kNotFound && EqualsIgnoringCase(line.name, section);
            if (inSection)
                found.sectionLine = i;
        } else if (inSection && line.kind == ParsedLine::Key && found.keyLine == kNotFound &&
                   EqualsIgnoringCase(line.name, key)) {
            found.keyLine = i;
        }
    }
    return found;
}

std::string PrivateProfile::GetString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const
{
    const Location at = Find(section, key);
    const std::string_view value =
        at.keyLine == kNotFound ? defaultValue
                                : Unquote(ParseLine(m_lines[at.keyLine], at.keyLine == 0).value);
    // The length limit applies to the default as well as to a stored value.
    return std::string(CutAtCharacter(value, kMaxTextLength));
}

int PrivateProfile::GetInt(std::string_view section, std::string_view key, int defaultValue) const
{
    const Location at = Find(section, key);
    if (at.keyLine == kNotFound)
        return defaultValue;
    // An entry with nothing after the equals sign, or only a pair of quotes, is empty here and
    // gives the default; a text such as "abc" gives 0.
    return ReadProfileInteger(Unquote(ParseLine(m_lines[at.keyLine], at.keyLine == 0).value),
                              defaultValue);
}

void PrivateProfile::WriteInt(std::string_view section, std::string_view key, int value)
{
    WriteString(section, key, std::to_string(value));
}

// Changes only the lines in memory; nothing reaches the file until Save.
void PrivateProfile::WriteString(std::string_view section, std::string_view key,
                                 std::string_view value)
{
    std::string line = std::string(key) + '=' + StorableValue(value);
    const Location at = Find(section, key);
    if (at.keyLine != kNotFound) {
        m_lines[at.keyLine] = std::move(line);
        return;
    }
    // A missing section goes to the end, set off by a blank line unless the last line is already
    // blank or there are no lines.
    if (at.sectionLine == kNotFound) {
        if (!m_lines.empty() && !Trim(m_lines.back()).empty())
            m_lines.emplace_back();
        m_lines.push_back('[' + std::string(section) + ']');
        m_lines.push_back(std::move(line));
        return;
    }
    // New keys go after the section's last non-blank line, so blank separators stay in place.
    std::size_t insertAt = at.endOfSection;
    while (insertAt > at.sectionLine + 1 && Trim(m_lines[insertAt - 1]).empty())
        --insertAt;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
}

bool PrivateProfile::Save() const
{
    std::error_code error;
    // A folder that cannot be created is not reported here: opening the file in it then fails and
    // Save returns false.
    if (m_path.has_parent_path())
        std::filesystem::create_directories(m_path.parent_path(), error);
    std::string content;
    // Each line gets a plain newline, so CRLF endings dropped on reading come back as LF, and an
    // unterminated last line gains one.
    for (const std::string& line : m_lines) {
        content += line;
        content += '\n';
    }
    QSaveFile file(QStringOfPath(m_path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content.data(), static_cast<qint64>(content.size())) !=
        static_cast<qint64>(content.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
