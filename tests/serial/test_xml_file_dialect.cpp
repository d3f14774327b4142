// The XML file dialect: its written form, reading by name in any order, value forms and errors.
#include "SerialFixtures.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/CSimpleMap.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SERI/ISerContext.h"
#include "BTI/CByteArray.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace serialtest {
namespace {

using namespace SERI;

// Checks the XML file dialect, where objects are children of a top element and the reader looks
// elements up by name instead of following the order of the description. The classes below
// describe their members once for both directions, and the fixture's writeXmlFile and readXmlFile
// do the writing and reading. Round trips cover what the writer produces, and literal inputs cover
// the forms that only the reader accepts. Error cases compare the state and a fragment of the
// trace, which is taken after each case so that its text does not run into the next one. Tests
// that need the alias list or a single collection build CXMLENV2ObjStreamer directly.
class XmlFileDialect : public CSerialTest {};

// One member of every number type, a string and a byte array; all optional,
// so a document may name only some of them.
class CValues : public IComplexType {
public:
    const char* getClassName() const override { return "V"; }
    void describe(ISerContext& context) override
    {
        context.streamSimpleAttribute(CSimpleAttribute("L", m_long, false));
        context.streamSimpleAttribute(CSimpleAttribute("UL", m_ulong, false));
        context.streamSimpleAttribute(CSimpleAttribute("S", m_short, false));
        context.streamSimpleAttribute(CSimpleAttribute("US", m_ushort, false));
        context.streamSimpleAttribute(CSimpleAttribute("F", m_flag, false));
        context.streamSimpleAttribute(CSimpleAttribute("R", m_float, false));
        context.streamSimpleAttribute(CSimpleAttribute("D", m_double, false));
        context.streamSimpleAttribute(CSimpleAttribute("T", m_text, false));
        context.streamSimpleAttribute(CSimpleAttribute("C", m_char, false));
        context.streamSimpleAttribute(CSimpleAttribute("Bytes", m_bytes, false));
    }
    // The ID is not kept, so documents for this class may leave it out or give any number.
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    std::int32_t m_long{0};
    std::uint32_t m_ulong{0};
    std::int16_t m_short{0};
    std::uint16_t m_ushort{0};
    bool m_flag{false};
    float m_float{0.0F};
    double m_double{0.0};
    std::string m_text;
    char m_char{'-'};
    BTI::CByteArray m_bytes;
};

// A position by value and by pointer, a list, and an optional number.
class CParts : public IComplexType {
public:
    CParts() = default;
    // The object owns what m_pointer refers to at its end. A test that puts in a pointer must
    // delete the object itself if reading has reset the member.
    ~CParts() override { delete m_pointer; }
    // A copy would share m_pointer, and both destructors would delete it.
    CParts(const CParts&) = delete;
    CParts& operator=(const CParts&) = delete;

