// Object files on disk below a private data directory: encodings by name, batches, containers and copies.
#include "SerialFixtures.h"
#include "support/FileBytes.h"

#include "PLA/CZIPFileHandler.h"
#include "SERI/CBufferedFileReader.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/CTextFileInput.h"
#include "SERI/CTextFileOutput.h"
#include "SERI/CopyFile.h"
#include "SERI/ISerContext.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "THM/CConfigurationItem.h"
#include "THM/CThreadMGR.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace serialtest {
namespace {

using namespace SERI;
namespace fs = std::filesystem;

using testsupport::readFile;
using testsupport::writeFile;

// Writes objects to files in a temporary data directory, reads them back and compares bytes,
// states and members. The Files fixture installs a disk-based file access and a ZIP handler, so
// relative names resolve below its AppData folder; ZIP input is built byte by byte in memory with
// the little-endian helper. The ShortFiles fixture installs a fake access whose readers run dry
// early. Both fixtures replace the one global factory instance, so it must be set before a file
// object is created and destroyed again in TearDown.
void putLittleEndian(std::string& out, std::uint32_t value, int size)
{
    // The lowest byte goes first: 0x04034B50 with size 4 gives 50 4B 03 04, the "PK\x03\x04" that
    // a later test searches for. With size 2 the upper 16 bits are dropped, and size must not
    // exceed 4 because a 32-bit value cannot be shifted by 32.
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A ZIP archive whose members are stored (not compressed).
std::string makeStoredZip(const std::vector<std::pair<std::string, std::string>>& members)
{
    std::string archive;
    // Collected apart from the members, because the directory has to follow the last of them but
    // its records are easiest to make while each member's offset is at hand.
    std::string directory;
    for (const auto& [name, content] : members) {
        // Stored data is identical to the original content, so a CRC over the content is also the
        // CRC of the bytes in the archive.
        const auto crc = static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
        // Taken before the local header is appended, so it is the position of that header; the
        // directory record below needs it to lead back to the member.
        const auto offset = static_cast<std::uint32_t>(archive.size());
        const auto size = static_cast<std::uint32_t>(content.size());
        const auto nameLength = static_cast<std::uint32_t>(name.size());
        putLittleEndian(archive, 0x04034B50, 4);
        putLittleEndian(archive, 20, 2);  // version needed
        putLittleEndian(archive, 0, 2);   // flags
        putLittleEndian(archive, 0, 2);   // stored
        putLittleEndian(archive, 0, 4);   // time and date
        putLittleEndian(archive, crc, 4);
        // Compressed and uncompressed size come one after the other and are equal for a stored
        // member.
        putLittleEndian(archive, size, 4);
        putLittleEndian(archive, size, 4);
        putLittleEndian(archive, nameLength, 2);
        putLittleEndian(archive, 0, 2);
        // The fields so far add up to 30 bytes, so the content of a first member named "p.xml"
        // starts at 30 + 5 = 35.
        archive += name + content;
        // The directory record repeats the local header's values and adds the offset. It has 46
        // fixed bytes before the name, and its signature differs from the local one, so a search
        // for local headers does not stop here.
        putLittleEndian(directory, 0x02014B50, 4);
        putLittleEndian(directory, 20, 2);
        putLittleEndian(directory, 20, 2);
        putLittleEndian(directory, 0, 2);
        putLittleEndian(directory, 0, 2);
        putLittleEndian(directory, 0, 4);
        putLittleEndian(directory, crc, 4);
        putLittleEndian(directory, size, 4);
        putLittleEndian(directory, size, 4);
        putLittleEndian(directory, nameLength, 2);
        putLittleEndian(directory, 0, 2);  // extra
        putLittleEndian(directory, 0, 2);  // comment
        putLittleEndian(directory, 0, 2);  // disk
        putLittleEndian(directory, 0, 2);  // internal attributes
        putLittleEndian(directory, 0, 4);  // external attributes
        putLittleEndian(directory, offset, 4);
        directory += name;
    }
    // Must be read before the directory is appended; afterwards the archive's size would be its
    // end, not its start.
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    putLittleEndian(archive, 0x06054B50, 4);
    putLittleEndian(archive, 0, 4);
    // The member count is written twice, once for this disk and once for the whole archive, which
    // are the same in a single-part archive.
    putLittleEndian(archive, static_cast<std::uint32_t>(members.size()), 2);
    putLittleEndian(archive, static_cast<std::uint32_t>(members.size()), 2);
    putLittleEndian(archive, static_cast<std::uint32_t>(directory.size()), 4);
    putLittleEndian(archive, directoryOffset, 4);
    putLittleEndian(archive, 0, 2);
    return archive;
}

// Many numbers: an object whose files need several 32 KB batches.
class CBigList : public IComplexType {
public:
    const char* getClassName() const override { return "BigList"; }
    // One description serves both directions: an output context takes the numbers from m_values,
    // an input context fills it.
    void describe(ISerContext& context) override { context.streamCollection(CSimpleCollection("Values", m_values)); }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    std::vector<std::int32_t> m_values;
};

// A private data directory (`AppData` beside a program in a fresh folder)
// made current by the file access, and the ZIP handler.
class Files : public CSerialTest {
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, so the trace is available during the
        // steps between.
        CSerialTest::SetUp();
        // Saved before the file access changes the current directory. It also precedes the
        // assertion below: after a fatal failure in SetUp, TearDown still runs and needs this
        // path.
        m_start = fs::current_path();
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vxk-serial-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // Resolves symbolic links, so that m_root is the real path even where /tmp is itself a
        // link.
        m_root = fs::canonical(pattern);
        m_data = m_root / "bin" / "AppData";
        // Creates AppData and its subfolder in one call, before the file access is told about the
        // program beside them.
        fs::create_directories(m_data / "sub");
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory((m_root / "bin" / "Program").string()));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        // Drops what the setup itself logged, so a test that expects an exact or empty trace sees
        // just its own lines.
        takeTrace();
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse: the ZIP handler goes before the file access that was installed
        // ahead of it.
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        // Leaves the temporary tree before it is deleted; otherwise the process would stay in a
        // directory that no longer exists.
        fs::current_path(m_start);
        // With an error code remove_all reports failures through it instead of throwing, so a
        // leftover folder does not fail the test.
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
        CSerialTest::TearDown();
    }

