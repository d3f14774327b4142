// The XML encoding: exact written forms, tolerant reading, and format errors that never reach the assertion function.
#include "SerialFixtures.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXML2ObjStreamer.h"
#include "SERI/ISerContext.h"
#include "BTI/CByteArray.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace serialtest {
namespace {

using namespace SERI;

// Checks the XML encoding in both directions through the fixture's writeXml and readXml. An
// object's describe method hands its attributes to the context, and the same calls serve for
// writing and for reading. The reader goes through the text in step with these calls, so mandatory
// elements must come in the described order. Errors come back as a state, with the reason in the
// trace text that takeTrace returns, and the tests compare both. Where the alias list is needed or
// single attributes are streamed, the streamer is built directly over a text reader.
class XmlEncoding : public CSerialTest {};

// A position held by value, a list of numbers and a byte array.
class CMixed : public IComplexType {
public:
    const char* getClassName() const override { return "M"; }
    // The order of these calls is the order of the elements in the text. The bad inputs for this
    // class further down rely on ByValue, Longs, Bytes.
    void describe(ISerContext& context) override
    {
        context.streamComplexAttribute(CComplexAttribute("ByValue", m_position));
        context.streamCollection(CSimpleCollection("Longs", m_longs));
        context.streamSimpleAttribute(CSimpleAttribute("Bytes", m_bytes));
    }
    // The ID is not kept: writing yields 0, and an ID that was read is dropped.
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    CXYPositionMm m_position;
    std::vector<std::int32_t> m_longs;
    BTI::CByteArray m_bytes;
};

// One mandatory "Speed" and an optional "Mode".
class CSpeed : public IComplexType {
public:
    const char* getClassName() const override { return "CSpeed"; }
    void describe(ISerContext& context) override
    {
        context.streamSimpleAttribute(CSimpleAttribute("Speed", m_speed));
        // The last argument is the default: a Mode of 0 is left out on writing, and a missing Mode
        // is no error on reading.
        context.streamSimpleAttribute(CSimpleOptionalAttribute<std::int32_t>("Mode", m_mode, 0));
    }
    std::uint16_t getObjectId() const override { return m_id; }
    void setObjectId(std::uint16_t objectId) override { m_id = objectId; }

