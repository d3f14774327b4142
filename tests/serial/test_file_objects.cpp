// File objects, container members, the binary file reader and the global factory, on files held in memory.
#include "SerialFixtures.h"

#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CBinaryReader.h"
#include "SERI/CBufferedFileReader.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CTextFileInput.h"
#include "SERI/CTextFileOutput.h"
#include "SERI/FileFormat.h"
#include "SERI/IFileContainer.h"
#include "SERI/ISimpleAttribute.h"
#include "BTI/CByteArray.h"
#include "FSAI/IReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace serialtest {
namespace {

using namespace SERI;

// Bytes in memory behaving like a file of the file access: a read that runs
// into the end leaves it not good; a seek makes it good again.
class CMemoryFile : public FSAI::IReader {
public:
    explicit CMemoryFile(std::string bytes) : m_bytes(std::move(bytes)) {}

    std::int32_t tell() override { return static_cast<std::int32_t>(m_position); }
    bool isGood() override { return m_good; }
    std::int32_t read(void* buffer, std::int32_t count) override
    {
        ++reads;
        if (m_position < m_readEnd) {
            ++backwardReads;
        }
        const std::size_t left = m_bytes.size() - std::min(m_position, m_bytes.size());
        const std::size_t done = std::min(left, static_cast<std::size_t>(std::max(count, 0)));
        std::memcpy(buffer, m_bytes.data() + m_position, done);
        m_position += done;
        m_readEnd = m_position;
        m_good = done == static_cast<std::size_t>(count);
        return static_cast<std::int32_t>(done);
    }
    std::int32_t seek(std::int32_t offset, std::int32_t origin) override
    {
        m_position = origin == FSAI::kSeekFromEnd ? m_bytes.size() : static_cast<std::size_t>(offset);
        m_good = true;
        return 0;
    }

    inline static int reads = 0;
    // Reads that began before the end of the previous one.
    inline static int backwardReads = 0;

private:
    std::string m_bytes;
    std::size_t m_position{0};
    std::size_t m_readEnd{0};
    bool m_good{true};
};

// Containers of the ending "tst": the archives known by name, each a map of
// member names to contents; "broken.tst" cannot be read.
class CMemoryContainer : public IFileContainer {
public:
    explicit CMemoryContainer(std::string name) : m_name(std::move(name)) {}

    static std::map<std::string, std::map<std::string, std::string>>& archives()
    {
        static std::map<std::string, std::map<std::string, std::string>> known;
        return known;
    }
    static MMU::CRcPtr<IFileContainer> open(const std::string& name)
    {
        openedNames.push_back(name);
        return MMU::CRcPtr<IFileContainer>(new CMemoryContainer(name));
    }
    static void release(const std::string& name) { releasedNames.push_back(name); }

    void close() override {}
    std::uint32_t getMemberSize(const std::string& name) override
    {
        return static_cast<std::uint32_t>(members().count(name) ? members().at(name).size() : 0);
    }
    FSAI::CFileEnumeratorRef createEnumerator(const std::string& /*pattern*/) override { return {}; }
    MMU::CRcPtr<FSAI::IReader> openMember(const std::string& name) override
    {
        openedMembers.push_back(name);
        const auto found = members().find(name);
        if (found == members().end()) {
            return {};
        }
        return MMU::CRcPtr<FSAI::IReader>(new CMemoryFile(found->second));
    }
    bool isValid() override { return archives().count(m_name) != 0; }

    inline static std::vector<std::string> openedNames;
    inline static std::vector<std::string> openedMembers;
    inline static std::vector<std::string> releasedNames;

private:
    std::map<std::string, std::string>& members() { return archives()[m_name]; }

