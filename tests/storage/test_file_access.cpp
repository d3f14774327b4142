// The file access below the data directory: readers, writers, listings, and the operations on names.

#include "StorageFixture.h"

#include "FSAI/SystemFiles.h"
#include "FSAWin32/CFileAccessFactory.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace storagetest {
namespace {

// Checks a file access factory against real files in a temporary tree, using system paths with
// backslashes, drive V: and mixed case. The fixture lays out the folder bin/AppData with a few
// small files and then builds the factory from a program path in bin, so the data directory it
// finds can be compared with the expected one. Tests act through the factory's readers, writers,
// enumerators and name operations, and often look at the result on disk without it. Most state
// lives in the fixture and is made afresh for a test; the protection test also sets a global
// factory and must take it down again.
std::string canonical(const std::string& path)
{
    // With a null buffer realpath allocates its result with malloc, so the deleter has to be free
    // and not delete. It answers null for a path that does not exist, and the path then comes back
    // as it was given.
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

class FileAccess : public CStorageTest {
protected:
    void SetUp() override
    {
        CStorageTest::SetUp();
        // The links in the temporary path are resolved first, because the tests compare this
        // string with the data directory and the current directory. If the temporary folder were
        // reached through a link, equal places would otherwise have unequal names.
        m_data = canonical(m_folder.path()) + "/bin/AppData";
        makeFolder(m_data + "/PC_CARD/Backup");
        writeFile(m_data + "/PC_CARD/Design.EXP", "design");
        writeFile(m_data + "/abcdef.txt", "abcdef");
        makeFolder(canonical(m_folder.path()) + "/outside");
        writeFile(canonical(m_folder.path()) + "/outside/secret.txt", "secret");
        // The argument names a program in bin, and the data directory expected from it is AppData
        // beside that program. The folders are made beforehand, since AppData is expected to
        // become the current directory.
        m_files =
            std::make_unique<FSAWin32::CFileAccessFactory>(canonical(m_folder.path()) + "/bin/SimulatorVelmoraQ71");
    }

    // Reads through the factory, so a path is resolved as the program would have it. A file that
    // cannot be opened gives the marker "<not good>", which keeps it apart from an empty file. Use
    // it for small files: tell answers -1 for an end beyond 32 bits, and that is no usable string
    // size.
    std::string readAll(const std::string& path)
    {
        std::unique_ptr<FSAI::IReader> reader(m_files->createReader(path));
        if (!reader->isGood()) {
            return "<not good>";
        }
        // The size is the position at the end of the file. Without the seek back to the start, the
        // read below would begin at the end and get nothing.
        reader->seek(0, FSAI::kSeekFromEnd);
        const std::int32_t size = reader->tell();
        reader->seek(0, FSAI::kSeekFromStart);
        std::string content(static_cast<std::size_t>(size), '\0');
        reader->read(content.data(), size);
        return content;
    }

    // Turns entries into short texts so that a whole listing compares in one step. A folder
    // becomes "Backup/", a file "b.txt 2" with its size, and a read-only file "A.txt ro 1". The
    // order of the enumerator is kept, so a test sees the sorting too.
    std::vector<std::string> list(const std::string& folder)
    {
        std::vector<std::string> names;
        FSAI::CFileEnumeratorRef entries = m_files->createFileEnumerator(folder);
        // A folder that is missing or refused may give a null enumerator, which ends up as an
        // empty list. An existing empty folder still lists "./" and "../", so the two cases stay
        // distinct.
        while (entries && entries->hasNext()) {
            const FSAI::CFileEntry entry = entries->next();
            names.push_back(entry.name + (entry.isFolder() ? "/" : "") + (entry.isReadOnly() ? " ro" : "") +
                            (entry.isFolder() ? "" : " " + std::to_string(entry.size)));
        }
        return names;
    }

    std::string m_data;
    std::unique_ptr<FSAWin32::CFileAccessFactory> m_files;
};

TEST_F(FileAccess, theDataDirectory_isCurrentAndTheRootOfEveryPath)
{
    EXPECT_EQ(m_files->getDataDirectory(), m_data);
    EXPECT_EQ(canonical(std::filesystem::current_path().string()), m_data);
    // Three spellings reach the same tree: a relative path, drive V: with a backslash and other
    // case, and "v:" with no separator, which also counts from the data directory.
    EXPECT_EQ(readAll("PC_CARD\\Design.EXP"), "design");
    EXPECT_EQ(readAll("V:\\pc_card\\design.exp"), "design");
    EXPECT_EQ(readAll("v:abcdef.txt"), "abcdef");
    EXPECT_GT(m_files->getTotalSpace(""), 0U);
    EXPECT_GE(m_files->getTotalSpace(""), m_files->getFreeSpace("ignored"));
    EXPECT_EQ(m_files->getBootloaderVersion(), "Undefined Bootloader Version");
    EXPECT_EQ(m_files->getId(), "No Id");
}

TEST_F(FileAccess, aReader_isNotGoodOnceItRunsIntoTheEnd)
{
    // The file holds 6 bytes. Reading exactly 6 leaves the reader good; asking for one more finds
    // the end and turns it not good. A seek makes it usable again: from position 2, a read of 10
    // delivers the 4 bytes left, "cdef", and hits the end once more.
    std::unique_ptr<FSAI::IReader> reader(m_files->createReader("abcdef.txt"));
    ASSERT_TRUE(reader->isGood());
    char bytes[10] = {};
    EXPECT_EQ(reader->read(bytes, 6), 6);
    EXPECT_TRUE(reader->isGood());
    EXPECT_EQ(reader->read(bytes, 1), 0);
    EXPECT_FALSE(reader->isGood());
    EXPECT_EQ(reader->seek(2, FSAI::kSeekFromStart), 0);
    EXPECT_TRUE(reader->isGood());
    EXPECT_EQ(reader->tell(), 2);
    EXPECT_EQ(reader->read(bytes, 10), 4);
    EXPECT_FALSE(reader->isGood());
    EXPECT_EQ(std::string(bytes, 4), "cdef");
}

TEST_F(FileAccess, seekOrigins_ofReadersAndWriters)
{
    // Cases start at position 2 of the 6 bytes "abcdef": -1 from the current position gives 1, and
    // -2 from the end gives 4. Origins 3 and -1 are no known origins, so the position stays 2 and
    // the object turns not good.
    const struct {
        std::int32_t offset;
        std::int32_t origin;
        bool moves;
        std::int32_t position;
    } cases[] = {
        {4, FSAI::kSeekFromStart, true, 4},
        {-1, FSAI::kSeekFromCurrent, true, 1},
        {-2, FSAI::kSeekFromEnd, true, 4},
        {1, 3, false, 2},
        {1, -1, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << " offset " << c.offset);
        std::unique_ptr<FSAI::IReader> reader(m_files->createReader("abcdef.txt"));
        ASSERT_EQ(reader->seek(2, FSAI::kSeekFromStart), 0);
        // A file reader's seek answers 0 or -1, while the writer's seek below answers true or
        // false.
        EXPECT_EQ(reader->seek(c.offset, c.origin), c.moves ? 0 : -1);
        EXPECT_EQ(reader->isGood(), c.moves);
        EXPECT_EQ(reader->tell(), c.position);

        std::unique_ptr<FSAI::IWriter> writer(m_files->createWriter("abcdef.txt", false));
        ASSERT_TRUE(writer->seek(2, FSAI::kSeekFromStart));
        EXPECT_EQ(writer->seek(c.offset, c.origin), c.moves);
        EXPECT_EQ(writer->isGood(), c.moves);
        EXPECT_EQ(writer->tell(), c.position);
    }
    // The writers were opened for update and wrote nothing, so opening, seeking and dropping them
    // must leave the content alone.
    EXPECT_EQ(readFile(m_data + "/abcdef.txt"), "abcdef");
}

// Positions are 32 bits wide: the end of a larger file cannot be told, and
// the reader says so instead of answering a cut-off number.
TEST_F(FileAccess, theEndOfAFileBeyond2GiB_cannotBeTold)
{
    const std::string path = m_data + "/huge.bin";
    writeFile(path, "x");
    // Lengthens the one-byte file to 3221225472 bytes, beyond the largest 32-bit position
    // 2147483647. The LL suffix makes the product 64 bits wide; in int it would overflow.
    ASSERT_EQ(::truncate(path.c_str(), 3LL * 1024 * 1024 * 1024), 0);
    std::unique_ptr<FSAI::IReader> reader(m_files->createReader("huge.bin"));
    ASSERT_TRUE(reader->isGood());
    // The seek itself succeeds; it is tell that fails and turns the reader not good. A seek to a
    // position that fits makes the reader usable again.
    EXPECT_EQ(reader->seek(0, FSAI::kSeekFromEnd), 0);
    EXPECT_EQ(reader->tell(), -1);
    EXPECT_FALSE(reader->isGood());
    EXPECT_EQ(reader->seek(1, FSAI::kSeekFromStart), 0);
    EXPECT_EQ(reader->tell(), 1);
}

TEST_F(FileAccess, whatCannotBeOpened_givesAReaderOrWriterThatIsNotGood)
{
    // The paths fail for different reasons: no such file, a folder, a way out through "..",
    // another drive, and an absolute path. The factory still hands back an object, so callers ask
    // isGood instead of testing for null.
    for (const char* path : {"missing.txt", "PC_CARD", "..\\outside\\secret.txt", "C:\\abcdef.txt", "/etc/passwd"}) {
        std::unique_ptr<FSAI::IReader> reader(m_files->createReader(path));
        EXPECT_FALSE(reader->isGood()) << path;
        // PC_CARD is the exception because it does exist, though as a folder it cannot be read as
        // a file.
        EXPECT_FALSE(m_files->exists(path) && std::string(path) != "PC_CARD") << path;
    }
    // Missing parent folders are not created for a writer. Both modes are tried, since a replacing
    // writer must be refused when it is created and not first at its commit.
    for (const char* path : {"no\\such\\folder\\x.txt", "PC_CARD", "..\\outside\\new.txt"}) {
        for (const bool truncate : {false, true}) {
            std::unique_ptr<FSAI::IWriter> writer(m_files->createWriter(path, truncate));
            EXPECT_FALSE(writer->isGood()) << path << " truncate " << truncate;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(canonical(m_folder.path()) + "/outside/new.txt"));
    EXPECT_EQ(readFile(canonical(m_folder.path()) + "/outside/secret.txt"), "secret");
}

TEST_F(FileAccess, anUpdateWriter_keepsTheContentAndWritesFromTheStart)
{
    {
        // "XY" overwrites "ab" and gives "XYcdef", then "!" is added at the end for "XYcdef!".
        // Commit closes the writer for good: it is not good afterwards and a second commit answers
        // false.
        std::unique_ptr<FSAI::IWriter> writer(m_files->createWriter("abcdef.txt", false));
        ASSERT_TRUE(writer->isGood());
        EXPECT_EQ(writer->tell(), 0);
        EXPECT_EQ(writer->write("XY", 2), 2);
        EXPECT_TRUE(writer->seek(0, FSAI::kSeekFromEnd));
        EXPECT_EQ(writer->write("!", 1), 1);
        EXPECT_TRUE(writer->commit());
        EXPECT_FALSE(writer->isGood());
        EXPECT_FALSE(writer->commit());
    }
    EXPECT_EQ(readFile(m_data + "/abcdef.txt"), "XYcdef!");
    {
        // Without a commit the bytes written so far stay in the file.
        std::unique_ptr<FSAI::IWriter> writer(m_files->createWriter("PC_CARD\\new.bin", false));
        // The file did not exist before, so an update writer also creates one.
        ASSERT_TRUE(writer->isGood());
        writer->write("new", 3);
    }
    EXPECT_EQ(readFile(m_data + "/PC_CARD/new.bin"), "new");
}

TEST_F(FileAccess, aReplacingWriter_swapsTheNewContentInOnlyWhenCommitted)
{
    // The name is given in capitals on purpose. It must find abcdef.txt and replace it under its
    // stored name, as the listing at the end shows, instead of adding a second file.
    std::unique_ptr<FSAI::IWriter> writer(m_files->createWriter("ABCDEF.TXT", true));
    ASSERT_TRUE(writer->isGood());
    EXPECT_EQ(writer->write("abandoned", 9), 9);
    // Destroying the writer without a commit throws away its 9 bytes.
    writer.reset();
    EXPECT_EQ(readFile(m_data + "/abcdef.txt"), "abcdef");

    writer.reset(m_files->createWriter("ABCDEF.TXT", true));
    ASSERT_TRUE(writer->isGood());
    EXPECT_EQ(writer->write("replaced", 8), 8);
    EXPECT_EQ(writer->tell(), 8);
    // Until the writer is committed the old content stays whole.
    EXPECT_EQ(readFile(m_data + "/abcdef.txt"), "abcdef");
    EXPECT_TRUE(writer->commit());
    EXPECT_EQ(readFile(m_data + "/abcdef.txt"), "replaced");
    writer.reset();
    // No temporary file is left behind.
    EXPECT_EQ(list(""), (std::vector<std::string>{"./", "../", "PC_CARD/", "abcdef.txt 8"}));
}

TEST_F(FileAccess, listings_areSortedWithTheirKinds)
{
    writeFile(m_data + "/PC_CARD/b.txt", "bb");
    writeFile(m_data + "/PC_CARD/A.txt", "a");
    ::chmod((m_data + "/PC_CARD/A.txt").c_str(), 0444);
    ASSERT_EQ(::symlink("../../outside", (m_data + "/PC_CARD/out").c_str()), 0);
    ASSERT_EQ(::symlink("Backup", (m_data + "/PC_CARD/in").c_str()), 0);
    // Names sort by byte value, so capitals come before small letters: "Design.EXP" stands before
    // "b.txt". The link "in" leads to a folder within the data directory and is listed as a
    // folder.
    EXPECT_EQ(list("PC_CARD"),
              (std::vector<std::string>{"./", "../", "A.txt ro 1", "Backup/", "Design.EXP 6", "b.txt 2", "in/"}));
    EXPECT_EQ(list("pc_card\\backup"), (std::vector<std::string>{"./", "../"}));
    EXPECT_TRUE(list("missing").empty());
    EXPECT_TRUE(list("..").empty());
    EXPECT_EQ(list("").size(), 4U);
}

TEST_F(FileAccess, namesAreCreatedRenamedAndDeletedOnlyBelowTheDataDirectory)
{
    // The steps build on one another: the folder is made, receives the moved file, cannot be
    // removed while it holds that file, and can be once the file is deleted.
    EXPECT_TRUE(m_files->createDirectory("PC_CARD\\New"));
    EXPECT_FALSE(m_files->createDirectory("PC_CARD\\New"));
    EXPECT_TRUE(m_files->exists("pc_card\\new"));
    EXPECT_TRUE(m_files->renameFile("abcdef.txt", "PC_CARD\\New\\moved.txt"));
    EXPECT_FALSE(m_files->exists("abcdef.txt"));
    EXPECT_EQ(readAll("PC_CARD\\New\\moved.txt"), "abcdef");
    // A rename never replaces an existing file.
    EXPECT_FALSE(m_files->renameFile("PC_CARD\\Design.EXP", "PC_CARD\\New\\moved.txt"));
    EXPECT_EQ(readAll("PC_CARD\\New\\moved.txt"), "abcdef");
    EXPECT_FALSE(m_files->removeDirectory("PC_CARD\\New"));
    EXPECT_TRUE(m_files->deleteFile("PC_CARD\\New\\moved.txt"));
    EXPECT_FALSE(m_files->deleteFile("PC_CARD\\New\\moved.txt"));
    EXPECT_TRUE(m_files->removeDirectory("PC_CARD\\New"));

    EXPECT_FALSE(m_files->renameFile("PC_CARD\\Design.EXP", "..\\outside\\stolen.exp"));
    EXPECT_FALSE(m_files->renameFile("..\\outside\\secret.txt", "secret.txt"));
    EXPECT_FALSE(m_files->deleteFile("..\\outside\\secret.txt"));
    EXPECT_FALSE(m_files->createDirectory("..\\made"));
    // An empty path and "V:\" both name the data directory itself, which must not be removed.
    EXPECT_FALSE(m_files->removeDirectory(""));
    EXPECT_FALSE(m_files->removeDirectory("V:\\"));
    EXPECT_TRUE(m_files->exists("PC_CARD\\Design.EXP"));
    EXPECT_EQ(readFile(canonical(m_folder.path()) + "/outside/secret.txt"), "secret");
    EXPECT_FALSE(std::filesystem::exists(canonical(m_folder.path()) + "/made"));
}

// A protected folder covers itself and all below it, a name pattern every
// file of the top level it matches (made later too, a member of it, a link
// to it); the storage folders stay uncovered.
TEST_F(FileAccess, protectedFoldersAndNamePatterns_coverTheirPlaces_throughAnyPath)
{
    makeFolder(m_data + "/Emulator");
    writeFile(m_data + "/Emulator/net.xml", "net");
    writeFile(m_data + "/config.zip", "zip");
    std::filesystem::create_symlink("../config.zip", m_data + "/PC_CARD/link.bin");
    // The protection functions take no factory argument, so they need the global instance. It is
    // built from the same program path as m_files and therefore works on the same data directory.
    FSAI::IAbstractFactory::setInstance(
        new FSAWin32::CFileAccessFactory(canonical(m_folder.path()) + "/bin/SimulatorVelmoraQ71"));
    const char* const entries[] = {"Emulator\\", "*.zip"};
    for (const char* entry : entries) {
        FSAI::protectSystemFile(entry);
    }
    // Some near misses mark the limits: "EmulatorX" merely shares the first letters of the
    // protected folder, and "PC_CARD\x.zip" matches the pattern but not at the top level. For
    // "config.zip|member.xml" the archive before the bar decides.
    const struct {
        const char* path;
        bool covered;
    } cases[] = {
        {"Emulator\\net.xml", true},
        {"emulator\\NEW.xml", true},
        {"V:\\Emulator", true},
        {"Emulator", true},
        {".\\Emulator\\sub\\x", true},
        {"EmulatorX\\a.xml", false},
        {"config.zip", true},
        {"CONFIG.ZIP", true},
        {"new.zip", true},
        {"config.zip|member.xml", true},
        {"PC_CARD\\link.bin", true},
        {"PC_CARD\\..\\config.zip", true},
        {"PC_CARD\\x.zip", false},
        {"PC_CARD\\Design.EXP", false},
        {"abcdef.txt", false},
        {"..\\outside\\secret.txt", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FSAI::isSystemFile(c.path), c.covered) << c.path;
    }
    // Protection outlives the single call, so the same entries are released again. The check that
    // follows must come before the global instance is destroyed.
    for (const char* entry : entries) {
        FSAI::releaseSystemFile(entry);
    }
    EXPECT_FALSE(FSAI::isSystemFile("config.zip"));
    FSAI::IAbstractFactory::destroyInstance();
}

}  // namespace
}  // namespace storagetest