    fs::path m_start;
    fs::path m_root;
    fs::path m_data;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
};

// The expected documents in the tests spell out these values: ID 3, version 1, A as 5 and B as
// "hi". Changing one here means changing those strings too.
CPairX makePair()
{
    CPairX pair;
    pair.m_id = 3;
    pair.m_version = 1;
    pair.m_a = 5;
    pair.m_b = "hi";
    return pair;
}

TEST_F(Files, xmlFile_exactDocument)
{
    {
        CPairX pair = makePair();
        // The inner block ends the output object's life before the file is read. The relative name
        // lands in m_data, where the check below looks for it.
        CTextFileOutput output("x.xml");
        output.streamComplexType(pair);
        EXPECT_TRUE(output.isGood());
        EXPECT_TRUE(output.commit());
    }
    EXPECT_EQ(readFile(m_data / "x.xml"),
              "<root>\r\n  <X ID=\"3\" VERSION=\"1\">\r\n    <A>5 </A>\r\n    <B>hi</B>\r\n</X>\r\n</root>\r\n");
}

TEST_F(Files, encodingChosenByTheName_andReadBack)
{
    // The end of the name decides, not its start: "a.XML" shows that case does not matter,
    // "notes_xml" that no dot is needed, and "xml.dat" that a leading "xml" does not make the file
    // XML.
    const struct {
        const char* name;
        const char* startsWith;
    } cases[] = {
        {"a.XML", "<root>\r\n  <X "},     {"notes_xml", "<root>\r\n"},       {"list.txt", "X 3 \r\n"},
        {"xml.dat", "\x01\x00X\x03\x00"}, {"pair.oba", "\x01\x00X\x03\x00"},
    };
    for (const auto& c : cases) {
        CPairX pair = makePair();
        {
            CTextFileOutput output(c.name);
            output.streamComplexType(pair);
            EXPECT_EQ(output.getState(), kStateGood) << c.name;
            EXPECT_TRUE(output.commit()) << c.name;
        }
        const std::string bytes = readFile(m_data / c.name);
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for a matching beginning and npos otherwise.
        EXPECT_EQ(bytes.rfind(c.startsWith, 0), 0U) << c.name << ": " << toHex(bytes.substr(0, 16));
        // The reader gets nothing but the name, so it has to arrive at the same encoding as the
        // writer did.
        CTextFileInput input(c.name);
        CPairX target;
        input.streamComplexType(target);
        EXPECT_EQ(input.getState(), kStateGood) << c.name;
        EXPECT_EQ(target.m_a, 5) << c.name;
        EXPECT_EQ(target.m_b, "hi") << c.name;
    }
}