    std::string m_name;
};

class FileObjects : public CSerialTest {
protected:
    void SetUp() override
    {
        CSerialTest::SetUp();
        static const bool registered = [] {
            IFileContainer::CFactory::instance().registerContainerType("TST", &CMemoryContainer::open,
                                                                       &CMemoryContainer::release);
            return true;
        }();
        (void)registered;
        CMemoryContainer::archives().clear();
        CMemoryContainer::openedNames.clear();
        CMemoryContainer::openedMembers.clear();
        CMemoryContainer::releasedNames.clear();
    }
};

TEST_F(FileObjects, formatChosenByTheEndOfTheName)
{
    const struct {
        const char* name;
        std::int32_t code;
        FileFormat format;
    } cases[] = {
        {"a.XML", kFormatByName, kFormatXml},      {"notes_xml", kFormatByName, kFormatXml},
        {"xml.dat", kFormatByName, kFormatBinary}, {"list.Txt", kFormatByName, kFormatText},
        {"a.oba", kFormatByName, kFormatBinary},   {"xm", kFormatByName, kFormatBinary},
        {"", kFormatByName, kFormatBinary},        {"a.xml", kFormatText, kFormatText},
        {"a.txt", kFormatBinary, kFormatBinary},   {"a.bin", kFormatXml, kFormatXml},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooseFileFormat(c.name, c.code), c.format) << c.name << " " << c.code;
    }
}

TEST_F(FileObjects, containerFactory_membersByPath)
{
    CMemoryContainer::archives()["a.tst"] = {{"bc.xml", "<root/>"}, {"x", "1"}};
    auto& factory = IFileContainer::CFactory::instance();
    MMU::CRcPtr<FSAI::IReader> member = factory.openFile("a.tst|b|c.xml");
    ASSERT_FALSE(member.isNull());
    char text[8]{};
    EXPECT_EQ(member->read(text, 7), 7);
    EXPECT_STREQ(text, "<root/>");
    EXPECT_EQ(CMemoryContainer::openedNames, std::vector<std::string>{"a.tst"});
    EXPECT_EQ(CMemoryContainer::openedMembers, std::vector<std::string>{"bc.xml"});

    EXPECT_TRUE(factory.openFile("a.tst").isNull());
    EXPECT_TRUE(factory.openFile("a.tst|missing").isNull());
    EXPECT_NE(takeTrace().find("IFileContainer: no member missing in a.tst"), std::string::npos);
    EXPECT_TRUE(factory.openFile("broken.tst|x").isNull());
    EXPECT_TRUE(factory.openFile("a.unknown|x").isNull());
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("no readable container broken.tst"), std::string::npos) << trace;
    EXPECT_NE(trace.find("no readable container a.unknown"), std::string::npos) << trace;
    EXPECT_TRUE(factory.openContainer("broken.tst").isNull());
    CMemoryContainer::archives()["B.TsT"] = {};
    EXPECT_FALSE(factory.openContainer("B.TsT").isNull());  // the ending ignores case
}

TEST_F(FileObjects, containerFactory_releaseByEndingOrAll)
{
    auto& factory = IFileContainer::CFactory::instance();
    factory.releaseContainer("x.TST");
    factory.releaseContainer("x.other");
    factory.releaseContainer("");
    EXPECT_EQ(CMemoryContainer::releasedNames, (std::vector<std::string>{"x.TST", ""}));
}

TEST_F(FileObjects, containerFactory_secondRegistrationOfAnEnding_keepsTheFirst)
{
    auto& factory = IFileContainer::CFactory::instance();
    factory.registerContainerType(
        "tst", [](const std::string&) { return MMU::CRcPtr<IFileContainer>(); }, nullptr);
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions().front().first, "IFileContainer");
    assertions().clear();
    CMemoryContainer::archives()["a.tst"] = {{"m", "1"}};
    EXPECT_FALSE(factory.openFile("a.tst|m").isNull());
}