    const char* getClassName() const override { return "P"; }
    void describe(ISerContext& context) override
    {
        context.streamComplexAttribute(CComplexAttribute("ByValue", m_value));
        // The factory is passed for the pointer only, because an object has to be created for it.
        // The position held by value is read in place.
        context.streamComplexAttribute(CComplexAttribute("Pointer", m_pointer, &CTestFactory::instance()));
        context.streamCollection(CSimpleCollection("Longs", m_longs));
        context.streamSimpleAttribute(CSimpleOptionalAttribute<std::int32_t>("Opt", m_optional, 0));
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    CXYPositionMm m_value;
    CXYPositionMm* m_pointer{nullptr};
    std::vector<std::int32_t> m_longs;
    std::int32_t m_optional{0};
};

// Records what its description could ask the sink.
class CProbe : public IComplexType {
public:
    const char* getClassName() const override { return "Probe"; }
    void describe(ISerContext& context) override
    {
        dialect = context.getDialect();
        // Both questions are asked before the attribute is streamed, because reading an element
        // uses it up.
        hasExtra = context.hasElement("Extra");
        hasMissing = context.hasElement("Missing");
        context.streamSimpleAttribute(CSimpleAttribute("Extra", extra, false));
        // The document holds one Extra, which has been read by now, so the answer changes from
        // true to false.
        hasExtraAfterReading = context.hasElement("Extra");
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // The start values are the opposite of what the test under root expects, so a description that
    // did not run would be noticed.
    std::int32_t dialect{-1};
    bool hasExtra{false};
    bool hasMissing{true};
    bool hasExtraAfterReading{true};
    std::int32_t extra{0};
};

// Puts the text below a top element called root. The reader searches for objects among the
// children of the top element, and this name also decides which dialect it reports.
std::string inRoot(const std::string& body)
{
    return "<root>" + body + "</root>";
}

TEST_F(XmlFileDialect, objectForm_insideRoot)
{
    CPairX object;
    object.m_id = 3;
    object.m_version = 1;
    object.m_a = 5;
    object.m_b = "hi";
    // ID and VERSION have no trailing blank here, but a number in an element keeps it. The string
    // stands without quotes. The end tag of X is not indented, although its start tag is.
    EXPECT_EQ(writeXmlFile(object),
              "<root>\r\n  <X ID=\"3\" VERSION=\"1\">\r\n    <A>5 </A>\r\n    <B>hi</B>\r\n</X>\r\n</root>\r\n");
}

TEST_F(XmlFileDialect, itemAndMapForms)
{
    CAllKinds source;
    source.fill();
    const std::string text = writeXmlFile(source);
    // Items are wrapped in e elements that start at the left margin, while the end tag of the
    // collection is indented again. No SIZE is written.
    EXPECT_NE(text.find("    <Longs>\r\n<e>1 </e>\r\n<e>-2 </e>\r\n<e>3 </e>\r\n    </Longs>\r\n"), std::string::npos)
        << text;
    // The first child of a map entry follows on the line of its e tag with its indentation kept.
    // The class name stands in the attribute v, not in TYPE.
    EXPECT_NE(text.find("    <NamedPositions>\r\n<e>      <Key>a</Key>\r\n      <Value v=\"CXYPositionMm\">\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("</Value>\r\n</e>\r\n"), std::string::npos) << text;
    // The byte array keeps its quotes in this dialect, although plain strings lose theirs.
    EXPECT_NE(text.find("    <Bytes>\"AP8QgH8=\"</Bytes>\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    <ByPointer v=\"CXYPositionMm\">\r\n      <X>3.000000e+00 </X>\r\n"), std::string::npos)
        << text;
}

TEST_F(XmlFileDialect, roundTrip_everyAttributeKind)
{
    CAllKinds filled;
    filled.fill();
    CAllKinds empty;
    // The filled object covers every kind of value, and the empty one covers null objects and
    // empty collections.
    for (CAllKinds* source : {&filled, &empty}) {
        CAllKinds target;
        // The target starts with an object so that reading a null has something to clear. The
        // address is kept aside because the member no longer holds it afterwards.
        target.m_byPointer = new CXYPositionMm(9.0, 9.0);
        CXYPositionMm* previous = target.m_byPointer;
        EXPECT_EQ(readXmlFile(writeXmlFile(*source), target), kStateGood);
        expectSameContent(*source, target);
        EXPECT_EQ(target.getObjectId(), source->getObjectId());
        EXPECT_EQ(target.getVersion(), source->getVersion());
        if (source == &empty) {
            // A null object writes nothing; reading clears the member without deleting.
            EXPECT_EQ(target.m_byPointer, nullptr);
            delete previous;
        }
    }
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(XmlFileDialect, stringsThatPlainTextWouldChange_readBackUnchanged)
{
    // Plain element text does not keep these values: leading blanks are skipped, a pair of outer
    // quotes is removed, and references such as &lt; are decoded. The writer has to choose a form
    // for each of them that the reader turns back into the same characters.
    const std::vector<std::string> texts = {" lead",     "12\" hoop",      "a<b",     "\"q\"",     "back\\slash",
                                            "\\\"<\\",   "tab\tin",        "trail  ", "",          "line\r\nbreak",
                                            "x\"y<z\"w", "a < b && c > d", "&lt;",    "&amp;amp;", "\" <&'>",
                                            "</T>",      "&#60;"};
    for (const auto& text : texts) {
        CValues source;
        source.m_text = text;
        CValues target;
        EXPECT_EQ(readXmlFile(writeXmlFile(source), target), kStateGood) << text;
        EXPECT_EQ(target.m_text, text);
    }
    // A single character needs the same care as a string, since these three are markup in XML.
    for (const char character : {'<', '&', '>'}) {
        CValues source;
        source.m_char = character;
        CValues target;
        EXPECT_EQ(readXmlFile(writeXmlFile(source), target), kStateGood) << character;
        EXPECT_EQ(target.m_char, character);
    }
    CValues plain;
    plain.m_text = "PC_CARD\\AppData\\a.xml";
    // Backslashes alone do not call for quotes or doubling, so a path stays readable in the file.
    EXPECT_NE(writeXmlFile(plain).find("<T>PC_CARD\\AppData\\a.xml</T>"), std::string::npos);
}

TEST_F(XmlFileDialect, reader_elementsInAnyOrderAndOtherLetterCase)
{
    // The third input wraps each member in its own e element, and the reader still finds them by
    // name. The last one has a declaration and a comment in front of the top element.
    const char* inputs[] = {
        "<root><X ID=\"3\" VERSION=\"1\"><B>hi</B><A>5</A></X></root>",
        "<root><x id=\"3\" version=\"1\"><b>hi</b><a>5</a></x></root>",
        "<root><X ID=\"3\" VERSION=\"1\"><e><A>5</A></e><e><B>hi</B></e></X></root>",
        "<?xml version=\"1.0\"?>\r\n<!-- saved -->\r\n<root><X ID=\"3\" VERSION=\"1\"><A>5</A><B>hi</B></X></root>",
    };
    for (const char* input : inputs) {
        CPairX pair;
        EXPECT_EQ(readXmlFile(input, pair), kStateGood) << input;
        EXPECT_EQ(pair.m_a, 5) << input;
        EXPECT_EQ(pair.m_b, "hi") << input;
        EXPECT_EQ(pair.m_id, 3) << input;
        EXPECT_EQ(pair.m_version, 1) << input;
    }
}

TEST_F(XmlFileDialect, reader_valueForms)
{
    // A number ends at the first character that does not fit, so "  12abc" gives 12 without an
    // error. Values are cut to the width of the member: 0x8000 becomes -32768 as a short, and -1
    // becomes 65535 or 4294967295 in the unsigned types. Hexadecimal prefixes work in either
    // letter case.
    const struct {
        const char* element;
        std::int32_t expectedLong;
        std::int16_t expectedShort;
        std::uint16_t expectedUShort;
        std::uint32_t expectedULong;
    } cases[] = {
        {"<L>0x1F</L><S>-5</S><US>0x10</US><UL>4294967295</UL>", 31, -5, 16, 4294967295U},
        {"<L>-7 </L><S>0x8000</S><US>65535</US><UL>0XfF</UL>", -7, -32768, 65535, 255},
        {"<L>  12abc</L><S>+3</S><US>-1</US><UL>-1</UL>", 12, 3, 65535, 4294967295U},
    };
    for (const auto& c : cases) {
        CValues values;
        EXPECT_EQ(readXmlFile(inRoot(std::string("<V>") + c.element + "</V>"), values), kStateGood) << c.element;
        EXPECT_EQ(values.m_long, c.expectedLong) << c.element;
        EXPECT_EQ(values.m_short, c.expectedShort) << c.element;
        EXPECT_EQ(values.m_ushort, c.expectedUShort) << c.element;
        EXPECT_EQ(values.m_ulong, c.expectedULong) << c.element;
    }
    CValues values;
    // For a bool any number other than zero is true, and a character member takes the first
    // character of the text.
    EXPECT_EQ(readXmlFile(inRoot("<V><F>2</F><R>1.5e+00 </R><D>-2.5</D><C>xy</C></V>"), values), kStateGood);
    EXPECT_TRUE(values.m_flag);
    EXPECT_EQ(values.m_float, 1.5F);
    EXPECT_EQ(values.m_double, -2.5);
    EXPECT_EQ(values.m_char, 'x');
}

TEST_F(XmlFileDialect, reader_boolWordsOrNumbers)
{
    // Words are compared as a whole and in any letter case, with blanks allowed behind them. An
    // empty element is an error here, whereas it is a valid empty string for a text member.
    const struct {
        const char* text;
        std::int32_t state;
        bool expected;
    } cases[] = {
        {"true", kStateGood, true},
        {"FALSE", kStateGood, false},
        {"True ", kStateGood, true},
        {"0", kStateGood, false},
        {"1 ", kStateGood, true},
        {"yes", kStateFormatError, false},
        {"truth", kStateFormatError, false},
        {"", kStateFormatError, false},
    };
    for (const auto& c : cases) {
        CValues values;
        const std::string input = inRoot(std::string("<V><F>") + c.text + "</F></V>");
        EXPECT_EQ(readXmlFile(input, values), c.state) << input;
        EXPECT_EQ(values.m_flag, c.expected) << input;
        // The trace is taken for the good cases too, so that each check sees the text of its own
        // case only.
        const std::string trace = takeTrace();
        if (c.state != kStateGood) {
            EXPECT_NE(trace.find("no valid bool in element F"), std::string::npos) << input << "\n" << trace;
        }
    }
}

TEST_F(XmlFileDialect, reader_stringForms)
{
    // Quotes are removed only if they are both the first and the last character. The fourth case
    // therefore loses its outer pair and keeps the inner ones, and x"y" stays as it is. Blanks in
    // front of plain text are dropped, those behind it are kept.
    const struct {
        const char* element;
        const char* expected;
    } cases[] = {
        {"\"a\\\"b\\\\c\"", "a\"b\\c"},  // as the XML encoding writes it
        {"plain text  ", "plain text  "},
        {"   lead", "lead"},
        {"\"quoted\" and \"more\"", "quoted\" and \"more"},
        {"x\"y\"", "x\"y\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        CValues values;
        // With this start value the empty element shows that it sets an empty string and does not
        // leave the member alone.
        values.m_text = "unchanged";
        const std::string input = inRoot(std::string("<V><T>") + c.element + "</T></V>");
        EXPECT_EQ(readXmlFile(input, values), kStateGood) << input;
        EXPECT_EQ(values.m_text, c.expected) << input;
    }
}

TEST_F(XmlFileDialect, reader_collectionTextWithoutItems)
{
    // Without SIZE the numbers are read up to the end of the text. With SIZE, that count decides:
    // 0, a negative count or one that is no number gives an empty list and no error. A count above
    // the numbers present is an error, and the old list {9} stays.
    const struct {
        const char* element;
        std::int32_t state;
        std::vector<std::int32_t> expected;
    } cases[] = {
        {"<Longs>1 2\r\n 3 </Longs>", kStateGood, {1, 2, 3}},
        {"<Longs SIZE=\"3\">1 2 3</Longs>", kStateGood, {1, 2, 3}},
        {"<Longs SIZE=\"0\">1 2 3</Longs>", kStateGood, {}},
        {"<Longs SIZE=\"x\">1 2 3</Longs>", kStateGood, {}},
        {"<Longs SIZE=\"-2\">1 2 3</Longs>", kStateGood, {}},
        {"<Longs SIZE=\"4\">1 2 3</Longs>", kStateFormatError, {9}},
        {"<Longs SIZE=\"2000000000\">1</Longs>", kStateFormatError, {9}},
        {"<Longs><e>4</e><e>5</e></Longs>", kStateGood, {4, 5}},
    };
    for (const auto& c : cases) {
        CParts parts;
        parts.m_longs = {9};
        // ByValue is mandatory, so it has to be present for the reader to get as far as the list.
        const std::string input = inRoot(std::string("<P><ByValue><X>0</X><Y>0</Y></ByValue>") + c.element + "</P>");
        EXPECT_EQ(readXmlFile(input, parts), c.state) << input;
        EXPECT_EQ(parts.m_longs, c.expected) << input;
        const std::string trace = takeTrace();
        if (c.state != kStateGood) {
            EXPECT_NE(trace.find("CXMLENV2ObjStreamer: could not parse simple collection"), std::string::npos) << trace;
        }
    }
}

TEST_F(XmlFileDialect, manyMapEntriesAndItems_readBackInOrder)
{
    CAllKinds source;
    for (std::uint16_t i = 0; i < 3000; ++i) {
        // i is promoted to int before the minus, so 5 gives the coordinate -5 and does not wrap
        // round as an unsigned 16-bit value would.
        source.m_namedPositions["k" + std::to_string(i)] = std::make_unique<CXYPositionMm>(i, -i);
        source.m_ushorts.push_back(i);
        source.m_positions.push_back(std::make_unique<CXYPositionMm>(i, 1.0));
    }
    CAllKinds target;
    EXPECT_EQ(readXmlFile(writeXmlFile(source), target), kStateGood);
    expectSameContent(source, target);
}

TEST_F(XmlFileDialect, reader_mapEntriesWithoutItemElements)
{
    // Key and Value in a row, as the XML encoding writes them: four children
    // of two names are two entries.
    const std::string text = inRoot("<Curve><Key>1</Key><Value>2</Value><Key>3</Key><Value>4</Value></Curve>");
    CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    CXMLENV2ObjStreamer streamer(reader);
    std::map<float, float> map;
    CSimpleMap collection("Curve", map);
    // Curve is itself a child of the top element, so the collection can be read without an object
    // around it.
    streamer.streamCollection(collection);
    EXPECT_EQ(streamer.getState(), kStateGood);
    const std::map<float, float> expected = {{1.0F, 2.0F}, {3.0F, 4.0F}};
    EXPECT_EQ(map, expected);
}

TEST_F(XmlFileDialect, reader_missingElements)
{
    struct Case {
        const char* body;
        std::int32_t state;
        const char* trace;
    };
    // An empty Longs element counts as present, while a list without an element is an error.
    // Pointer and Opt are absent in every case: the last one shows that this is accepted.
    const Case cases[] = {
        {"<Longs/>", kStateFormatError, "CXMLENV2ObjStreamer failed to parse CComplexAttribute: ByValue"},
        {"<ByValue><X>1.5</X><Y>0</Y></ByValue>", kStateFormatError,
         "CXMLENV2ObjStreamer failed to parse ICollectionAttribute: Longs"},
        {"<ByValue v=\"NULL\"/><Longs/>", kStateFormatError, "NULL for the object held by value in ByValue"},
        {"<ByValue><X>1.5</X><Y>0</Y></ByValue><Longs/>", kStateGood, ""},
    };
    for (const auto& c : cases) {
        CParts parts;
        auto* previous = new CXYPositionMm(1.0, 1.0);
        parts.m_pointer = previous;
        parts.m_optional = 5;
        const std::string input = inRoot(std::string("<P>") + c.body + "</P>");
        EXPECT_EQ(readXmlFile(input, parts), c.state) << input;
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(c.trace), std::string::npos) << input << "\n" << trace;
        // After a good read the pointer has been reset without deleting, so the test frees the old
        // object.
        if (c.state == kStateGood) {
            EXPECT_EQ(parts.m_value.m_x, 1.5);  // read in place, no class named
            EXPECT_EQ(parts.m_pointer, nullptr);
            EXPECT_EQ(parts.m_optional, 5);
            // Needed because the destructor of parts now sees a null pointer and frees nothing.
            delete previous;
        } else if (parts.m_pointer == nullptr) {
            // An error can come before or after the pointer is reset. If it is still set, the
            // destructor of parts deletes the object, and deleting it here as well would free it
            // twice.
            delete previous;
        }
    }
    CPairX pair;
    // The missing ID is not what fails: this dialect accepts an object without one, and the error
    // reported is the missing A.
    EXPECT_EQ(readXmlFile(inRoot("<X><B>b</B></X>"), pair), kStateFormatError);
    EXPECT_NE(takeTrace().find("CXMLENV2ObjStreamer failed to parse ISimpleAttribute: A"), std::string::npos);
}

TEST_F(XmlFileDialect, reader_objectsAreChildrenOfTheTopElement)
{
    CPairX pair;
    // X is the top element here, and the search covers only its children A and B, so no object is
    // found and m_a stays 0.
    EXPECT_EQ(readXmlFile("<X ID=\"3\"><A>5</A><B>x</B></X>", pair), kStateFormatError);
    EXPECT_EQ(pair.m_a, 0);
    EXPECT_NE(takeTrace().find("CXMLENV2ObjStreamer failed to parse IComplexType: X"), std::string::npos);
}

TEST_F(XmlFileDialect, descriptionsCanAskForTheDialectAndForElements)
{
    CProbe underRoot;
    // The name of the top element decides the answer: root gives kDialectFileRoot, and doc in the
    // second document gives kDialectDefault.
    EXPECT_EQ(readXmlFile(inRoot("<Probe><Extra>4</Extra></Probe>"), underRoot), kStateGood);
    EXPECT_EQ(underRoot.dialect, kDialectFileRoot);
    EXPECT_TRUE(underRoot.hasExtra);
    EXPECT_FALSE(underRoot.hasMissing);
    EXPECT_FALSE(underRoot.hasExtraAfterReading);
    EXPECT_EQ(underRoot.extra, 4);

    CProbe elsewhere;
    // The probe has no children, which is good because its only attribute is optional.
    EXPECT_EQ(readXmlFile("<doc><Probe/></doc>", elsewhere), kStateGood);
    EXPECT_EQ(elsewhere.dialect, kDialectDefault);
    EXPECT_FALSE(elsewhere.hasExtra);

    CProbe written;
    // Writing runs the same description, so the probe records the writer's dialect; the text
    // itself is not needed.
    writeXmlFile(written);
    EXPECT_EQ(written.dialect, kDialectFileWriter);
}

TEST_F(XmlFileDialect, reader_aliasOfASimpleAttribute)
{
    // The empty ALIAS of B adds no entry, so the list holds only the alias of A.
    const std::string text = inRoot("<X><A alias=\"$count\">5</A><B ALIAS=\"\">b</B></X>");
    CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    CXMLENV2ObjStreamer streamer(reader);
    CPairX pair;
    streamer.streamComplexType(pair);
    EXPECT_EQ(streamer.getState(), kStateGood);
    ASSERT_EQ(streamer.getAliasList().size(), 1U);
    EXPECT_EQ(streamer.getAliasList().front()->getAlias(), "$count");
    EXPECT_STREQ(streamer.getAliasList().front()->getName(), "A");
}

TEST_F(XmlFileDialect, reader_badInputIsAFormatError_neverAnAssertion)
{
    // The inputs fail at two levels: a single value that cannot be converted, or a document that
    // is not well formed as a whole.
    const struct {
        const char* input;
        const char* trace;
    } cases[] = {
        {"<root><V><L>abc</L></V></root>", "no valid 32-bit number in element L: \"abc\""},
        {"<root><V><S></S></V></root>", "no valid 16-bit number"},
        {"<root><V><F>yes</F></V></root>", "no valid bool"},
        {"<root><V><D>.</D></V></root>", "no valid double"},
        {"<root><V><Bytes>\"AAA\xC3\"</Bytes></V></root>", "no valid Base64 byte array"},
        {"<root><V><Bytes>AAA</Bytes></V></root>", "no valid Base64 byte array"},
        {"<root><V><L>1</L></root>", "bad format error detected during xml parsing"},
        {"<root><V/></root><root/>", "CXMLENVParser:: More than one Top-Element"},
        {"", "bad format error detected during xml parsing"},
    };
    for (const auto& c : cases) {
        CValues values;
        values.m_long = 77;
        EXPECT_EQ(readXmlFile(c.input, values), kStateFormatError) << c.input;
        // In the case with the unclosed V, the valid 1 in L is not stored either. The document is
        // parsed completely before values go to members.
        EXPECT_EQ(values.m_long, 77) << c.input;
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(c.trace), std::string::npos) << c.input << "\n" << trace;
    }
    CPositionHolder holder;
    // The name in v must be one the factory can create, even if the element has no content.
    EXPECT_EQ(readXmlFile(inRoot("<CHolder><Value v=\"CUnknown\"/></CHolder>"), holder), kStateFormatError);
    EXPECT_NE(takeTrace().find("CXMLENV2ObjStreamer failed create CComplexAttribute: Value"), std::string::npos);
}

TEST_F(XmlFileDialect, byteArrayOfMoreThan65534Bytes_isAFormatError)
{
    CValues big;
    big.m_bytes.resize(65535);
    CValues target;
    // One byte above the limit can still be written; the error appears only on reading.
    EXPECT_EQ(readXmlFile(writeXmlFile(big), target), kStateFormatError);
    CValues limit;
    limit.m_bytes.resize(65534);
    // The target of the failed read is used again, so an error must not leave anything in it that
    // hinders a later document.
    EXPECT_EQ(readXmlFile(writeXmlFile(limit), target), kStateGood);
    EXPECT_EQ(target.m_bytes.getSize(), 65534U);
}

TEST_F(XmlFileDialect, reader_nestingDeeperThanTheLimit_isAFormatError)
{
    std::string text = "<root><CNode>";
    for (int i = 0; i < 300; ++i) {
        text += "<Next v=\"CNode\">";
    }
    // All elements are closed here, because an open one would already be refused as malformed
    // while parsing. Only then does the expected trace show the depth limit as the cause.
    for (int i = 0; i < 300; ++i) {
        text += "</Next>";
    }
    text += "</CNode></root>";
    CNode node;
    EXPECT_EQ(readXmlFile(text, node), kStateFormatError);
    EXPECT_NE(takeTrace().find("nested deeper than 100 levels"), std::string::npos);
}

}  // namespace
}  // namespace serialtest