    std::uint16_t m_id{0};
    std::int32_t m_speed{0};
    std::int32_t m_mode{0};
};

TEST_F(XmlEncoding, objectForm_idAndVersionWithTheirBlanks)
{
    CPairX object;
    object.m_id = 3;
    object.m_version = 1;
    object.m_a = 5;
    object.m_b = "hi";
    // Numbers keep their trailing blank even inside the quotes of ID and VERSION, and two blanks
    // separate these attributes. The string value has quotes and no blank.
    EXPECT_EQ(writeXml(object), "<X ID=\"3 \"  VERSION=\"1 \">\r\n  <A>5 </A>\r\n  <B>\"hi\"</B>\r\n</X>\r\n");
}

TEST_F(XmlEncoding, nullComplexAttribute_emptyElementWithTheNextOnTheSameLine)
{
    CPositionHolder holder;
    holder.m_after = 9;
    EXPECT_EQ(writeXml(holder),
              "<CHolder ID=\"0 \"  VERSION=\"0 \">\r\n"
              "  <Value TYPE=\"NULL\"/>  <After>9 </After>\r\n"
              "</CHolder>\r\n");
    CPositionHolder target;
    auto* previous = new CXYPositionMm(1.0, 1.0);
    target.m_position = previous;
    // Reading NULL only resets the pointer, so the old object still belongs to the test, which
    // deletes it at the end.
    EXPECT_EQ(readXml(writeXml(holder), target), kStateGood);
    EXPECT_EQ(target.m_position, nullptr);  // cleared, not deleted
    EXPECT_EQ(target.m_after, 9);
    delete previous;
}

TEST_F(XmlEncoding, complexAttributeAndCollectionForms)
{
    CMixed mixed;
    mixed.m_position = CXYPositionMm(1.5, 2.0);
    mixed.m_longs = {1, 2, 3};
    const std::string text = writeXml(mixed);
    EXPECT_NE(text.find("  <ByValue TYPE=\"CXYPositionMm\">\r\n    <X>1.500000e+00 </X>\r\n    <Y>2.000000e+00 "
                        "</Y>\r\n  </ByValue>\r\n"),
              std::string::npos)
        << text;
    // The items share one line, indented one step deeper than the collection, and SIZE gives their
    // count in advance.
    EXPECT_NE(text.find("  <Longs SIZE=\"3 \">\r\n    1 2 3 \r\n  </Longs>\r\n"), std::string::npos) << text;
    // An empty byte array is still written, as a pair of quotes, since Bytes is not an optional
    // attribute.
    EXPECT_NE(text.find("  <Bytes>\"\"</Bytes>\r\n"), std::string::npos) << text;
}

TEST_F(XmlEncoding, roundTrip_everyAttributeKind)
{
    CAllKinds source;
    source.fill();
    CAllKinds target;
    EXPECT_EQ(readXml(writeXml(source), target), kStateGood);
    expectSameContent(source, target);
    // ID and VERSION are attributes of the object's start tag, so they are checked apart from the
    // content.
    EXPECT_EQ(target.getObjectId(), 42);
    EXPECT_EQ(target.getVersion(), 3);
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(XmlEncoding, optionalAttributeAtItsDefault_leftOutAndMemberUnchangedOnRead)
{
    CAllKinds source;
    // This source is not filled, so its optional attributes are at their defaults and their
    // elements must not appear in the text.
    const std::string text = writeXml(source);
    EXPECT_EQ(text.find("OptFlag"), std::string::npos) << text;
    EXPECT_EQ(text.find("OptText"), std::string::npos) << text;
    CAllKinds target;
    // The values differ from the defaults on purpose: a missing element leaves the member as it
    // was and does not set it to the default.
    target.m_optLong = 99;
    target.m_optText = "kept";
    EXPECT_EQ(readXml(text, target), kStateGood);
    EXPECT_EQ(target.m_optLong, 99);
    EXPECT_EQ(target.m_optText, "kept");
}

TEST_F(XmlEncoding, reader_namesInOtherLetterCase)
{
    // The third input opens with SPEED and closes with Speed, so start and end tags are also
    // matched to each other without regard to letter case.
    const char* inputs[] = {
        "<CSpeed ID=\"1 \"><Speed>1500 </Speed></CSpeed>",
        "<CSpeed id=\"1 \"><speed>1500 </speed></CSpeed>",
        "<cspeed Id=\"1 \">\r\n<SPEED>1500 </Speed>\r\n</CSPEED>",
    };
    for (const char* input : inputs) {
        CSpeed speed;
        EXPECT_EQ(readXml(input, speed), kStateGood) << input;
        EXPECT_EQ(speed.m_speed, 1500) << input;
        EXPECT_EQ(speed.m_id, 1) << input;
    }
}

TEST_F(XmlEncoding, reader_commentsInFrontOfStartTags)
{
    CSpeed speed;
    // Comments are accepted in front of the top element as well as in front of a nested one. A
    // single hyphen inside is allowed; two hyphens must be followed by the closing bracket, which
    // the next input breaks.
    EXPECT_EQ(readXml("<!-- a -->\r\n<!-- b --><CSpeed ID=\"1 \"> <!-- c - d --><Speed>7 </Speed></CSpeed>", speed),
              kStateGood);
    EXPECT_EQ(speed.m_speed, 7);

    CSpeed broken;
    EXPECT_EQ(readXml("<!-- a -- b --><CSpeed ID=\"1 \"><Speed>7 </Speed></CSpeed>", broken), kStateFormatError);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("-- not followed by >"), std::string::npos) << trace;
    EXPECT_NE(trace.find("not a valid xml comment!!"), std::string::npos) << trace;
}

TEST_F(XmlEncoding, reader_unknownElementAttribute_isReportedAndTheValueRead)
{
    CSpeed speed;
    // An unknown attribute costs only a trace entry: the state stays good and 5 is read. The entry
    // shows the name in capitals and the value as it was given.
    EXPECT_EQ(readXml("<CSpeed ID=\"1 \"><Speed unit=\"mm\" ALIAS2=\"x\">5 </Speed></CSpeed>", speed), kStateGood);
    EXPECT_EQ(speed.m_speed, 5);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("Unknown XML-Attribute: UNIT::mm found for ISimpleAttribute: Speed"), std::string::npos)
        << trace;
}