TEST_F(Files, writingAnExistingFile_replacesItsContent)
{
    // Far longer than the new document, so if the old content were merely overwritten from the
    // start, a tail of z characters would remain and the exact comparison would fail.
    writeFile(m_data / "x.txt", std::string(5000, 'z'));
    {
        CPairX pair = makePair();
        CTextFileOutput output("x.txt");
        output.streamComplexType(pair);
        EXPECT_TRUE(output.commit());
    }
    EXPECT_EQ(readFile(m_data / "x.txt"), "X 3 \r\n  A=5 \r\n  B=\"hi\"\r\n\r\n");
}

TEST_F(Files, outputLargerThanABatch_everyEncodingReadsBack)
{
    CBigList source;
    // The values run from -5000 to 19999 * 37 - 5000 = 734963, so the text encodings see both
    // signs and numbers of different lengths, some of which fall across a batch boundary.
    for (std::int32_t i = 0; i < 20000; ++i) {
        source.m_values.push_back(i * 37 - 5000);
    }
    for (const char* name : {"big.xml", "big.txt", "big.oba"}) {
        {
            CTextFileOutput output(name);
            output.streamComplexType(source);
            EXPECT_TRUE(output.isGood()) << name;
            EXPECT_TRUE(output.commit()) << name;
        }
        // Confirms that more than two batches were needed. Even the binary file passes: 20000
        // numbers of 4 bytes are 80000 bytes, above 65536.
        EXPECT_GT(fs::file_size(m_data / name), 2U * 32768U) << name;
        CTextFileInput input(name);
        CBigList target;
        input.streamComplexType(target);
        EXPECT_EQ(input.getState(), kStateGood) << name;
        EXPECT_EQ(target.m_values, source.m_values) << name;
    }
}

TEST_F(Files, directoryAndNameRules)
{
    CPairX pair = makePair();
    {
        CTextFileOutput output("sub\\p.xml");
        output.streamComplexType(pair);
        EXPECT_TRUE(output.commit());
    }
    // Each row asks whether a name and directory lead to sub/p.xml. A name that already holds
    // "sub\\" opens even with a directory on drive V:, while plain "p.xml" with "V:\\sub" does
    // not, as no p.xml lies in the data directory itself.
    const struct {
        const char* name;
        const char* directory;
        bool good;
    } cases[] = {
        {"p.xml", "sub", true},      {"p.xml", "sub\\", true},
        {"sub\\p.xml", "", true},    {"sub\\p.xml", "V:\\DesignView\\ConceptsUtilities\\THM", true},
        {"p.xml", "V:\\sub", false},  // paths on drive V: are not joined
        {"p.xml", "", false},        {"p.xml", "other", false},
    };
    for (const auto& c : cases) {
        CTextFileInput input(c.name, c.directory, kFormatByName, false);
        EXPECT_EQ(input.isGood(), c.good) << c.name << " in " << c.directory;
    }
    takeTrace();
}

