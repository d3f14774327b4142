// ZIP archives made by the zip tool, read through the container: members, patterns, seeks and every refusal.

#include "StorageFixture.h"

#include "PLA/CZIPFileContainer.h"
#include "FSAWin32/CFileReader.h"
#include "support/CMemoryReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace storagetest {
namespace {

// Text that deflate cannot shrink much, so that a member spans several 4096-byte input chunks.
std::string poorlyCompressible(std::size_t size)
{
    static const char* digits = "0123456789abcdef";
    std::string text = "<root>\n";
    // The fixed start value gives the same text on every run, so sizes and offsets in the archive
    // do not vary by chance.
    std::uint32_t state = 99;
    while (text.size() < size) {
        // Unsigned arithmetic wraps at 32 bits, which is well defined and wanted here.
        state = state * 1664525U + 1013904223U;
        // The shift leaves the top four bits, 0 to 15, which index the 16 digits. With 4 bits of
        // content in an 8-bit character, deflate gets the text down to about half and hardly
        // further.
        text += digits[state >> 28];
        // The 7 characters of "<root>\n" and 57 digits make 64, and a line break follows as the
        // 65th. When the wanted size is itself a multiple of 64, this break makes the text one
        // character longer than asked.
        if (text.size() % 64 == 0) {
            text += '\n';
        }
    }
    return text;
}

// Counts the bytes read from the archive, to see how often a member is decompressed.
class CCountingReader : public fuzzsupport::CMemoryReader {
public:
    explicit CCountingReader(std::string bytes) : CMemoryReader(std::move(bytes)) {}
    std::int32_t read(void* buffer, std::int32_t count) override
    {
        const std::int32_t done = CMemoryReader::read(buffer, count);
        // Adds what was delivered, not what was asked for, so a short read at the end does not
        // spoil the sum.
        m_bytesRead += done;
        return done;
    }
    std::int64_t m_bytesRead{0};
};

// Reads four bytes in little-endian order, as ZIP stores its numbers: 78 56 34 12 gives
// 0x12345678. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended over the
// higher ones. The caller must make sure that at + 3 lies inside the string.
std::uint32_t takeU32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// The counterpart of takeU32: overwrites four bytes in place, lowest first, so the length of the
// archive and the offsets behind the field stay as they are.
void putU32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFFU);
    }
}

// The offset of the central-directory record of `name`.
std::size_t centralRecord(const std::string& zip, const std::string& name)
{
    // The name follows the 46 fixed bytes of a record. The signature can also turn up by chance in
    // member data, so the search moves on until the name fits.
    for (std::size_t at = zip.find("PK\x01\x02"); at != std::string::npos; at = zip.find("PK\x01\x02", at + 1)) {
        // Only the length of the wanted name is compared, so "a.xml" also fits "a.xml.bak". The
        // right record is found because a.xml was added to the archive earlier.
        if (zip.compare(at + 46, name.size(), name) == 0) {
            return at;
        }
    }
    ADD_FAILURE() << "no central record for " << name;
    // ADD_FAILURE marks the test as failed but does not end it; the caller goes on with offset 0.
    return 0;
}

class ZipContainer : public CStorageTest {
protected:
    void SetUp() override
    {
        CStorageTest::SetUp();
        // 20000 characters shrink to roughly 10000 bytes, more than two input chunks of 4096.
        // Tests that cut or count the compressed data depend on that.
        m_a = poorlyCompressible(20000);
        m_b = "stored member, kept as it is\n";
        m_c = "<c>in a folder</c>\n";
        const std::string folder = m_folder.path();
        makeFolder(folder + "/sub");
        writeFile(folder + "/a.xml", m_a);
        writeFile(folder + "/B.XML", m_b);
        writeFile(folder + "/sub/c.xml", m_c);
        writeFile(folder + "/a.xml.bak", "old");
        writeFile(folder + "/ui_one.bin", "1");
        writeFile(folder + "/ui_two.bin", "22");
        writeFile(folder + "/empty.txt", "");
        // a.xml has to come first: the damage test takes the first local header in the file to be
        // its header.
        ASSERT_TRUE(
            runZip(folder, {"t.zip", "a.xml", "sub/c.xml", "a.xml.bak", "ui_one.bin", "ui_two.bin", "empty.txt"}));
        // Adds B.XML with -0, that is stored without compression, so one archive holds both kinds
        // of member.
        ASSERT_TRUE(runZip(folder, {"-0", "t.zip", "B.XML"}));
        // The archive is kept as bytes; tests that damage it patch a copy and leave this one
        // whole.
        m_zip = readFile(m_folder.file("t.zip"));
        ASSERT_FALSE(m_zip.empty());
    }