TEST_F(XmlEncoding, reader_aliasGoesToTheAliasListBoundToTheMember)
{
    // Element attribute values decode entity and character references.
    const struct {
        const char* text;
        const char* alias;
    } cases[] = {{"<CSpeed ID=\"1 \"><Speed alias=\"$fast\">5 </Speed></CSpeed>", "$fast"},
                 {"<CSpeed ID=\"&#49; \"><Speed alias=\"a&lt;b&amp;&quot;\">5 </Speed></CSpeed>", "a<b&\""}};
    for (const auto& c : cases) {
        const std::string text = c.text;
        CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        // The streamer is created here and not through readXml because the test needs its alias
        // list after reading.
        CXML2ObjStreamer streamer(reader);
        CSpeed speed;
        streamer.streamComplexType(speed);
        EXPECT_EQ(streamer.getState(), kStateGood) << text;
        EXPECT_EQ(speed.m_id, 1) << text;
        ASSERT_EQ(streamer.getAliasList().size(), 1U) << text;
        const auto& alias = streamer.getAliasList().front();
        EXPECT_EQ(alias->getAlias(), c.alias);
        // The list entry carries the attribute's name from the description, which connects the
        // alias to the member.
        EXPECT_STREQ(alias->getName(), "Speed");
    }
    EXPECT_EQ(takeTrace(), "");

    CSpeed bad;
    // An unknown entity is an error even in the ID attribute and is not passed on as plain text.
    EXPECT_EQ(readXml("<CSpeed ID=\"&one;\"><Speed>5 </Speed></CSpeed>", bad), kStateFormatError);
    EXPECT_NE(takeTrace().find("unknown or malformed entity \"&one;\""), std::string::npos);
}

TEST_F(XmlEncoding, reader_missingOptionalElement)
{
    struct Case {
        const char* input;
        std::int32_t state;
        std::int32_t second;
    };
    // Another element follows: the optional one is skipped. Nothing follows:
    // the input ended, a read error.
    const Case cases[] = {{"<A>1 </A><C>2 </C>", kStateGood, 2}, {"<A>1 </A>  \r\n", kStateReadWriteError, 0}};
    for (const auto& c : cases) {
        const std::string text = c.input;
        CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        CXML2ObjStreamer streamer(reader);
        std::int32_t a = 0;
        // The 7 is neither the default 0 nor a number from the input, so it shows that the missing
        // element did not touch the member.
        std::int32_t b = 7;
        std::int32_t second = 0;
        CSimpleAttribute first("A", a);
        CSimpleOptionalAttribute<std::int32_t> optional("B", b, 0);
        CSimpleAttribute last("C", second, false);
        // In the first case the second call meets the tag C while looking for B. It must leave
        // that tag unread, or the third call could not set second to 2.
        streamer.streamSimpleAttribute(first).streamSimpleAttribute(optional).streamSimpleAttribute(last);
        EXPECT_EQ(streamer.getState(), c.state) << c.input;
        EXPECT_EQ(a, 1) << c.input;
        EXPECT_EQ(b, 7) << c.input;
        EXPECT_EQ(second, c.second) << c.input;
    }
}

