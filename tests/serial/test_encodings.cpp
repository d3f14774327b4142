// Whole objects through the text and the binary encoding: exact forms and round trips of every attribute kind.
#include "SerialFixtures.h"

#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CObj2StringStreamer.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/CString2ObjStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/ISerContext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace serialtest {
namespace {

using namespace SERI;

class Encodings : public CSerialTest {};

// Class X with id 0 and one 32-bit attribute A.
class CSingleLong : public IComplexType {
public:
    const char* getClassName() const override { return "X"; }
    void describe(ISerContext& context) override { context.streamSimpleAttribute(CSimpleAttribute("A", m_a)); }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    std::int32_t m_a{0};
};

// Holds a position through a pointer that may be null.
class CHolder : public IComplexType {
public:
    ~CHolder() override { delete m_position; }
    CHolder(const CHolder&) = delete;
    CHolder& operator=(const CHolder&) = delete;
    CHolder() = default;

    const char* getClassName() const override { return "CHolder"; }
    void describe(ISerContext& context) override
    {
        context.streamComplexAttribute(CComplexAttribute("Value", m_position, &CTestFactory::instance()));
        context.streamSimpleAttribute(CSimpleAttribute("After", m_after));
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    CXYPositionMm* m_position{nullptr};
    std::int32_t m_after{0};
};

// A fixed-point member alone.
class CFixedHolder : public IComplexType {
public:
    const char* getClassName() const override { return "CFixedHolder"; }
    void describe(ISerContext& context) override { context.streamSimpleAttribute(CSimpleAttribute("F", m_fixed)); }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    CFixedPoint20_11 m_fixed;
};

TEST_F(Encodings, text_objectForm)
{
    CSingleLong object;
    object.m_a = 500;
    EXPECT_EQ(writeText(object), "X 0 \r\n  A=500 \r\n\r\n");
}

TEST_F(Encodings, signedNumbers_detectTheirBaseAlikeInTheThreeTextEncodings)
{
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"10", 10}, {"010", 8}, {"0x10", 16}, {"0X1f", 31}, {"-010", -8}, {"-0x10", -16}, {"-5", -5}, {"0", 0},
    };
    for (const auto& c : cases) {
        const std::string number = c.text;
        CSingleLong text;
        EXPECT_EQ(readText("X 0 \r\n  A=" + number + " \r\n\r\n", text), kStateGood) << number;
        CSingleLong xml;
        EXPECT_EQ(readXml("<X ID=\"0 \"><A>" + number + " </A></X>", xml), kStateGood) << number;
        CSingleLong xmlFile;
        EXPECT_EQ(readXmlFile("<root><X><A>" + number + "</A></X></root>", xmlFile), kStateGood) << number;
        EXPECT_EQ(text.m_a, c.expected) << "text " << number;
        EXPECT_EQ(xml.m_a, c.expected) << "xml " << number;
        EXPECT_EQ(xmlFile.m_a, c.expected) << "xml file " << number;
    }
}

TEST_F(Encodings, binary_objectHeader_classNameIdVersion)
{
    CXYPositionMm position(0.0, 0.0);
    position.setObjectId(7);
    const std::string bytes = writeBinary(position);
    std::string expected("\x0D\x00", 2);
    expected += "CXYPositionMm";
    expected += std::string("\x07\x00\x00\x00\x00\x00", 6);
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_EQ(toHex(bytes.substr(0, expected.size())), toHex(expected));
    EXPECT_EQ(bytes.size(), expected.size() + 16U);  // X and Y as doubles
}

TEST_F(Encodings, nullComplexAttribute_writtenAsNull_readBackAsNull)
{
    CHolder empty;
    empty.m_after = 9;
    const std::string bytes = writeBinary(empty);
    const std::string header = std::string("\x07\x00", 2) + "CHolder" + std::string(6, '\0');
    EXPECT_EQ(toHex(bytes), toHex(header + std::string("\x04\x00NULL\x09\x00\x00\x00", 10)));
    EXPECT_EQ(writeText(empty), "CHolder 0 \r\nValue=NULL\r\n  After=9 \r\n\r\n");

    for (const bool binary : {true, false}) {
        CHolder target;
        auto* previous = new CXYPositionMm(1.0, 1.0);
        target.m_position = previous;
        const std::int32_t state = binary ? readBinary(bytes, target) : readText(writeText(empty), target);
        EXPECT_EQ(state, kStateGood);
        EXPECT_EQ(target.m_position, nullptr);  // cleared, not deleted: still ours
        EXPECT_EQ(target.m_after, 9);
        delete previous;
    }
}

TEST_F(Encodings, byPointerAttribute_replacesTheObjectByANewOne)
{
    CHolder source;
    source.m_position = new CXYPositionMm(2.5, -1.0);
    for (const bool binary : {true, false}) {
        CHolder target;
        const std::int32_t state =
            binary ? readBinary(writeBinary(source), target) : readText(writeText(source), target);
        EXPECT_EQ(state, kStateGood);
        ASSERT_NE(target.m_position, nullptr);
        EXPECT_EQ(target.m_position->m_x, 2.5);
        EXPECT_EQ(target.m_position->m_y, -1.0);
    }
}

