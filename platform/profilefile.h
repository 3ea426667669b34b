// The bytes of a profile file as lines of text, and back: the encodings Windows recognises by
// their byte-order mark, and the line-end style the file was written in. Lines are kept as code
// units (the bytes of an 8-bit file, the UTF-16 units of a UTF-16 file), so a line that is read
// and written back unchanged comes out byte for byte as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ProfileEncoding
{
    ansi,    // no byte-order mark: the system's 8-bit encoding (UTF-8 on Linux)
    utf8,    // UTF-8 with its byte-order mark
    utf16le, // UTF-16 with a byte-order mark, little-endian ("Unicode" in Windows editors)
    utf16be,
};

struct ProfileFileText
{
    ProfileEncoding encoding = ProfileEncoding::ansi;
    std::u16string lineEnd; // the file's first line end; a file without one gets the system's
    std::vector<std::u16string> lines;
};

// Splits the file at every CR, LF and CRLF. A UTF-16 file of odd length keeps its last byte as a
// unit of its own.
ProfileFileText DecodeProfileFile(std::string_view bytes);

// The file's bytes: its byte-order mark, then every line followed by the one line end.
std::string EncodeProfileFile(const ProfileFileText& text);

// Text of a line in the program's encoding (the bytes of std::string throughout the program:
// UTF-8 on Linux, the ANSI code page on Windows), and back.
std::string ProgramText(std::u16string_view units, ProfileEncoding encoding);
std::u16string FileUnits(std::string_view programText, ProfileEncoding encoding);

// The longest start of a text in the program's encoding that fits in maxBytes: UTF-8 is cut
// before a character, the ANSI code page byte-wise, as the Windows profile functions cut it.
std::string_view CutProgramText(std::string_view text, std::size_t maxBytes);
