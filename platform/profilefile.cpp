// Profile file bytes and lines: byte-order marks, line ends, and the conversion of a line's units
// to the program's text.
#include "profilefile.h"

#include "charactercut.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

namespace {

#ifdef _WIN32
// Windows and its editors end lines with CR LF. The program's texts are in the ANSI code page,
// which the profile functions cut byte by byte.
constexpr const char16_t* kSystemLineEnd = u"\r\n";
constexpr bool kProgramTextIsUtf8 = false;
#else
constexpr const char16_t* kSystemLineEnd = u"\n";
// With this true, a file with a UTF-8 mark passes through ProgramText and FileUnits without any
// conversion; only the UTF-16 encodings go through QString.
constexpr bool kProgramTextIsUtf8 = true;
#endif

struct ByteOrderMark
{
    ProfileEncoding encoding;
    std::string_view bytes;
};
// No mark is the start of another, so the order of the entries does not affect which one matches.
constexpr ByteOrderMark kByteOrderMarks[] = {
    {ProfileEncoding::utf8, "\xEF\xBB\xBF"},
    {ProfileEncoding::utf16le, "\xFF\xFE"},
    {ProfileEncoding::utf16be, "\xFE\xFF"},
};

// The ansi encoding has no entry in the table and gives an empty view, so EncodeProfileFile puts
// nothing before its first line.
std::string_view ByteOrderMarkOf(ProfileEncoding encoding)
{
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (mark.encoding == encoding)
            return mark.bytes;
    }
    return {};
}

bool IsUtf16(ProfileEncoding encoding)
{
    return encoding == ProfileEncoding::utf16le || encoding == ProfileEncoding::utf16be;
}

// Whether the file's text is the program's text byte for byte.
bool IsProgramEncoding(ProfileEncoding encoding)
{
    return encoding == ProfileEncoding::ansi ||
           (encoding == ProfileEncoding::utf8 && kProgramTextIsUtf8);
}

std::u16string UnitsOfBytes(std::string_view bytes)
{
    std::u16string units(bytes.size(), u'\0');
    std::transform(bytes.begin(), bytes.end(), units.begin(), [](char byte) {
        // The step through unsigned char keeps each unit in 0 to 0xFF: where char is signed, byte
        // 0xE9 would otherwise widen to 0xFFE9 instead of 0x00E9.
        return static_cast<char16_t>(static_cast<unsigned char>(byte));
    });
    return units;
}

// Units of an 8-bit file are bytes.
std::string BytesOfUnits(std::u16string_view units)
{
    std::string bytes(units.size(), '\0');
    std::transform(units.begin(), units.end(), bytes.begin(),
                   [](char16_t unit) { return static_cast<char>(unit); });
    return bytes;
}

std::u16string UnitsOfUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    std::size_t i = 0;
    // Testing i + 1 keeps the loop from reading past an odd last byte, and an empty text skips it
    // without size() - 1 wrapping around.
    for (; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // Bytes 41 00 give 0x0041 in little-endian order and 0x4100 in big-endian order.
        units.push_back(
            static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    if (i < bytes.size())
        units.push_back(static_cast<unsigned char>(bytes[i]));
    return units;
}

void AppendUtf16(std::string& bytes, std::u16string_view units, bool bigEndian)
{
    for (const char16_t unit : units) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
}

} // namespace

ProfileFileText DecodeProfileFile(std::string_view bytes)
{
    ProfileFileText text;
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        // substr stops at the end of the text, so a file shorter than the mark just compares
        // unequal.
        if (bytes.substr(0, mark.bytes.size()) == mark.bytes) {
            text.encoding = mark.encoding;
            bytes.remove_prefix(mark.bytes.size());
            break;
        }
    }
    const std::u16string units =
        IsUtf16(text.encoding) ? UnitsOfUtf16(bytes, text.encoding == ProfileEncoding::utf16be)
                               : UnitsOfBytes(bytes);
    // A view into units, which must stay unchanged until the line end is copied into text below.
    std::u16string_view lineEnd;
    std::size_t start = 0;
    // A line end at the very end of the file adds no empty line: "a\n\nb\n" gives "a", "" and "b",
    // and an empty file gives no lines.
    while (start < units.size()) {
        const std::size_t end = std::min(units.find_first_of(u"\r\n", start), units.size());
        text.lines.push_back(units.substr(start, end - start));
        if (end == units.size())
            break;
        // CR LF must count as one end, or every such line would be followed by an empty one.
        // compare stops at the end of units, so a lone CR there has length 1.
        const std::size_t endLength = units.compare(end, 2, u"\r\n") == 0 ? 2 : 1;
        // Only the first end is remembered; in a file of mixed ends, EncodeProfileFile writes this
        // one after every line.
        if (lineEnd.empty())
            lineEnd = std::u16string_view(units).substr(end, endLength);
        start = end + endLength;
    }
    text.lineEnd = std::u16string(lineEnd.empty() ? kSystemLineEnd : lineEnd);
    return text;
}

// The last line gets an end even if the file had none: "a" read on Linux is written as "a\n".
std::string EncodeProfileFile(const ProfileFileText& text)
{
    std::u16string units;
    for (const std::u16string& line : text.lines) {
        units += line;
        units += text.lineEnd;
    }
    std::string bytes(ByteOrderMarkOf(text.encoding));
    if (IsUtf16(text.encoding))
        AppendUtf16(bytes, units, text.encoding == ProfileEncoding::utf16be);
    else
        bytes += BytesOfUnits(units);
    return bytes;
}

std::string ProgramText(std::u16string_view units, ProfileEncoding encoding)
{
    if (IsProgramEncoding(encoding))
        return BytesOfUnits(units);
    // An 8-bit file has one unit per byte, so units.size() is also the byte count for fromUtf8.
    // The temporary string lives until the QString has been built from it.
    const QString text =
        encoding == ProfileEncoding::utf8
            ? QString::fromUtf8(BytesOfUnits(units).c_str(), static_cast<qsizetype>(units.size()))
            : QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
    return text.toLocal8Bit().toStdString();
}

std::u16string FileUnits(std::string_view programText, ProfileEncoding encoding)
{
    if (IsProgramEncoding(encoding))
        return UnitsOfBytes(programText);
    const QString text =
        QString::fromLocal8Bit(programText.data(), static_cast<qsizetype>(programText.size()));
    // UTF-8 lines are held as one unit per byte, not as UTF-16, so "é" becomes the two units 0xC3
    // and 0xA9.
    if (encoding == ProfileEncoding::utf8)
        return UnitsOfBytes(text.toUtf8().toStdString());
    return text.toStdU16String();
}

std::string_view CutProgramText(std::string_view text, std::size_t maxBytes)
{
    return kProgramTextIsUtf8 ? CutAtCharacter(text, maxBytes) : text.substr(0, maxBytes);
}