    static MMU::CRcPtr<FSAI::IReader> inMemory(const std::string& bytes)
    {
        return MMU::CRcPtr<FSAI::IReader>(new fuzzsupport::CMemoryReader(bytes));
    }

    // Reads from the present position to the end, so after a seek it returns the rest and not the
    // whole member. It stops when the reader is no longer good or delivers nothing, which means a
    // refused member shows up as missing content. The piece must be at least 1.
    static std::string readWhole(FSAI::IReader& reader, std::int32_t piece)
    {
        std::string content;
        std::vector<char> buffer(static_cast<std::size_t>(piece));
        while (reader.isGood()) {
            const std::int32_t got = reader.read(buffer.data(), piece);
            if (got <= 0) {
                break;
            }
            content.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return content;
    }

    // A set is returned, so the order of the members does not matter to the caller. A null
    // enumerator and a pattern without matches both give an empty set; a test that must tell them
    // apart has to ask the container itself.
    static std::set<std::string> list(PLA::CZIPFileContainer& container, const std::string& pattern)
    {
        std::set<std::string> names;
        FSAI::CFileEnumeratorRef entries = container.createEnumerator(pattern);
        while (entries && entries->hasNext()) {
            const FSAI::CFileEntry entry = entries->next();
            EXPECT_EQ(entry.flags, FSAI::CFileEntry::kReadOnly);
            names.insert(entry.name);
        }
        return names;
    }

    std::string m_a;
    std::string m_b;
    std::string m_c;
    std::string m_zip;
};

TEST_F(ZipContainer, membersReadBackTheirExactBytes_whateverTheCaseAsked)
{
    const std::string junk(20, 'J');
    // With 20 bytes in front, the offsets stored in the archive are all 20 too small. The
    // container has to find this distance and add it, and getArchiveStart reports it: 0 for the
    // plain archive, 20 for the other.
    for (const std::string& archive : {m_zip, junk + m_zip}) {
        PLA::CZIPFileContainer container("t.zip", inMemory(archive));
        ASSERT_TRUE(container.isValid());
        EXPECT_EQ(container.getArchiveStart(), archive.size() - m_zip.size());
        const std::pair<const char*, const std::string*> members[] = {
            {"A.XML", &m_a}, {"b.xml", &m_b}, {"sub/c.xml", &m_c}, {"Sub/C.Xml", &m_c}};
        for (const auto& [name, expected] : members) {
            EXPECT_EQ(container.getMemberSize(name), expected->size()) << name;
            // One piece size needs 20 reads for a.xml; the other is far larger than any member
            // here, so a single read must stop at the member's end.
            for (const std::int32_t piece : {1000, 1 << 20}) {
                MMU::CRcPtr<FSAI::IReader> reader = container.openMember(name);
                ASSERT_FALSE(reader.isNull()) << name;
                EXPECT_EQ(readWhole(*reader, piece), *expected) << name << " in pieces of " << piece;
                EXPECT_FALSE(reader->isGood());
                EXPECT_EQ(reader->tell(), static_cast<std::int32_t>(expected->size()));
            }
        }
        EXPECT_TRUE(container.openMember("missing.xml").isNull());
        // Size 0 stands for a missing member as well as an empty one; openMember tells them apart,
        // with null for the missing one.
        EXPECT_EQ(container.getMemberSize("missing.xml"), 0U);
    }
    EXPECT_EQ(takeTrace().find("PLA/Error"), std::string::npos);
}

TEST_F(ZipContainer, anArchiveFile_isReadThroughTheFileReader)
{
    PLA::CZIPFileContainer container("t.zip",
                                     MMU::CRcPtr<FSAI::IReader>(new FSAWin32::CFileReader(m_folder.file("t.zip"))));
    MMU::CRcPtr<FSAI::IReader> reader = container.openMember("a.xml");
    ASSERT_FALSE(reader.isNull());
    EXPECT_EQ(readWhole(*reader, 4096), m_a);
}

// Patterns ignore case; each member is listed with its name as the archive stores it ("B.XML").
TEST_F(ZipContainer, patterns_selectMembersByTheirFirstStar_listingNamesAsStored)
{
    PLA::CZIPFileContainer container("t.zip", inMemory(m_zip));
    using Names = std::set<std::string>;
    const Names all{"a.xml", "a.xml.bak", "B.XML", "empty.txt", "sub/c.xml", "ui_one.bin", "ui_two.bin"};
    // The star also spans a slash, so "*.xml" finds sub/c.xml, while a.xml.bak does not end that
    // way. Text on both sides must fit: "a*bak" needs the beginning and the end. Without a star
    // the whole name is compared, and an empty pattern selects the same as "*".
    const std::pair<std::string, Names> cases[] = {
        {"", all},
        {"*", all},
        {"*.xml", {"a.xml", "B.XML", "sub/c.xml"}},
        {"*.XML", {"a.xml", "B.XML", "sub/c.xml"}},
        {"ui_*", {"ui_one.bin", "ui_two.bin"}},
        {"UI_*", {"ui_one.bin", "ui_two.bin"}},
        {"a*bak", {"a.xml.bak"}},
        {"B.Xml", {"B.XML"}},
        {"b*", {"B.XML"}},
        {"nothing*", {}},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(list(container, pattern), expected) << "pattern \"" << pattern << "\"";
    }
    FSAI::CFileEnumeratorRef entries = container.createEnumerator("ui_two.bin");
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->next().size, 2U);
    EXPECT_FALSE(entries->hasNext());
    // Calling next past the last entry is allowed and gives an entry with an empty name.
    EXPECT_TRUE(entries->next().name.empty());
}

