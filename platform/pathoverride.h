// The test seam of a path the program finds by itself (the executable's, the profile file's): a
// test puts a path in its place, and an empty path gives the found one back.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>

class PathOverride
{
public:
    // Constant-initialised, so that a seam at namespace scope is ready before any other start-up
    // code asks for its path.
    constexpr PathOverride() = default;

    // The path a test set, or else what find() gives.
    template <typename Find>
    std::filesystem::path Or(Find find) const
    {
        return m_path ? *m_path : find();
    }

    // An empty path removes the override.
    void Set(std::filesystem::path path)
    {
        m_path = path.empty() ? std::nullopt : std::optional(std::move(path));
    }

private:
    std::optional<std::filesystem::path> m_path;
};