TEST_F(FileObjects, bufferedReader_containerMember_whateverTheDirectory)
{
    CMemoryContainer::archives()["startupscripts.tst"] = {{"_action_startusc.xml", "<root>1 2</root>"}};
    CBufferedFileReader reader("PC_CARD\\startupscripts.tst|_action_startusc.xml", "V:\\elsewhere", kFormatByName);
    ASSERT_TRUE(reader.isGood());
    char text[32]{};
    EXPECT_EQ(reader.readRaw(text, sizeof text), 16);
    EXPECT_STREQ(text, "<root>1 2</root>");
    EXPECT_EQ(CMemoryContainer::openedNames, std::vector<std::string>{"startupscripts.tst"});

    CBufferedFileReader missing("startupscripts.tst|other.xml", "", kFormatByName);
    EXPECT_FALSE(missing.isGood());
    CMemoryContainer::archives()["e.tst"] = {{"empty.txt", ""}};
    CBufferedFileReader empty("e.tst|empty.txt", "", kFormatByName);
    EXPECT_FALSE(empty.isGood());
    takeTrace();
}

TEST_F(FileObjects, fileInput_readsEachEncodingFromAContainerMember)
{
    CPairX source;
    source.m_id = 3;
    source.m_version = 1;
    source.m_a = 5;
    source.m_b = "hi";
    CMemoryContainer::archives()["objects.tst"] = {
        {"x.xml", writeXmlFile(source)}, {"x.txt", writeText(source)}, {"x.oba", writeBinary(source)}};
    for (const char* member : {"x.xml", "x.txt", "x.oba"}) {
        CTextFileInput input(std::string("objects.tst|") + member);
        CPairX target;
        input.streamComplexType(target);
        EXPECT_EQ(input.getState(), kStateGood) << member;
        EXPECT_EQ(target.m_a, 5) << member;
        EXPECT_EQ(target.m_b, "hi") << member;
        EXPECT_EQ(target.m_id, 3) << member;
    }
}

TEST_F(FileObjects, fileInput_fileThatDoesNotOpen_isNotGoodAndReadsNothing)
{
    CTextFileInput input("objects.tst|none.xml");
    EXPECT_FALSE(input.isGood());
    EXPECT_EQ(input.getState(), kStateReadWriteError);
    CPairX target;
    target.m_a = 4;
    input.streamComplexType(target);
    std::int32_t value = 9;
    input.readLong(value);
    char raw[4]{};
    EXPECT_EQ(input.readRaw(raw, 4), 0);
    EXPECT_EQ(target.m_a, 4);
    EXPECT_EQ(value, 9);
    takeTrace();
}

TEST_F(FileObjects, fileOutput_xmlDocumentFramedByRoot)
{
    std::string text;
    {
        MMU::CRcPtr<BTI::ITypedWriter> writer(new CStringBufferWriter(text));
        CTextFileOutput output(writer, kFormatXml);
        CPairX object;
        object.m_id = 3;
        object.m_version = 1;
        object.m_a = 5;
        object.m_b = "hi";
        output.streamComplexType(object);
        EXPECT_TRUE(output.isGood());
        EXPECT_TRUE(output.commit());
    }
    EXPECT_EQ(text, "<root>\r\n  <X ID=\"3\" VERSION=\"1\">\r\n    <A>5 </A>\r\n    <B>hi</B>\r\n</X>\r\n</root>\r\n");
}

