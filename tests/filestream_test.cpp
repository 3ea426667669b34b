// The stream stand-ins: counts returned by Read, positions, growth of a memory stream, the fixed
// size of a caller's buffer, and failures that throw.
#include "platform/cfile.h"
#include "platform/memfile.h"
#include "tests/fixtures/openfiles.h"
#include "tests/fixtures/tempdir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs CMemFile and CFile through writes, seeks and reads, checking returned counts and positions
// as well as the bytes. ReadAll takes either kind through the CFile base: it rewinds, asks for the
// whole length and cuts the result to the count Read returned, so a short read shows as a shorter
// string. Open reports failure by its result, while Write and Seek throw CFileException.
std::string ReadAll(CFile& file)
{
    file.Seek(0, CFile::begin);
    std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
    bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    return bytes;
}

TEST(MemFile, GrowsAsWrittenAndReadsBackWhatWasWritten)
{
    CMemFile file;
    file.Write("abcdef", 6);
    EXPECT_EQ(file.GetPosition(), 6u);
    // Seeking past the end is allowed: 6 + 10 = 16. The one byte written there makes the length
    // 17, and the gap of ten reads as zeros.
    EXPECT_EQ(file.Seek(10, CFile::current), 16u);
    file.Write("x", 1);
    EXPECT_EQ(file.GetLength(), 17u);
    EXPECT_EQ(ReadAll(file), std::string("abcdef") + std::string(10, '\0') + "x");
}

TEST(MemFile, ReadReturnsOnlyWhatIsLeft)
{
    std::string bytes = "0123456789";
    CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), 10);
    char buffer[8] = {};
    // 10 - 3 = 7, which leaves three bytes for a read that asks for eight.
    EXPECT_EQ(file.Seek(-3, CFile::end), 7u);
    EXPECT_EQ(file.Read(buffer, 8), 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    file.Seek(50, CFile::begin);
    EXPECT_EQ(file.Read(buffer, 8), 0u);
}

TEST(MemFile, FixedBufferIsOverwrittenButNeverExtended)
{
    std::string bytes = "0123";
    CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), 4);
    file.Write("ab", 2);
    EXPECT_EQ(bytes, "ab23");
    // The position is 2 of 4, so three bytes do not fit. The write fails as a whole: not even the
    // two that would fit are stored.
    EXPECT_THROW(file.Write("xyz", 3), CFileException);
    EXPECT_EQ(bytes, "ab23");
}

TEST(MemFile, SeekBeforeTheBeginningThrows)
{
    CMemFile file;
    file.Write("abc", 3);
    try {
        // The position is 3, so this asks for -1.
        file.Seek(-4, CFile::current);
        FAIL() << "no exception";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::badSeek);
    }
}

TEST(File, WritesReadsAndReportsItsLength)
{
    TempDir dir;
    const std::string path = (dir / "stream.bin").string();
    {
        // The writer's scope ends before the file is opened again for reading.
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        file.Write("hello, file", 11);
    }
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    EXPECT_EQ(file.GetLength(), 11u);
    file.Seek(7, CFile::begin);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 4u);
    EXPECT_EQ(std::string(buffer, 4), "file");
    EXPECT_EQ(file.GetPosition(), 11u);
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
}

TEST(File, OpenFailsForAMissingFileAndWritingAReadOnlyFileThrows)
{
    TempDir dir;
    CFile missing;
    EXPECT_FALSE(missing.Open((dir / "missing").string().c_str(), CFile::modeRead));
    WriteFile(dir / "present", "x");
    CFile readOnly;
    ASSERT_TRUE(readOnly.Open((dir / "present").string().c_str(), CFile::modeRead));
    EXPECT_THROW(readOnly.Write("y", 1), CFileException);
}

TEST(File, OpenRefusesADirectoryAndLeavesNoDescriptorOpen)
{
    TempDir dir;
    const std::size_t before = OpenFileCount();
    CFile directory;
    // POSIX lets a directory be opened for reading, so a refusal after that point must also close
    // the descriptor. The object is still alive at the count below, so its destructor cannot hide
    // a leak.
    EXPECT_FALSE(directory.Open(dir.Path().string().c_str(), CFile::modeRead));
    EXPECT_EQ(OpenFileCount(), before);
}

} // namespace