TEST_F(XmlEncoding, reader_badInputIsAFormatOrReadError_neverAnAssertion)
{
    struct Case {
        const char* input;
        std::int32_t state;
        const char* trace;
    };
    // Each case names the state and a fragment of the trace. Input that stops where a tag is
    // expected is kStateReadWriteError, while input that stops inside a quoted string is a format
    // error, because the string itself is malformed.
    const Case pairCases[] = {
        {"<X ID=\"0 \" VERSION><A>1 </A></X>", kStateFormatError, "without \"=\""},
        {"<X ID=\"0 \" ID=\"1 \"><A>1 </A></X>", kStateFormatError, "given twice"},
        {"<X ID=0><A>1 </A></X>", kStateFormatError, "without quotes"},
        {"<X><A>1 </A></X>", kStateFormatError, "no valid ID"},
        {"<X ID=\"x\"><A>1 </A></X>", kStateFormatError, "no valid ID"},
        {"<X ID=\"0 \"><A>abc</A><B>\"x\"</B></X>", kStateFormatError, "no valid 32-bit number"},
        {"<X ID=\"0 \"><A>1 </B>", kStateFormatError, "end tag B in place of A"},
        {"<X ID=\"0 \"><B>\"x\"</B></X>", kStateFormatError, "CXML2ObjStreamer failed to parse tag: A"},
        {"<X ID=\"0 \"><A>1 </A><B>\"x\"</B><Extra/></X>", kStateFormatError, "in place of the end tag of X"},
        {"<Y ID=\"0 \"></Y>", kStateFormatError, "CXML2ObjStreamer failed to parse tag: X"},
        {"<X ID=\"0 \"><A>1 </A>", kStateReadWriteError, "input ended"},
        {"<X ID=\"0 \"><A>1 </A><B>\"x", kStateFormatError, "no valid quoted string"},
        {"", kStateReadWriteError, "input ended"},
    };
    for (const auto& c : pairCases) {
        CPairX pair;
        EXPECT_EQ(readXml(c.input, pair), c.state) << c.input;
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(c.trace), std::string::npos) << c.input << "\n" << trace;
    }
    // The member is a pointer, so the reader needs TYPE to get an object for it. A missing TYPE
    // and a name that yields no fitting object are both format errors.
    const Case holderCases[] = {
        {"<CHolder ID=\"0 \"><Value TYPE=\"CUnknown\"></Value></CHolder>", kStateFormatError,
         "no object of class CUnknown"},
        {"<CHolder ID=\"0 \"><Value><X>1 </X></Value></CHolder>", kStateFormatError, "no TYPE"},
        {"<CHolder ID=\"0 \"><Value TYPE=\"COtherThing\"><Value>1 </Value></Value></CHolder>", kStateFormatError,
         "no object of class COtherThing"},
    };
    for (const auto& c : holderCases) {
        CPositionHolder holder;
        EXPECT_EQ(readXml(c.input, holder), c.state) << c.input;
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(c.trace), std::string::npos) << c.input << "\n" << trace;
    }
    // A valid start with ByValue takes the reader as far as the collection, so that the following
    // cases fail there or in Bytes and not earlier.
    const std::string top = "<M ID=\"0 \"><ByValue TYPE=\"CXYPositionMm\"><X>1 </X><Y>2 </Y></ByValue>";
    const Case mixedCases[] = {
        {"<M ID=\"0 \"><ByValue TYPE=\"NULL\"/></M>", kStateFormatError, "NULL for the object held by value"},
        {"<Longs>1 2 </Longs>", kStateFormatError, "no SIZE in collection Longs"},
        {"<Longs SIZE=\"-1 \">1 2 </Longs>", kStateFormatError, "SIZE \"-1 \""},
        {"<Longs SIZE=\"2000000000 \">1 2 </Longs>", kStateFormatError, "no valid 32-bit number"},
        {"<Longs SIZE=\"1 \">1 </Longs><Bytes>\"AAA\xC3\"</Bytes>", kStateFormatError, "Base64"},
        {"<Longs SIZE=\"1 \">1 </Longs><Bytes>\"AAA\"</Bytes>", kStateFormatError, "Base64"},
    };
    for (const auto& c : mixedCases) {
        CMixed mixed;
        // The second character tells complete documents from fragments: "<M" is used as it is, and
        // a fragment such as "<Longs" is put between the common start and the end tag of M.
        const std::string input = c.input[1] == 'M' ? std::string(c.input) : top + c.input + "</M>";
        EXPECT_EQ(readXml(input, mixed), c.state) << input;
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(c.trace), std::string::npos) << input << "\n" << trace;
    }
}

TEST_F(XmlEncoding, reader_afterAFormatError_laterAttributesKeepTheirValues)
{
    CPairX pair;
    pair.m_b = "old";
    // The element B is well formed, but the error in A has already stopped the reader, so the
    // later call leaves "old" in place.
    EXPECT_EQ(readXml("<X ID=\"0 \"><A>x</A><B>\"new\"</B></X>", pair), kStateFormatError);
    EXPECT_EQ(pair.m_b, "old");
}

TEST_F(XmlEncoding, reader_nestingDeeperThanTheLimit_isAFormatError)
{
    std::string text = "<CNode ID=\"0 \">";
    for (int i = 0; i < 300; ++i) {
        // The 300 elements are never closed. The expected format error therefore shows that the
        // depth limit is met on the way down, before the reader gets to the end of the input,
        // which would be a read error.
        text += "<Next TYPE=\"CNode\">";
    }
    CNode node;
    EXPECT_EQ(readXml(text, node), kStateFormatError);
    EXPECT_NE(takeTrace().find("nested deeper than 100 levels"), std::string::npos);
}

}  // namespace
}  // namespace serialtest
