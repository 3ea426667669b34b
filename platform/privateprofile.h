// An initialisation file read and written by the Windows private-profile rules, with the Windows
// functions as the reference: sections and keys match without regard to case, integers read like
// GetPrivateProfileInt, texts come back with at most 4095 bytes. Files in UTF-8 or UTF-16 with a
// byte-order mark are read too, and every file is written back in its own encoding and line-end
// style. Saving keeps every other line of the file and replaces the file atomically.
#pragma once

#include "profilefile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The longest text GetString gives: GetPrivateProfileString fills a 4096-byte buffer.
inline constexpr std::size_t kMaxProfileTextLength = 4095;

class PrivateProfile
{
public:
    // Reads the file; a missing or unreadable file gives an empty profile.
    explicit PrivateProfile(std::filesystem::path path);
    // A profile of these file bytes, to be saved at path.
    PrivateProfile(std::filesystem::path path, std::string_view content);

    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
    // A missing key, or one without "=", gives defaultValue without its trailing spaces, as
    // GetPrivateProfileString does.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;

    void WriteInt(std::string_view section, std::string_view key, int value);
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // The bytes Save writes.
    std::string Content() const;

    // Writes the whole file through a temporary file renamed into place, so an interrupted or
    // failed write leaves the previous file whole. Returns false when the file was not replaced.
    bool Save() const;

    const std::filesystem::path& Path() const { return m_path; }

private:
    struct Location
    {
        bool sectionFound;
        std::size_t keyLine;   // npos when the key is missing
        std::size_t bodyStart; // the section's first line after its section line
        std::size_t bodyEnd;   // the next section line, or the end of the file
    };
    Location Find(std::string_view section, std::string_view key) const;
    // The key's value as it stands in the file; none for a missing key or a key without "=".
    std::optional<std::u16string_view> Value(std::string_view section, std::string_view key) const;

    std::filesystem::path m_path;
    ProfileFileText m_text;
};

// The value of an integer entry as GetPrivateProfileInt reads it: its first 29 characters, with
// everything up to the blank skipped, an optional sign, then decimal digits, or hexadecimal,
// octal or binary digits after "0x", "0o" or "0b" (lower case only); reading stops at the first
// other character and wraps around in 32 bits. An empty value gives the default.
int ReadProfileInteger(std::u16string_view value, int defaultValue);