TEST_F(ZipContainer, seekingToTheEndAndBack_decompressesOnce)
{
    // The raw pointer serves to look at the counter; the reference-counted pointer given to the
    // container owns the object. The counter may be read only while that owner lives.
    auto* counting = new CCountingReader(m_zip);
    PLA::CZIPFileContainer container("t.zip", MMU::CRcPtr<FSAI::IReader>(counting));
    MMU::CRcPtr<FSAI::IReader> reader = container.openMember("a.xml");
    ASSERT_FALSE(reader.isNull());
    // Taken after openMember, so that reading the directory and the local header is not counted.
    const std::int64_t before = counting->m_bytesRead;
    EXPECT_EQ(reader->seek(0, FSAI::kSeekFromEnd), static_cast<std::int32_t>(m_a.size()));
    EXPECT_EQ(reader->tell(), static_cast<std::int32_t>(m_a.size()));
    // Standing at the end already counts as not good, before any read has failed there.
    EXPECT_FALSE(reader->isGood());
    EXPECT_EQ(reader->seek(0, FSAI::kSeekFromStart), 0);
    std::string content(m_a.size(), '\0');
    EXPECT_EQ(reader->read(content.data(), static_cast<std::int32_t>(content.size())),
              static_cast<std::int32_t>(m_a.size()));
    EXPECT_EQ(content, m_a);
    const std::size_t record = centralRecord(m_zip, "a.xml");
    // Offset 20 of the central record holds the compressed size. Reading just that many bytes
    // means the member was decompressed once; starting over after the seek back would read part of
    // it again.
    EXPECT_EQ(counting->m_bytesRead - before, static_cast<std::int64_t>(takeU32(m_zip, record + 20)));
}