TEST_F(Files, fileThatCannotBeOpened_objectNotGoodAndNothingHappens)
{
    CTextFileInput missing("missing.xml");
    EXPECT_FALSE(missing.isGood());
    EXPECT_EQ(missing.getState(), kStateReadWriteError);

    CPairX pair = makePair();
    // Two steps up from bin/AppData is m_root, so a file that escaped the data directory would
    // appear there, which is where the check below looks.
    CTextFileOutput refused("..\\..\\outside.xml");
    EXPECT_FALSE(refused.isGood());
    // Calls on an object that never opened must simply do nothing; there is no state to test first
    // and no file may come into being.
    refused.streamComplexType(pair);
    refused.writeLong(5);
    EXPECT_FALSE(fs::exists(m_root / "outside.xml"));

    // The file exists but holds no bytes, and the reader treats that like a failed open. copyFile,
    // by contrast, accepts an empty source.
    writeFile(m_data / "empty.txt", "");
    CBufferedFileReader empty("empty.txt", "", kFormatByName);
    EXPECT_FALSE(empty.isGood());
    takeTrace();
}

TEST_F(Files, zipMembers_byContainerPath)
{
    CPairX pair = makePair();
    const std::string document = writeXmlFile(pair);
    // The archive deliberately holds "bc.xml" and no "b|c.xml", so that the path with a second bar
    // below can match only if that bar is dropped from the member name.
    writeFile(m_data / "startupscripts.zip",
              makeStoredZip({{"_action_startusc.xml", document}, {"bc.xml", document}, {"p.txt", writeText(pair)}}));
    // The part before the first bar names the archive and the rest the member. The row with
    // "anywhere\\else" shows that the directory argument does not keep a container path from being
    // found.
    for (const auto& [name, directory] : std::vector<std::pair<std::string, std::string>>{
             {"startupscripts.zip|_action_startusc.xml", ""},
             {"startupscripts.zip|_action_startusc.xml", "anywhere\\else"},
             {"startupscripts.zip|b|c.xml", ""},
             {"startupscripts.zip|p.txt", ""},
         }) {
        CTextFileInput input(name, directory, kFormatByName, false);
        CPairX target;
        input.streamComplexType(target);
        EXPECT_EQ(input.getState(), kStateGood) << name;
        EXPECT_EQ(target.m_b, "hi") << name;
    }
    // Four different reasons to fail follow: no such member, no such archive, a .zip file that is
    // no archive, and a container of another kind. All must end in an object that is not good.
    CTextFileInput missing("startupscripts.zip|none.xml");
    EXPECT_FALSE(missing.isGood());
    CTextFileInput noArchive("nothing.zip|a.xml");
    EXPECT_FALSE(noArchive.isGood());
    writeFile(m_data / "broken.zip", "not an archive");
    CTextFileInput broken("broken.zip|a.xml");
    EXPECT_FALSE(broken.isGood());
    CTextFileInput unknownKind("archive.rar|a.xml");
    EXPECT_FALSE(unknownKind.isGood());
    takeTrace();
}

// A member whose bytes do not give its CRC-32 fails on its last byte: the
// whole-file read of the text formats and the window of the binary reader
// come up short, which is an Error line and a file object that is not good.
TEST_F(Files, zipMemberThatFailsWhileRead_isAnErrorNotAnAssertion)
{
    CPairX pair = makePair();
    // One member per encoding, because text formats and the binary format read their files by
    // different routes. The names have the same length, which the offset below relies on.
    const std::vector<std::pair<std::string, std::string>> members = {
        {"p.xml", writeXmlFile(pair)}, {"p.txt", writeText(pair)}, {"p.oba", writeBinary(pair)}};
    std::string archive = makeStoredZip(members);
    // The first data byte of every member (behind its 30-byte header and name).
    for (std::size_t at = archive.find("PK\x03\x04"); at != std::string::npos;
         at = archive.find("PK\x03\x04", at + 4)) {
        // 30 header bytes plus the 5 characters of a name such as "p.xml" lead to the first data
        // byte. Flipping one bit there leaves sizes and the stored CRC as they were, so the
        // archive still opens and only the checksum disagrees.
        archive[at + 30 + 5] = static_cast<char>(archive[at + 30 + 5] ^ 0x20);
    }
    writeFile(m_data / "bad.zip", archive);
    for (const char* name : {"bad.zip|p.xml", "bad.zip|p.txt", "bad.zip|p.oba"}) {
        CTextFileInput input(name);
        CPairX target;
        input.streamComplexType(target);
        EXPECT_FALSE(input.isGood()) << name;
        // The object must be left as constructed, not half filled from the damaged data.
        EXPECT_EQ(target.m_b, "") << name;
        // Taken inside the loop so that each name is checked against its own log lines and not
        // those of the name before.
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find("its CRC-32 does not match"), std::string::npos) << name << "\n" << trace;
    }
}