TEST_F(FileObjects, fileOutputAndInput_onTypedStreams_everyEncodingRoundTrips)
{
    CAllKinds source;
    source.fill();
    for (const FileFormat format : {kFormatXml, kFormatText, kFormatBinary}) {
        SCOPED_TRACE(format);
        std::string bytes;
        {
            MMU::CRcPtr<BTI::ITypedWriter> writer(format == kFormatBinary
                                                      ? static_cast<BTI::ITypedWriter*>(new CBinaryBufferWriter(bytes))
                                                      : new CStringBufferWriter(bytes));
            CTextFileOutput output(writer, format);
            output.streamComplexType(source);
            EXPECT_EQ(output.getState(), kStateGood);
            EXPECT_TRUE(output.commit());
        }
        MMU::CRcPtr<BTI::ITypedReader> reader(
            format == kFormatBinary ? static_cast<BTI::ITypedReader*>(new CBinaryBufferReader(
                                          bytes.data(), static_cast<std::int32_t>(bytes.size())))
                                    : new CStringBufferReader(bytes.data(), static_cast<std::int32_t>(bytes.size())));
        CTextFileInput input(reader, format);
        CAllKinds target;
        input.streamComplexType(target);
        EXPECT_EQ(input.getState(), kStateGood);
        expectSameContent(source, target);
    }
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(FileObjects, fileInput_aliasListOfTheWrappedStreamer)
{
    const std::string text = "<root><X><A alias=\"$a\">1</A><B>b</B></X></root>";
    MMU::CRcPtr<BTI::ITypedReader> reader(new CStringBufferReader(text.data(), static_cast<std::int32_t>(text.size())));
    CTextFileInput input(reader, kFormatXml);
    CPairX target;
    input.streamComplexType(target);
    ASSERT_EQ(input.getAliasList().size(), 1U);
    EXPECT_EQ(input.getAliasList().front()->getAlias(), "$a");
}

// The same bytes through a file reader with its 8 KB window and through a
// buffer reader give the same values, also across window ends.
TEST_F(FileObjects, binaryReader_sameValuesAsTheBufferReader)
{
    std::string bytes;
    {
        CBinaryBufferWriter writer(bytes);
        for (std::int32_t i = 0; i < 3000; ++i) {
            writer.writeLong(i * 7).writeUShort(static_cast<std::uint16_t>(i)).writeDouble(i / 3.0);
            if (i % 250 == 0) {
                writer.writeString(std::string(static_cast<std::size_t>(i % 9000 + 1), 'a' + i % 26));
                BTI::CByteArray array(static_cast<std::uint32_t>(i * 11 % 10000));
                writer.writeByteArray(array);
            }
        }
    }
    ASSERT_GT(bytes.size(), 58000U);
    CBinaryReader file(MMU::CRcPtr<FSAI::IReader>(new CMemoryFile(bytes)));
    CBinaryBufferReader buffer(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(file.getSize(), static_cast<std::int32_t>(bytes.size()));
    for (std::int32_t i = 0; i < 3000; ++i) {
        std::int32_t a = 0;
        std::int32_t b = 1;
        std::uint16_t c = 0;
        std::uint16_t d = 1;
        double e = 0.0;
        double f = 1.0;
        file.readLong(a).readUShort(c).readDouble(e);
        buffer.readLong(b).readUShort(d).readDouble(f);
        ASSERT_EQ(a, b) << i;
        ASSERT_EQ(c, d) << i;
        ASSERT_EQ(e, f) << i;
        if (i % 250 == 0) {
            std::string s1;
            std::string s2 = "x";
            BTI::CByteArray a1;
            BTI::CByteArray a2(1);
            file.readString(s1).readByteArray(a1);
            buffer.readString(s2).readByteArray(a2);
            ASSERT_EQ(s1, s2) << i;
            ASSERT_TRUE(a1.equals(a2)) << i;
        }
        ASSERT_EQ(file.getPosition(), buffer.getPosition()) << i;
    }
    EXPECT_TRUE(file.isAtEnd());
    EXPECT_EQ(file.isGood(), buffer.isGood());
}

TEST_F(FileObjects, binaryReader_endOfFileAndSeek)
{
    CBinaryReader file(MMU::CRcPtr<FSAI::IReader>(new CMemoryFile(std::string("\x01\x02\x03\x04\x05\x06", 6))));
    std::int32_t value = 0;
    file.readLong(value);
    EXPECT_EQ(value, 0x04030201);
    std::int32_t kept = 77;
    file.readLong(kept);  // two bytes left: not read
    EXPECT_EQ(kept, 77);
    EXPECT_FALSE(file.isGood());
    file.seek(4);
    EXPECT_TRUE(file.isGood());
    std::uint16_t last = 0;
    file.readUShort(last);
    EXPECT_EQ(last, 0x0605);
    file.seek(6);
    EXPECT_FALSE(file.isGood());

    char raw[16]{};
    file.seek(2);
    EXPECT_EQ(file.readRaw(raw, 16), 4);
    EXPECT_EQ(std::string(raw, 4), std::string("\x03\x04\x05\x06", 4));
    EXPECT_FALSE(file.isGood());  // the last byte was read

    CBinaryReader empty(MMU::CRcPtr<FSAI::IReader>(new CMemoryFile("")));
    EXPECT_FALSE(empty.isGood());
    CBinaryReader none{MMU::CRcPtr<FSAI::IReader>()};
    EXPECT_FALSE(none.isGood());
}

TEST_F(FileObjects, binaryReader_lengthBeyondTheFile_readsNothing)
{
    std::string bytes(
        "\x10\x00"
        "abc",
        5);  // a string of 16 bytes with 3 present
    CBinaryReader file(MMU::CRcPtr<FSAI::IReader>(new CMemoryFile(bytes)));
    std::string text = "kept";
    file.readString(text);
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(file.isGood());
    EXPECT_EQ(file.getPosition(), 0);
    const std::string array("\xFF\xFF\xAA\xAA\xFF\xFF\xFF\x7F", 8);
    CBinaryReader arrayFile(MMU::CRcPtr<FSAI::IReader>(new CMemoryFile(array)));
    BTI::CByteArray value(3);
    arrayFile.readByteArray(value);
    EXPECT_EQ(value.getSize(), 3U);
    EXPECT_FALSE(arrayFile.isGood());
}

TEST_F(FileObjects, binaryReader_largeRawBlocksGoStraightFromTheFile)
{
    std::string bytes(20000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 31);
    }
    CBinaryReader file(MMU::CRcPtr<FSAI::IReader>(new CMemoryFile(bytes)));
    std::vector<char> block(9000);
    char one = 0;
    file.readChar(one);
    CMemoryFile::reads = 0;
    EXPECT_EQ(file.readRaw(block.data(), 9000), 9000);
    EXPECT_EQ(std::string(block.data(), 9000), bytes.substr(1, 9000));
    EXPECT_EQ(file.readRaw(block.data(), 9000), 9000);
    EXPECT_EQ(std::string(block.data(), 9000), bytes.substr(9001, 9000));
    std::int32_t value = 0;
    file.readLong(value);
    std::int32_t expected = 0;
    std::memcpy(&expected, bytes.data() + 18001, 4);
    EXPECT_EQ(value, expected);
    EXPECT_LE(CMemoryFile::reads, 4);
}

// Values, strings and blocks that cross the window's end never make the file
// read again what the window held: a compressed archive member, which can
// only stream forward, is then not unpacked a second time.
TEST_F(FileObjects, binaryReader_readsTheFileFrontToBack)
{
    std::string bytes;
    {
        CBinaryBufferWriter writer(bytes);
        for (std::int32_t i = 0; i < 4000; ++i) {
            writer.writeULong(static_cast<std::uint32_t>(i)).writeUChar(static_cast<std::uint8_t>(i));
            if (i % 700 == 0) {
                writer.writeString(std::string(static_cast<std::size_t>(i % 5000 + 3), 'k'));
                writer.writeByteArray(BTI::CByteArray(static_cast<std::uint32_t>(9000 + i)));
            }
        }
    }
    CMemoryFile::backwardReads = 0;
    CBinaryReader file(MMU::CRcPtr<FSAI::IReader>(new CMemoryFile(bytes)));
    for (std::int32_t i = 0; i < 4000; ++i) {
        std::uint32_t number = 0;
        std::uint8_t low = 0;
        file.readULong(number).readUChar(low);
        ASSERT_EQ(number, static_cast<std::uint32_t>(i));
        ASSERT_EQ(low, static_cast<std::uint8_t>(i));
        if (i % 700 == 0) {
            std::string text;
            BTI::CByteArray array;
            file.readString(text).readByteArray(array);
            ASSERT_EQ(text.size(), static_cast<std::size_t>(i % 5000 + 3));
            ASSERT_EQ(array.getSize(), static_cast<std::uint32_t>(9000 + i));
        }
    }
    EXPECT_TRUE(file.isAtEnd());
    EXPECT_EQ(CMemoryFile::backwardReads, 0);

    // A seek back inside the window is served from it as well.
    CMemoryFile::backwardReads = 0;
    CBinaryReader again(MMU::CRcPtr<FSAI::IReader>(new CMemoryFile(bytes)));
    std::uint32_t first = 7;
    again.readULong(first);
    again.seek(0);
    again.readULong(first);
    EXPECT_EQ(first, 0U);
    EXPECT_EQ(CMemoryFile::backwardReads, 0);
}

class CGlobalTypeA : public CXYPositionMm {
public:
    const char* getClassName() const override { return "test::GlobalTypeA"; }
};

IComplexType* createOther()
{
    return new COtherThing();
}

TEST_F(FileObjects, globalFactory_createsByClassName)
{
    static const CGlobalFactory::CRegistration registrations[] = {
        {"test::GlobalTypeA", &createInstance<CGlobalTypeA>},
        {"test::Other", &createOther},
    };
    auto& factory = CGlobalFactory::instance();
    if (!factory.hasCreator("test::GlobalTypeA")) {
        CGlobalFactory::registerTypes(registrations);
    }
    IComplexType* created = factory.create("test::GlobalTypeA");
    ASSERT_NE(created, nullptr);
    EXPECT_STREQ(created->getClassName(), "test::GlobalTypeA");
    delete created;
    created = factory.create("test::Other");
    EXPECT_NE(dynamic_cast<COtherThing*>(created), nullptr);
    delete created;

    // A class name from a file that nobody registered: traced, no object, no assertion.
    EXPECT_EQ(factory.create("test::Unknown"), nullptr);
    EXPECT_NE(takeTrace().find("SERI::CGlobalFactory: no class creator registered for class: test::Unknown"),
              std::string::npos);

    const std::size_t count = factory.getCreatorCount();
    CGlobalFactory::registerType("test::Other", &createInstance<CGlobalTypeA>);
    CGlobalFactory::registerType("test::Null", nullptr);
    ASSERT_EQ(assertions().size(), 2U);
    EXPECT_EQ(assertions()[0].first, "CGlobalFactory");
    EXPECT_EQ(assertions()[1].first, "CGlobalFactory");
    assertions().clear();
    EXPECT_EQ(factory.getCreatorCount(), count);
    created = factory.create("test::Other");
    EXPECT_NE(dynamic_cast<COtherThing*>(created), nullptr);  // the first creator stays
    delete created;
}

// A holder whose object comes through the global factory.
class CGlobalHolder : public IComplexType {
public:
    ~CGlobalHolder() override { delete m_object; }
    CGlobalHolder() = default;
    CGlobalHolder(const CGlobalHolder&) = delete;
    CGlobalHolder& operator=(const CGlobalHolder&) = delete;

    const char* getClassName() const override { return "GH"; }
    void describe(ISerContext& context) override
    {
        context.streamComplexAttribute(CComplexAttribute("Object", m_object, &CGlobalFactory::instance()));
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    IComplexType* m_object{nullptr};
};

TEST_F(FileObjects, globalFactory_unknownClassInAFile_isAFormatError)
{
    for (const auto& [format, text] : std::vector<std::pair<FileFormat, std::string>>{
             {kFormatXml, "<root><GH><Object v=\"test::Nobody\"/></GH></root>"},
             {kFormatText, "GH 0 \r\nObject=test::Nobody\r\n"},
         }) {
        MMU::CRcPtr<BTI::ITypedReader> reader(
            new CStringBufferReader(text.data(), static_cast<std::int32_t>(text.size())));
        CTextFileInput input(reader, format);
        CGlobalHolder holder;
        input.streamComplexType(holder);
        EXPECT_EQ(input.getState(), kStateFormatError) << text;
        EXPECT_NE(takeTrace().find("no class creator registered for class: test::Nobody"), std::string::npos);
    }
}

}  // namespace
}  // namespace serialtest