TEST_F(ZipContainer, readsAfterASeek_comeFromTheWholeMember)
{
    PLA::CZIPFileContainer container("t.zip", inMemory(m_zip));
    // One member is deflated and the other stored, and seeking must behave alike for both.
    for (const char* name : {"a.xml", "b.xml"}) {
        const std::string& expected = std::string(name) == "a.xml" ? m_a : m_b;
        MMU::CRcPtr<FSAI::IReader> reader = container.openMember(name);
        ASSERT_FALSE(reader.isNull());
        // Some bytes are delivered before the first seek, so the reader has to change from reading
        // onward to random access in the middle of a member.
        char head[5] = {};
        ASSERT_EQ(reader->read(head, 5), 5);
        EXPECT_EQ(reader->seek(10, FSAI::kSeekFromStart), 10);
        // The seek goes from 10 to 13, but its expected answer is the distance 3. The four bytes
        // read next prove the position, and they leave the reader at 17 for the rest.
        EXPECT_EQ(reader->seek(3, FSAI::kSeekFromCurrent), 3);
        char middle[4] = {};
        ASSERT_EQ(reader->read(middle, 4), 4) << name;
        EXPECT_EQ(std::string(middle, 4), expected.substr(13, 4)) << name;
        EXPECT_EQ(readWhole(*reader, 7), expected.substr(17)) << name;
        EXPECT_EQ(reader->seek(0, 7), 5);
    }
}

TEST_F(ZipContainer, anEmptyMember_givesAReaderThatIsNotGood)
{
    PLA::CZIPFileContainer container("t.zip", inMemory(m_zip));
    MMU::CRcPtr<FSAI::IReader> reader = container.openMember("empty.txt");
    // The member exists, so there is a reader, but it is at its end from the start. A caller that
    // takes null for "missing" must still ask isGood.
    ASSERT_FALSE(reader.isNull());
    EXPECT_FALSE(reader->isGood());
    char byte = 0;
    EXPECT_EQ(reader->read(&byte, 1), 0);
}

TEST_F(ZipContainer, aMemberWhoseCrcWasAltered_isRefused)
{
    for (const char* name : {"a.xml", "B.XML"}) {
        std::string zip = m_zip;
        const std::size_t record = centralRecord(zip, name);
        // Offset 16 of the central record holds the CRC-32. Flipping one bit leaves the data
        // itself intact, so the checksum alone can give the member away.
        putU32(zip, record + 16, takeU32(zip, record + 16) ^ 0x1U);
        PLA::CZIPFileContainer container("t.zip", inMemory(zip));
        MMU::CRcPtr<FSAI::IReader> reader = container.openMember(name);
        ASSERT_FALSE(reader.isNull());
        std::string content(container.getMemberSize(name), '\0');
        // The read asks for the whole member at once, so the check falls within this call, and
        // nothing is delivered, not even the part already decompressed.
        EXPECT_EQ(reader->read(content.data(), static_cast<std::int32_t>(content.size())), 0) << name;
        EXPECT_FALSE(reader->isGood());
        EXPECT_NE(takeTrace().find("CRC-32 does not match"), std::string::npos) << name;
        // Read after a seek, the whole member is checked before anything is delivered.
        reader = container.openMember(name);
        reader->seek(1, FSAI::kSeekFromStart);
        EXPECT_EQ(reader->read(content.data(), 4), 0) << name;
        EXPECT_NE(takeTrace().find("CRC-32 does not match"), std::string::npos) << name;
    }
}

