// An initialisation file read and written by the Windows private-profile rules: sections and keys
// match without regard to case, integers read like GetPrivateProfileInt, texts come back with at
// most 4095 bytes. Saving keeps every other line of the file and replaces the file atomically.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class PrivateProfile
{
public:
    // Reads the file; a missing or unreadable file gives an empty profile.
    explicit PrivateProfile(std::filesystem::path path);

    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;

    void WriteInt(std::string_view section, std::string_view key, int value);
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Writes the whole file through a temporary file renamed into place, so an interrupted or
    // failed write leaves the previous file whole. Returns false when the file was not replaced.
    bool Save() const;

    const std::filesystem::path& Path() const { return m_path; }

private:
    struct Location
    {
        std::size_t sectionLine; // npos when the section is missing
        std::size_t keyLine;     // npos when the key is missing
        std::size_t endOfSection;
    };
    Location Find(std::string_view section, std::string_view key) const;

    std::filesystem::path m_path;
    std::vector<std::string> m_lines;
};

// The value of an integer entry as GetPrivateProfileInt reads it: an optional sign, then decimal
// digits, or hexadecimal, octal or binary digits after "0x", "0o" or "0b"; reading stops at the
// first other character and wraps around in 32 bits. An empty value gives the default.
int ReadProfileInteger(std::string_view value, int defaultValue);
