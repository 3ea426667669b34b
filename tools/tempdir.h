// A fresh directory for one test or benchmark run, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

// Creates a uniquely named directory on construction and deletes its whole tree on destruction, so
// paths made with operator/ are useful only while the object lives. ReadFile and WriteFile move
// whole files in and out as binary strings.
class TempDir
{
public:
    TempDir()
    {
        // A random name, taken only when the directory did not exist before.
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::filesystem::path candidate = base / ("dornavel-test-" + std::to_string(random()));
            // False means the name is already taken, and the loop draws another; other failures
            // throw.
            if (std::filesystem::create_directory(candidate)) {
                std::filesystem::permissions(candidate, std::filesystem::perms::owner_all);
                m_path = std::move(candidate);
                return;
            }
        }
        throw std::runtime_error("no fresh temporary directory in " + base.string());
    }
    ~TempDir()
    {
        // With an error code the removal reports failure without throwing, which in a destructor
        // would end the program.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    // A copy would delete the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    // The temporary stream closes at the end of this statement, so the content can be read back on
    // return.
    std::ofstream(path, std::ios::binary) << content;
}