// Central-directory fields that no reader may trust: each refuses the member
// with an Error line and leaves the rest of the archive readable.
TEST_F(ZipContainer, unsoundMembers_areRefusedWithAnError)
{
    struct Case {
        const char* what;
        std::size_t field;  // offset in the central record
        std::uint32_t value;
        // A part of the expected trace line, enough to tell that the member was refused for this
        // reason and no other.
        const char* line;
    };
    // In the central record, offset 24 holds the full size, 20 the compressed size and 42 the
    // place of the local header. 0x00100000 is 1048576, far more than this archive of some ten
    // thousand bytes. Position 7 lies inside the first local header, where no signature begins.
    const Case cases[] = {
        {"bzip2 method", 10, 12, "compression method 12 is not supported"},
        {"size beyond the cap", 24, PLA::CZIPFileContainer::kMaxMemberSize + 1U, "is too large"},
        {"compressed size beyond the file", 20, 0x00100000, "data reach beyond the archive"},
        {"local header moved", 42, 7, "has no local header"},
    };
    for (const Case& c : cases) {
        std::string zip = m_zip;
        const std::size_t record = centralRecord(zip, "a.xml");
        // The method takes two bytes. Writing four with putU32 would also overwrite the field
        // behind it.
        if (c.field == 10) {
            zip[record + 10] = static_cast<char>(c.value);
            zip[record + 11] = 0;
        } else {
            putU32(zip, record + c.field, c.value);
        }
        PLA::CZIPFileContainer container("t.zip", inMemory(zip));
        EXPECT_TRUE(container.openMember("a.xml").isNull()) << c.what;
        EXPECT_NE(takeTrace().find(c.line), std::string::npos) << c.what;
        // The container must stay usable after refusing a member, so a sound one is read from the
        // same object.
        MMU::CRcPtr<FSAI::IReader> other = container.openMember("b.xml");
        ASSERT_FALSE(other.isNull()) << c.what;
        EXPECT_EQ(readWhole(*other, 100), m_b) << c.what;
    }
}

TEST_F(ZipContainer, damagedDeflateData_failTheMemberWithoutAssertion)
{
    std::string zip = m_zip;
    const std::size_t local = zip.find("PK\x03\x04");
    // The name follows the 30 fixed bytes of a local header. This check makes sure the damage
    // below hits a.xml.
    ASSERT_EQ(zip.compare(local + 30, 5, "a.xml"), 0);
    // Overwrite the start of the deflate data with a block of the reserved type 3.
    const std::size_t data =
        local + 30 + 5 +
        (static_cast<unsigned char>(zip[local + 28]) | (static_cast<unsigned char>(zip[local + 29]) << 8));
    // Deflate reads bits from the lowest up: 0x07 is binary 111, the first bit marking the last
    // block and the next two giving type 3. The data begin behind the name and the extra field,
    // whose length stands in bytes 28 and 29 of the header.
    zip[data] = static_cast<char>(0x07);
    PLA::CZIPFileContainer container("t.zip", inMemory(zip));
    MMU::CRcPtr<FSAI::IReader> reader = container.openMember("a.xml");
    // Opening succeeds, because the headers are sound; the damage comes to light when data are
    // read.
    ASSERT_FALSE(reader.isNull());
    std::string content(m_a.size(), '\0');
    EXPECT_EQ(reader->read(content.data(), static_cast<std::int32_t>(content.size())), 0);
    EXPECT_FALSE(reader->isGood());
    EXPECT_NE(takeTrace().find("deflate data are damaged"), std::string::npos);
}

TEST_F(ZipContainer, anArchiveCutShortWhileReading_endsTheMemberWithAnError)
{
    const std::string path = m_folder.file("t.zip");
    // The container reads from disk here, not from memory, so that cutting the file reaches a
    // reader already open.
    PLA::CZIPFileContainer container("t.zip", MMU::CRcPtr<FSAI::IReader>(new FSAWin32::CFileReader(path)));
    MMU::CRcPtr<FSAI::IReader> reader = container.openMember("a.xml");
    ASSERT_FALSE(reader.isNull());
    char first[100] = {};
    ASSERT_EQ(reader->read(first, 100), 100);
    // 5000 bytes keep the first 4096-byte chunk of a.xml, which has served the 100 bytes above,
    // but not the roughly 10000 that the whole member needs.
    ASSERT_EQ(::truncate(path.c_str(), 5000), 0);
    std::string rest(m_a.size(), '\0');
    // The answer is 0 and not a shorter count, so a caller cannot take the part before the cut for
    // the complete rest.
    EXPECT_EQ(reader->read(rest.data(), static_cast<std::int32_t>(rest.size())), 0);
    EXPECT_FALSE(reader->isGood());
    EXPECT_NE(takeTrace().find("the archive ends inside its data"), std::string::npos);
}