TEST_F(Files, copyFile_copiesEveryByte)
{
    std::string bytes(10000, '\0');
    // As 7 and 256 have no common factor, the pattern runs through all 256 byte values, zero
    // included, before it repeats. A copy that stopped at a zero byte or changed line ends would
    // differ.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 7 + 1);
    }
    writeFile(m_data / "source.bin", bytes);
    EXPECT_TRUE(copyFile("source.bin", "sub\\copy.bin"));
    EXPECT_EQ(readFile(m_data / "sub" / "copy.bin"), bytes);

    writeFile(m_data / "empty.bin", "");
    EXPECT_TRUE(copyFile("empty.bin", "empty2.bin"));
    EXPECT_TRUE(fs::exists(m_data / "empty2.bin"));

    // The target already exists, so the failed copy must find out that its source cannot be opened
    // before it truncates the target; "old" has to survive.
    writeFile(m_data / "kept.bin", "old");
    EXPECT_FALSE(copyFile("missing.bin", "kept.bin"));
    EXPECT_FALSE(copyFile("source.bin", "..\\..\\outside.bin"));
    EXPECT_EQ(readFile(m_data / "kept.bin"), "old");
    EXPECT_FALSE(fs::exists(m_root / "outside.bin"));
    takeTrace();
}

// A file access whose every file says it holds 10000 bytes but gives only
// the first 4100 of them, as a file cut short by another program does.
class CShortFileAccess : public FSAI::IAbstractFactory {
public:
    static constexpr std::int32_t kClaimed = 10000;
    static constexpr std::int32_t kDelivered = 4100;

    class CShortReader : public FSAI::IReader {
    public:
        std::int32_t tell() override { return m_position; }
        // Turns false as soon as the last delivered byte has been read, although tell() can still
        // show a position far below the claimed size.
        bool isGood() override { return m_position < kDelivered; }
        std::int32_t read(void* buffer, std::int32_t count) override
        {
            // Asked for 10000 bytes at position 0 it gives 4100, and the next call gives 0. The
            // outer max matters after a seek to the end, where 4100 - 10000 would be negative and
            // become a huge length in memset.
            const std::int32_t taken = std::max(0, std::min(count, kDelivered - m_position));
            std::memset(buffer, 'x', static_cast<std::size_t>(taken));
            m_position += taken;
            return taken;
        }
        std::int32_t seek(std::int32_t offset, std::int32_t origin) override
        {
            // Seeking to the end with offset 0 sets position 10000, so code that measures a file
            // by seek and tell gets the claimed size. For other origins the offset is taken as an
            // absolute position.
            m_position = origin == FSAI::kSeekFromEnd ? kClaimed + offset : offset;
            return 0;
        }

    private:
        std::int32_t m_position{0};
    };

    bool createDirectory(const std::string& /*path*/) override { return false; }
    bool removeDirectory(const std::string& /*path*/) override { return false; }
    // Says yes for every path, so a test fails on the short read and not on an earlier check for
    // existence.
    bool exists(const std::string& /*path*/) override { return true; }
    bool deleteFile(const std::string& /*path*/) override { return false; }
    bool renameFile(const std::string& /*path*/, const std::string& /*newPath*/) override { return false; }
    std::uint64_t getFreeSpace(const std::string& /*path*/) override { return 0; }
    std::uint64_t getTotalSpace(const std::string& /*path*/) override { return 0; }
    FSAI::CFileEnumeratorRef createFileEnumerator(const std::string& /*folder*/) override { return {}; }
    FSAI::IReader* createReader(const std::string& /*path*/) override { return new CShortReader(); }
    FSAI::IWriter* createWriter(const std::string& /*path*/, bool /*truncate*/) override
    {
        // Counts the attempt before refusing it, so a test can tell that a target was opened even
        // though no writer was handed out.
        ++m_writersMade;
        return nullptr;
    }

