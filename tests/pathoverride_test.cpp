// The test seams of the paths the program finds by itself: a set path stands in for the found one
// until an empty path gives the found one back.
#include "platform/profilelocation.h"
#include "platform/programpath.h"

#include "rowname.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct PathSeam
{
    const char* name;
    std::filesystem::path (*path)();
    void (*override)(std::filesystem::path);
};
PRINT_ROW_AS_NAME(PathSeam)

class PathOverrides : public testing::TestWithParam<PathSeam>
{};

TEST_P(PathOverrides, StandInUntilAnEmptyPathRestoresTheFoundOne)
{
    const std::filesystem::path found = GetParam().path();
    ASSERT_FALSE(found.empty());
    const std::filesystem::path first = std::filesystem::path("first") / "dornavel.INI";
    const std::filesystem::path second = std::filesystem::path("second") / "dornavel";
    GetParam().override(first);
    EXPECT_EQ(GetParam().path(), first);
    GetParam().override(second);
    EXPECT_EQ(GetParam().path(), second) << "the last path set";
    GetParam().override({});
    EXPECT_EQ(GetParam().path(), found);
}

INSTANTIATE_TEST_SUITE_P(
    Seams, PathOverrides,
    testing::Values(PathSeam{"Executable", ExecutablePath, OverrideExecutablePath},
                    PathSeam{"ProfileFile", ProfileFilePath, OverrideProfileFilePath}),
    RowName());

} // namespace
