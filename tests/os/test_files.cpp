// Replacing files atomically: content, permissions, and failures that leave nothing behind.
#include "os/Files.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <cstdint>
#include <set>
#include <span>
#include <string>

#include <sys/stat.h>

namespace {

TEST(WriteFileAtomically, createsAndReplacesWithExactlyTheNewBytes)
{
    ostest::TempFolder folder;
    const std::string path = folder.file("EEPROM");
    // The length is given because the literal holds a zero byte: 7 letters, then 00, FF and 01
    // make 10. Without it the string would end after the letters.
    const std::string binary("VELMORA\0\xFF\x01", 10);
    // The sizes run 5000, 10, 0, 5, so a shorter content twice follows a longer one, where
    // leftover old bytes would show, and the last one replaces an empty file.
    const std::string contents[] = {std::string(5000, 'x'), binary, "", "short"};
    for (const std::string& content : contents) {
        ASSERT_TRUE(os::writeFileAtomically(path, content)) << content.size();
        EXPECT_EQ(ostest::readFile(path), content);
        EXPECT_EQ(folder.entries(), std::set<std::string>{"EEPROM"});
    }
}

TEST(WriteFileAtomically, givesTheNewFileTheAskedMode)
{
    ostest::TempFolder folder;
    const std::string path = folder.file("registry");
    ASSERT_TRUE(os::writeFileAtomically(path, std::string_view("a"), 0600));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
    // The second call replaces an existing file, so the asked mode must win over the 0600 that the
    // old one had.
    ASSERT_TRUE(os::writeFileAtomically(path, std::string_view("b"), 0640));
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640U);
}

TEST(WriteFileAtomically, missingFolder_failsWithErrnoAndCreatesNothing)
{
    ostest::TempFolder folder;
    errno = 0;
    EXPECT_FALSE(os::writeFileAtomically(folder.file("missing/file"), std::string_view("data")));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(folder.entries().empty());
}

TEST(WriteFileAtomically, targetThatCannotBeReplaced_leavesNoTemporaryFile)
{
    ostest::TempFolder folder;
    const std::string path = folder.file("catalog");
    // A folder with something in it stands at the target, so a plain file cannot take its place.
    // Which errno results is left open; it only has to be set.
    std::filesystem::create_directories(path + "/inside");
    errno = 0;
    EXPECT_FALSE(os::writeFileAtomically(path, std::string_view("data")));
    EXPECT_NE(errno, 0);
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"catalog", "catalog/inside"}));
}

// In place: only the range changes, and a range the file does not hold yet
// (or no file) is refused with the file as it was.
TEST(OverwriteFileRange, writesTheRangeInPlace_andRefusesOneBeyondTheFile)
{
    ostest::TempFolder folder;
    const std::string path = folder.file("EEPROM");
    ASSERT_TRUE(os::writeFileAtomically(path, std::string(16, '.')));
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const std::string bytes = "abcd";
    const auto span = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // Offset 12 plus 4 bytes ends exactly at 16, the file's size, so this is the last range that
    // still fits.
    ASSERT_TRUE(os::overwriteFileRange(path, 12, span));
    EXPECT_EQ(ostest::readFile(path), std::string(12, '.') + "abcd");
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not a replacement";

    // From offset 13 the range would end at 17, one byte too far. The offset 1 << 40 has only
    // zeros in its low 32 bits, so cut to 32 bits it would become 0 and wrongly fit.
    const struct {
        std::string path;
        std::uint64_t offset;
        int error;
    } refused[] = {{path, 13, EFBIG}, {path, 1ULL << 40, EFBIG}, {folder.file("missing"), 0, ENOENT}};
    for (const auto& c : refused) {
        errno = 0;
        EXPECT_FALSE(os::overwriteFileRange(c.path, c.offset, span)) << c.offset;
        EXPECT_EQ(errno, c.error) << c.offset;
    }
    EXPECT_EQ(ostest::readFile(path), std::string(12, '.') + "abcd");
    EXPECT_EQ(folder.entries(), std::set<std::string>{"EEPROM"});
}

TEST(FsyncDirectory, syncsAFolderAndReportsAMissingOne)
{
    ostest::TempFolder folder;
    EXPECT_TRUE(os::fsyncDirectory(folder.path()));
    errno = 0;
    EXPECT_FALSE(os::fsyncDirectory(folder.file("missing")));
    EXPECT_EQ(errno, ENOENT);
}

}  // namespace