TEST_F(Encodings, roundTrip_everyAttributeKind)
{
    CAllKinds source;
    source.fill();
    for (const bool binary : {true, false}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        CAllKinds target;
        const std::int32_t state =
            binary ? readBinary(writeBinary(source), target) : readText(writeText(source), target);
        EXPECT_EQ(state, kStateGood);
        expectSameContent(source, target);
        EXPECT_EQ(target.getObjectId(), 42);
        // Only the binary form carries the version.
        EXPECT_EQ(target.getVersion(), binary ? 3 : 0);
    }
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(Encodings, roundTrip_emptyContainersAndDefaults)
{
    CAllKinds source;
    for (const bool binary : {true, false}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        CAllKinds target;
        target.m_optLong = 99;
        const std::int32_t state =
            binary ? readBinary(writeBinary(source), target) : readText(writeText(source), target);
        EXPECT_EQ(state, kStateGood);
        expectSameContent(source, target);
    }
}

TEST_F(Encodings, optionalAttributeEqualToItsDefault_isStillWritten)
{
    CAllKinds source;
    const std::string text = writeText(source);
    EXPECT_NE(text.find("  OptFlag=0 \r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  OptText=\"dflt\"\r\n"), std::string::npos) << text;
}

TEST_F(Encodings, textForms_ofCollectionsAndComplexAttributes)
{
    CAllKinds source;
    source.fill();
    const std::string text = writeText(source);
    EXPECT_NE(text.find("  Longs 3 =1 -2 3 \r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Texts 3 =\"one\"\"\"\"th\\\"ree\"\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ByValue=CXYPositionMm\r\n    X=1.500000e+00 \r\n    Y=-2.500000e+00 \r\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("  Positions 2 =Element=CXYPositionMm\r\n    X=1.000000e+01 \r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Char=z \r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Bytes=\"AP8QgH8=\" \r\n"), std::string::npos) << text;
}

TEST_F(Encodings, fixedPoint_truncatedTowardZero)
{
    const struct {
        const char* text;
        std::int32_t raw;
    } cases[] = {{"0.00146484375", 3}, {"-0.0001", 0}, {"-0.00146484375", -3}, {"1", 2048}, {"2.441406e-03", 4}};
    for (const auto& c : cases) {
        CFixedHolder holder;
        holder.m_fixed = CFixedPoint20_11::fromRaw(77);
        const std::string input = std::string("CFixedHolder 0 F=") + c.text;
        EXPECT_EQ(readText(input, holder), kStateGood) << c.text;
        EXPECT_EQ(holder.m_fixed.getRaw(), c.raw) << c.text;
    }
    CFixedHolder three;
    three.m_fixed = CFixedPoint20_11::fromRaw(3);
    CFixedHolder back;
    EXPECT_EQ(readBinary(writeBinary(three), back), kStateGood);
    EXPECT_EQ(back.m_fixed.getRaw(), 3);
    EXPECT_NE(writeText(three).find("F=1.464844e-03 "), std::string::npos);
}

TEST_F(Encodings, textReader_toleratesOtherWhiteSpace)
{
    CXYPositionMm position;
    EXPECT_EQ(readText("\n\t CXYPositionMm   12\nX=1.5 Y=\t-2\n", position), kStateGood);
    EXPECT_EQ(position.getObjectId(), 12);
    EXPECT_EQ(position.m_x, 1.5);
    EXPECT_EQ(position.m_y, -2.0);
}

TEST_F(Encodings, callerMayPutValuesBetweenObjects)
{
    std::string bytes;
    CXYPositionMm first(1.0, 2.0);
    CXYPositionMm second(3.0, 4.0);
    {
        CBinaryBufferWriter writer(bytes);
        CObj2ByteStream streamer(writer);
        streamer.writeLong(2);
        streamer.streamComplexType(first).streamComplexType(second);
    }
    CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    CByteStream2Obj streamer(reader);
    std::int32_t marker = 0;
    CXYPositionMm a;
    CXYPositionMm b;
    streamer.readLong(marker);
    streamer.streamComplexType(a).streamComplexType(b);
    EXPECT_EQ(marker, 2);
    EXPECT_EQ(streamer.getState(), kStateGood);
    EXPECT_EQ(b.m_y, 4.0);
    EXPECT_TRUE(streamer.isAtEnd());
}

// A file-object stand-in: every attribute of the wrapped streamer passes here.
class CCountingOuter : public CObj2ByteStream {
public:
    explicit CCountingOuter(BTI::ITypedWriter& writer) : CObj2ByteStream(writer) {}
    void writeSimpleAttribute(ISimpleAttribute& attribute) override
    {
        ++simpleAttributes;
        m_inner->writeSimpleAttribute(attribute);
    }
    void setInner(CObj2ByteStream& inner) { m_inner = &inner; }

    int simpleAttributes{0};

private:
    CObj2ByteStream* m_inner{nullptr};
};

TEST_F(Encodings, sinkForwardsToTheOuterStreamer)
{
    std::string unused;
    std::string bytes;
    CBinaryBufferWriter outerWriter(unused);
    CBinaryBufferWriter innerWriter(bytes);
    CCountingOuter outer(outerWriter);
    CObj2ByteStream inner(innerWriter, outer);
    outer.setInner(inner);
    CXYPositionMm position(1.0, 2.0);
    inner.streamComplexType(position);
    innerWriter.flush();
    EXPECT_EQ(outer.simpleAttributes, 2);
    CXYPositionMm back;
    EXPECT_EQ(readBinary(bytes, back), kStateGood);
    EXPECT_EQ(back.m_y, 2.0);
}

}  // namespace
}  // namespace serialtest