TEST_F(ZipContainer, longMemberNames_areLeftOutAndNeverFound)
{
    const std::string longName(130, 'n');
    writeFile(m_folder.file(longName), "long");
    ASSERT_TRUE(runZip(m_folder.path(), {"t.zip", longName}));
    PLA::CZIPFileContainer container("t.zip", inMemory(readFile(m_folder.file("t.zip"))));
    ASSERT_TRUE(container.isValid());
    // Six members from the first zip call and B.XML make 7. The one with the long name is not
    // counted, and it does not make the archive invalid.
    EXPECT_EQ(container.getMemberCount(), 7U);
    EXPECT_NE(takeTrace().find("its name has 130 bytes"), std::string::npos);
    EXPECT_TRUE(container.openMember(longName).isNull());
    EXPECT_NE(takeTrace().find("no member name has 130 bytes"), std::string::npos);
    EXPECT_FALSE(container.openMember("b.xml").isNull());
}

TEST_F(ZipContainer, whatIsNoArchive_isNotOpened)
{
    std::string badDirectory = m_zip;
    // Changes the third byte of a record's signature. The last record is hit, so the directory
    // must be read to its end before the archive is accepted.
    badDirectory[centralRecord(badDirectory, "B.XML") + 2] = 'X';
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "just some text, no archive at all"},
        {"cut before its end record", m_zip.substr(0, m_zip.size() - 10)},
        {"damaged central directory", badDirectory},
        {"directory offset beyond the file",
         [this] {
             std::string zip = m_zip;
             // Offset 16 of the end record holds the place of the central directory. 0x7FFFFFF0 is
             // 2147483632, far behind the end of the file.
             putU32(zip, zip.rfind("PK\x05\x06") + 16, 0x7FFFFFF0U);
             return zip;
         }()},
    };
    for (const auto& [what, bytes] : cases) {
        // Building the container does not fail outright. An invalid one stays callable and answers
        // null, an empty enumerator and size 0, so callers may skip isValid without harm to the
        // later calls.
        PLA::CZIPFileContainer container("bad.zip", inMemory(bytes));
        EXPECT_FALSE(container.isValid()) << what;
        EXPECT_TRUE(container.openMember("a.xml").isNull()) << what;
        EXPECT_FALSE(container.createEnumerator("*")) << what;
        EXPECT_EQ(container.getMemberSize("a.xml"), 0U) << what;
        EXPECT_NE(takeTrace().find("PLA/Error"), std::string::npos) << what;
    }
}

TEST_F(ZipContainer, aCommentHoldingTheEndSignature_doesNotMisleadTheSearch)
{
    // The comment carries a false end record whose directory cannot be in the file.
    std::string zip = m_zip;
    std::string comment = "PK\x05\x06";
    // Together with the signature these are 4 + 8 + 8 + 2 = 22 bytes, the length of a complete end
    // record. The directory size and offset in it are both 0x0FFFFFFF, or 268435455. The pieces
    // are given with their lengths because they hold zero bytes.
    comment += std::string(8, '\0') + std::string("\xFF\xFF\xFF\x0F\xFF\xFF\xFF\x0F", 8) + std::string(2, '\0');
    // The true end record must be found before the comment is appended; afterwards rfind would hit
    // the false one.
    const std::size_t end = zip.rfind("PK\x05\x06");
    // Bytes 20 and 21 of the end record hold the comment length, low byte first: 22 and 0. Thus
    // the true record ends exactly at the end of the file, comment included.
    zip[end + 20] = static_cast<char>(comment.size());
    zip[end + 21] = 0;
    zip += comment;
    PLA::CZIPFileContainer container("t.zip", inMemory(zip));
    ASSERT_TRUE(container.isValid());
    MMU::CRcPtr<FSAI::IReader> reader = container.openMember("sub/c.xml");
    ASSERT_FALSE(reader.isNull());
    EXPECT_EQ(readWhole(*reader, 100), m_c);
}

}  // namespace
}  // namespace storagetest