    std::int32_t m_writersMade{0};
};

class ShortFiles : public CSerialTest {
protected:
    void SetUp() override
    {
        CSerialTest::SetUp();
        // Kept as a plain pointer beside the global instance so that tests can read the writer
        // count; it is not to be used once TearDown has destroyed that instance.
        m_access = new CShortFileAccess();
        FSAI::IAbstractFactory::setInstance(m_access);
    }

    void TearDown() override
    {
        FSAI::IAbstractFactory::destroyInstance();
        CSerialTest::TearDown();
    }

    CShortFileAccess* m_access{nullptr};
};

// A source that gives fewer bytes than its size is not copied: an Error line,
// the target is not even opened, and the assertion function is not called.
TEST_F(ShortFiles, copyFile_sourceReadShort_copiesNothing)
{
    EXPECT_FALSE(copyFile("source.bin", "target.bin"));
    // Zero writers means the source was read in full, or found short, before the target was
    // touched, so an existing target would keep its content.
    EXPECT_EQ(m_access->m_writersMade, 0);
    EXPECT_EQ(countInTrace(takeTrace(), "copyFile: cannot read all of source.bin"), 1U);
}

// The whole-file read of a text file that comes up short leaves the reader
// not good, with an Error line.
TEST_F(ShortFiles, bufferedReader_textFileReadShort_isNotGood)
{
    CBufferedFileReader reader("notes.txt", "", kFormatByName);
    EXPECT_FALSE(reader.isGood());
    EXPECT_EQ(countInTrace(takeTrace(), "CBufferedFileReader: cannot read all of notes.txt"), 1U);
}

// The thread manager reads its configuration file from the data directory
// (the second path it gives lies on drive V: and is not used).
TEST_F(Files, threadManager_readsThreadOwnerDataFromTheDataDirectory)
{
    // Has to be on disk before the thread manager looks for it. UMS and WSP set different fields,
    // so the checks can tell values from the file from those that are filled in otherwise.
    writeFile(m_data / "ThreadOwnerData.xml",
              "<?xml version=\"1.0\"?>\r\n<root>\r\n"
              "  <ThreadOwnerConfiguration ID=\"0\" VERSION=\"1\">\r\n"
              "    <SubsystemConfiguration>\r\n"
              "      <e><Key>UMS</Key><Value v=\"THM::ConfigurationItem\"><Priority>5</Priority>"
              "<Shareable>1</Shareable><EventQueueSize>250</EventQueueSize></Value></e>\r\n"
              "      <e><Key>WSP</Key><Value v=\"THM::ConfigurationItem\"><StackSize>65536</StackSize></Value></e>\r\n"
              "    </SubsystemConfiguration>\r\n"
              "  </ThreadOwnerConfiguration>\r\n</root>\r\n");
    THM::CThreadMGR::createInstance();
    THM::CThreadMGR& threads = *THM::CThreadMGR::getInstance();
    const THM::CConfigurationItem* ums = threads.findConfiguration("UMS");
    ASSERT_NE(ums, nullptr);
    EXPECT_EQ(ums->getPriority(), 5U);
    EXPECT_EQ(ums->getEventQueueSize(), 250U);
    EXPECT_FALSE(ums->isShareable());
    EXPECT_TRUE(ums->isFromFile());
    const THM::CConfigurationItem* wsp = threads.findConfiguration("WSP");
    ASSERT_NE(wsp, nullptr);
    EXPECT_EQ(wsp->getStackSize(), 65536U);
    // WSP gives only a stack size in the file, so this 100 is the value an entry has when the file
    // does not name one.
    EXPECT_EQ(wsp->getEventQueueSize(), 100U);
    std::string report;
    // With no thread owner lacking a configuration the call answers false and the report is just
    // its heading, with no names after it.
    EXPECT_FALSE(threads.getConfigurationReport(report));
    EXPECT_EQ(report, "Following Thread-Owners have no configuration:");
    THM::CThreadMGR::destroyInstance();
    // An empty trace shows that reading the file went without a complaint, including about the
    // second path.
    EXPECT_EQ(takeTrace(), "");
}

}  // namespace
}  // namespace serialtest
