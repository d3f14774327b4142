// Malformed input: format errors (state 3) and read errors (state 2), never the assertion function.
#include "SerialFixtures.h"

#include "BTI/CForwardingTypedWriter.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CObj2StringStreamer.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CObj2XMLStreamer.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/ISerContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace serialtest {
namespace {

using namespace SERI;

// Feeds damaged text and binary documents to the input streamers and failing writers to the output
// streamers, then checks the resulting state, members and trace. Valid documents come from a
// filled CMixed; a test swaps one piece of the bytes or cuts them short and reads the result into
// a fresh object. CNode chains test how deep an input may nest. For output, CFailingWriter sits
// between a streamer and its buffer and counts what still arrives after it has turned bad.
class FormatErrors : public CSerialTest {};

// Values of most kinds, with members the tests can watch after an error.
class CMixed : public IComplexType {
public:
    CMixed() = default;
    // The object owns m_pointer, whether fill() or a reader created it. Copying is disabled below
    // because two copies would delete the same position.
    ~CMixed() override { delete m_pointer; }
    CMixed(const CMixed&) = delete;
    CMixed& operator=(const CMixed&) = delete;

    const char* getClassName() const override { return "CMixed"; }
    // The order of these calls is the order of the document, for writing and reading alike. "P"
    // and "E" carry a factory because reading them creates objects; "V" is held by value and has
    // none, so NULL is an error there. "Last" closes the list, so it is set only if everything
    // before it was read.
    void describe(ISerContext& context) override
    {
        IComplexTypeFactory* factory = &CTestFactory::instance();
        context.streamSimpleAttribute(CSimpleAttribute("N", m_number));
        context.streamSimpleAttribute(CSimpleAttribute("S", m_text));
        context.streamSimpleAttribute(CSimpleAttribute("B", m_bytes));
        context.streamComplexAttribute(CComplexAttribute("V", m_value));
        context.streamComplexAttribute(CComplexAttribute("P", m_pointer, factory));
        context.streamCollection(CSimpleCollection("L", m_longs));
        context.streamCollection(CComplexCollection("E", m_elements, factory));
        context.streamSimpleAttribute(CSimpleAttribute("Last", m_last));
    }
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Needs a fresh object, with m_pointer still null and m_elements empty. The tests search for
    // pieces of the resulting document, so a change to a value here has to be carried into their
    // search strings.
    void fill()
    {
        m_objectId = 1;
        m_number = 5;
        m_text = "s";
        // The two bytes 00 01 become "AAE=" in Base64, the string that the text cases replace.
        const std::uint8_t bytes[] = {0, 1};
        m_bytes.assign(bytes, 2);
        // The three positions start with 1.0, 3.0 and 5.0, so in the binary form the double after
        // a class name tells which of them it is.
        m_value = CXYPositionMm(1.0, 2.0);
        m_pointer = new CXYPositionMm(3.0, 4.0);
        m_longs = {1, 2};
        m_elements.push_back(std::make_unique<CXYPositionMm>(5.0, 6.0));
        m_last = 77;
    }

    std::uint16_t m_objectId{0};
    std::int32_t m_number{0};
    std::string m_text;
    BTI::CByteArray m_bytes;
    CXYPositionMm m_value;
    CXYPositionMm* m_pointer{nullptr};
    std::vector<std::int32_t> m_longs;
    std::vector<std::unique_ptr<CXYPositionMm>> m_elements;
    std::int32_t m_last{-1};
};

std::string validText()
{
    CMixed source;
    source.fill();
    return writeText(source);
}

// Replaces the first match only. If the piece is not found, the expectation fails and the text
// comes back unchanged, so a case whose search string has gone stale is reported instead of
// quietly testing valid input.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t pos = text.find(from);
    EXPECT_NE(pos, std::string::npos) << from;
    if (pos != std::string::npos) {
        text.replace(pos, from.size(), to);
    }
    return text;
}

// The baseline for the cases below: their errors say something about the damage only if the
// undamaged document reads well to its last member.
TEST_F(FormatErrors, validTextReads)
{
    CMixed target;
    EXPECT_EQ(readText(validText(), target), kStateGood) << validText();
    EXPECT_EQ(target.m_last, 77);
    ASSERT_EQ(target.m_elements.size(), 1U);
    EXPECT_EQ(target.m_elements[0]->m_y, 6.0);
}

TEST_F(FormatErrors, text_malformedInput)
{
    const std::string valid = validText();
    // Input that is present but wrong gives a format error; input that ends where a new item
    // should begin gives a read error. An end inside an open string counts as a format error:
    // cutting 4 characters after the start of S="s leaves the quote unclosed. With "L 5 =" the
    // third number would have to come from what follows the two real ones.
    const struct {
        const char* name;
        std::string input;
        std::int32_t state;
    } cases[] = {
        {"unparsable value", replaced(valid, "N=5 ", "N=abc "), kStateFormatError},
        {"missing =", replaced(valid, "N=5 ", "N 5 "), kStateFormatError},
        {"other attribute name", replaced(valid, "N=5 ", "M=5 "), kStateFormatError},
        {"longer attribute name", replaced(valid, "N=5 ", "NN=5 "), kStateFormatError},
        {"other class name", replaced(valid, "CMixed 1", "CMixes 1"), kStateFormatError},
        {"longer class name", replaced(valid, "CMixed 1", "CMixedX 1"), kStateFormatError},
        {"shorter class name", replaced(valid, "CMixed 1", "CMix 1"), kStateFormatError},
        {"unknown class", replaced(valid, "P=CXYPositionMm", "P=CUnknown"), kStateFormatError},
        {"NULL for an object held by value", replaced(valid, "V=CXYPositionMm", "V=NULL"), kStateFormatError},
        {"Base64 character with top bit", replaced(valid, "B=\"AAE=\"", "B=\"AA\xC3\xA9\""), kStateFormatError},
        {"Base64 ends inside a group", replaced(valid, "B=\"AAE=\"", "B=\"AAE\""), kStateFormatError},
        {"string without closing quote", valid.substr(0, valid.find("S=\"s") + 4), kStateFormatError},
        {"string without quotes", replaced(valid, "S=\"s\"", "S=s"), kStateFormatError},
        {"negative count", replaced(valid, "L 2 =", "L -2 ="), kStateFormatError},
        {"missing = after count", replaced(valid, "L 2 =", "L 2 "), kStateFormatError},
        {"other collection name", replaced(valid, "L 2 =", "K 2 ="), kStateFormatError},
        {"bad collection item", replaced(valid, "L 2 =1 2 ", "L 2 =1 x "), kStateFormatError},
        {"count larger than the items", replaced(valid, "L 2 =", "L 5 ="), kStateFormatError},
        {"empty input", "", kStateReadWriteError},
        {"white space only", " \r\n ", kStateReadWriteError},
        {"input ends before an attribute", valid.substr(0, valid.find("  L 2")), kStateReadWriteError},
        {"input ends after =", valid.substr(0, valid.find("N=") + 2), kStateReadWriteError},
        {"input ends after the class name", "CMixed", kStateReadWriteError},
    };
    for (const auto& c : cases) {
        CMixed target;
        // 123 is neither the initial -1 nor the 77 in the document, so it shows that the member
        // was not written at all.
        target.m_last = 123;
        EXPECT_EQ(readText(c.input, target), c.state) << c.name << "\n" << c.input;
        EXPECT_EQ(target.m_last, 123) << c.name;  // nothing after the error is read
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find("SERI/Error/"), std::string::npos) << c.name << "\n" << trace;
        // Only format errors are expected to log the position and a warning; for a read error the
        // Error line is enough.
        if (c.state == kStateFormatError) {
            EXPECT_NE(trace.find("SERI/Warning/Default> "), std::string::npos) << c.name;
            EXPECT_NE(trace.find("BadFormat Error during streaming at position "), std::string::npos) << c.name;
        }
    }
}

TEST_F(FormatErrors, text_afterTheFirstErrorMembersKeepTheirValues)
{
    CMixed target;
    // Set beforehand to a value the document does not hold. "S" is intact in the input, so only
    // stopping at the bad "N" before it can keep "before" in place.
    target.m_text = "before";
    const std::string input = replaced(validText(), "N=5 ", "N=x ");
    EXPECT_EQ(readText(input, target), kStateFormatError);
    EXPECT_EQ(target.m_number, 0);
    EXPECT_EQ(target.m_text, "before");
    EXPECT_EQ(target.m_pointer, nullptr);
    takeTrace();
}

TEST_F(FormatErrors, text_everyPrefixAndEveryMutation_neverAsserts)
{
    const std::string valid = validText();
    // The results are ignored because a shortened text may still be complete, for instance when
    // only trailing characters are gone. What counts is that no input reaches the assertion
    // function.
    for (std::size_t length = 0; length < valid.size(); ++length) {
        CMixed target;
        readText(valid.substr(0, length), target);
    }
    // Mostly the characters that have a meaning in the format, such as quote, backslash, equals
    // sign, blank and minus, plus a zero byte and a byte with the top bit set. Each one is tried
    // at each position.
    const char replacements[] = {'\0', '"', '\\', '=', ' ', '-', 'x', '\xFF'};
    for (std::size_t pos = 0; pos < valid.size(); ++pos) {
        for (const char r : replacements) {
            std::string input = valid;
            input[pos] = r;
            CMixed target;
            readText(input, target);
        }
    }
    takeTrace();
    // Checked once after all inputs, so a failure here says that some input asserted but not which
    // one.
    EXPECT_TRUE(assertions().empty());
}

std::string validBinary()
{
    CMixed source;
    source.fill();
    return writeBinary(source);
}

// Pieces with zero bytes must be passed as strings built with an explicit length; a plain literal
// would end at its first zero and match something else.
std::string withBytes(std::string bytes, const std::string& from, const std::string& to)
{
    return replaced(std::move(bytes), from, to);
}

// Lowest byte first, as in the binary documents: 2 becomes 02 00 00 00, and 0xFFFFFFFE becomes FE
// FF FF FF, which read as a signed count is -2.
std::string le32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFU));
    }
    return bytes;
}

TEST_F(FormatErrors, binary_malformedInput)
{
    const std::string valid = validBinary();
    // The count of "L" follows the second position's class name and attributes.
    const std::string countOfL = le32(2) + le32(1) + le32(2);
    // Class names carry a 16-bit length, 0x0D for the 13 letters of "CXYPositionMm";
    // "CUnknownThing" also has 13, so nothing behind it moves. The eight bytes after the name are
    // 3.0 for "P" and 1.0 for "V" and select the right object. A count of -2 is a format error,
    // whereas 0x7FFFFFFF is a valid number whose items run past the end, hence a read error.
    const struct {
        const char* name;
        std::string input;
        std::int32_t state;
    } cases[] = {
        {"other class name", withBytes(valid, "CMixed", "CMixes"), kStateFormatError},
        {"unknown class",
         withBytes(valid, std::string("\x0D\x00", 2) + "CXYPositionMm" + std::string("\0\0\0\0\0\0\x08\x40", 8),
                   std::string("\x0D\x00", 2) + "CUnknownThing" + std::string("\0\0\0\0\0\0\x08\x40", 8)),
         kStateFormatError},
        {"NULL for an object held by value",
         withBytes(valid, std::string("\x0D\x00", 2) + "CXYPositionMm" + std::string("\0\0\0\0\0\0\xF0\x3F", 8),
                   std::string("\x04\x00", 2) + "NULL"),
         kStateFormatError},
        {"negative count", withBytes(valid, countOfL, le32(0xFFFFFFFEU) + le32(1) + le32(2)), kStateFormatError},
        {"huge count", withBytes(valid, countOfL, le32(0x7FFFFFFFU) + le32(1) + le32(2)), kStateReadWriteError},
        {"byte array length beyond the input",
         withBytes(valid, std::string("\xFF\xFF\xAA\xAA\x02\x00\x00\x00", 8),
                   std::string("\xFF\xFF\xAA\xAA\xF0\xFF\xFF\xFF", 8)),
         kStateReadWriteError},
        {"string length beyond the input", withBytes(valid, std::string("\x01\x00s", 3), std::string("\xFF\xFFs", 3)),
         kStateReadWriteError},
        {"empty input", "", kStateReadWriteError},
    };
    for (const auto& c : cases) {
        CMixed target;
        target.m_last = 123;
        EXPECT_EQ(readBinary(c.input, target), c.state) << c.name << "\n" << toHex(c.input);
        EXPECT_EQ(target.m_last, 123) << c.name;
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find("SERI/Error/"), std::string::npos) << c.name << "\n" << trace;
    }
}

TEST_F(FormatErrors, binary_wrongClassName_stillTakesIdAndVersion)
{
    CMixed source;
    source.fill();
    source.setObjectId(9);
    // The wrong name keeps the length of the real one, so the id and version behind it are still
    // found where the reader expects them.
    const std::string input = withBytes(writeBinary(source), "CMixed", "CMixeX");
    CMixed target;
    EXPECT_EQ(readBinary(input, target), kStateFormatError);
    // The id from the input reaches the target despite the error, while m_number below keeps its
    // initial 0: the members are not read.
    EXPECT_EQ(target.getObjectId(), 9);
    EXPECT_EQ(target.m_number, 0);
    takeTrace();
}

TEST_F(FormatErrors, binary_everyPrefixFails_andMutationsNeverAssert)
{
    const std::string valid = validBinary();
    for (std::size_t length = 0; length < valid.size(); ++length) {
        CMixed target;
        // Stricter than the text test: binary values have fixed or announced lengths and "Last"
        // takes up the end, so cutting off even one byte must be noticed.
        EXPECT_NE(readBinary(valid.substr(0, length), target), kStateGood) << length;
    }
    // Values at the edges of a byte, seen as signed or unsigned. Placed in a length or count they
    // make it zero, negative or very large; placed in a number they may leave a valid document, so
    // the state is not checked.
    const char replacements[] = {'\0', '\x01', '\x7F', '\x80', '\xFF'};
    for (std::size_t pos = 0; pos < valid.size(); ++pos) {
        for (const char r : replacements) {
            std::string input = valid;
            input[pos] = r;
            CMixed target;
            readBinary(input, target);
        }
    }
    takeTrace();
    EXPECT_TRUE(assertions().empty());
}

// A chain of nodes: how deep it nests is up to the input.
class CNode : public IComplexType {
public:
    CNode() = default;
    // Deletes the rest of the chain recursively, so the reader's limit on nesting also bounds how
    // deep this goes.
    ~CNode() override { delete m_child; }
    CNode(const CNode&) = delete;
    CNode& operator=(const CNode&) = delete;

    class CFactory : public IComplexTypeFactory {
    public:
        // Ignores the class name, as a chain consists of nodes only.
        IComplexType* create(const char* /*className*/) override { return new CNode(); }
    };

    const char* getClassName() const override { return "CNode"; }
    void describe(ISerContext& context) override
    {
        // Static because the attribute gets its address; one factory without state serves nodes at
        // every depth.
        static CFactory factory;
        context.streamComplexAttribute(CComplexAttribute("Child", m_child, &factory));
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Counts the node itself, so a node without a child has depth 1.
    std::int32_t depth() const { return m_child == nullptr ? 1 : 1 + m_child->depth(); }

    CNode* m_child{nullptr};
};

TEST_F(FormatErrors, nestingChosenByTheInput_isLimited)
{
    const auto chain = [](int levels) {
        std::string text = "CNode 0 ";
        // The first level is the root, so the loop starts at 1: chain(3) is "CNode 0 Child=CNode
        // Child=CNode Child=NULL", a root with two nodes below it.
        for (int i = 1; i < levels; ++i) {
            text += "Child=CNode ";
        }
        return text + "Child=NULL";
    };
    CNode shallow;
    EXPECT_EQ(readText(chain(50), shallow), kStateGood);
    EXPECT_EQ(shallow.depth(), 50);

    CNode deep;
    // Each level costs the reader a nested call, so 100000 levels would use up the stack if the
    // input alone decided the depth. The limit turns this into an ordinary format error.
    EXPECT_EQ(readText(chain(100000), deep), kStateFormatError);
    // The nodes made before the error stay attached to the root, which is why the depth can be
    // measured and the destructor frees them.
    EXPECT_LE(deep.depth(), IInputStreamer::kMaxNestingDepth);
    EXPECT_NE(takeTrace().find("nested deeper than 100 levels"), std::string::npos);
}

// A writer that fails after a given number of writes: from then on it is
// not good, and it counts every write still made to it.
class CFailingWriter : public BTI::CForwardingTypedWriter {
public:
    // Keeps a reference to the inner writer, which therefore has to outlive this object.
    CFailingWriter(BTI::ITypedWriter& inner, std::int32_t failAfter) : m_inner(inner), m_failAfter(failAfter) {}

    void flush() override { m_inner.flush(); }
    std::int32_t getSize() const override { return m_inner.getSize(); }
    // With failAfter 3 the writer is good before the first three writes and bad from then on; with
    // 0 it is bad from the start.
    bool isGood() const override { return m_writes < m_failAfter; }

    std::int32_t m_writes{0};
    std::int32_t m_writesAfterFailure{0};

protected:
    BTI::ITypedWriter& target() override
    {
        // Tested before the count goes up, so the write that uses up the allowance still counts as
        // a good one. A late write is passed on all the same: the failure shows only in isGood(),
        // and it is up to the streamer to ask.
        if (!isGood()) {
            ++m_writesAfterFailure;
        }
        ++m_writes;
        return m_inner;
    }

private:
    BTI::ITypedWriter& m_inner;
    std::int32_t m_failAfter;
};

// Once its writer has failed, an encoding writes nothing more and reports
// the failure in its state, wherever in the object the failure falls.
TEST_F(FormatErrors, writerFailure_stopsTheWritingAndIsReported)
{
    using MakeStreamer = std::function<std::unique_ptr<IOutputStreamer>(BTI::ITypedWriter&)>;
    struct Encoding {
        const char* name;
        // Selects the buffer writer underneath, since the binary streamer needs raw bytes and the
        // others need text.
        bool binary;
        MakeStreamer make;
    };
    const std::vector<Encoding> encodings{
        {"text", false, [](BTI::ITypedWriter& w) { return std::make_unique<CObj2StringStreamer>(w); }},
        {"xml", false, [](BTI::ITypedWriter& w) { return std::make_unique<CObj2XMLStreamer>(w); }},
        {"xml file", false, [](BTI::ITypedWriter& w) { return std::make_unique<CObj2XMLENVStreamer>(w); }},
        {"binary", true, [](BTI::ITypedWriter& w) { return std::make_unique<CObj2ByteStream>(w); }},
    };
    CMixed source;
    source.fill();
    // Answers the failing writer's counts after writing `source`.
    const auto write = [&source](const Encoding& encoding, std::int32_t failAfter, std::int32_t& state) {
        std::string data;
        std::unique_ptr<BTI::ITypedWriter> inner;
        if (encoding.binary) {
            inner = std::make_unique<CBinaryBufferWriter>(data);
        } else {
            inner = std::make_unique<CStringBufferWriter>(data);
        }
        // The streamer refers to this writer, the writer to the inner one and that to the string.
        // Declared in this order, they are destroyed in reverse, so no reference outlives its
        // object.
        CFailingWriter writer(*inner, failAfter);
        std::unique_ptr<IOutputStreamer> streamer = encoding.make(writer);
        streamer->streamComplexType(source);
        // State and counts are copied out here, before the streamer and writer go out of scope at
        // the end of the call.
        state = streamer->getState();
        return std::make_pair(writer.m_writes, writer.m_writesAfterFailure);
    };
    for (const Encoding& encoding : encodings) {
        std::int32_t state = kStateGood;
        // An allowance of 1 << 30 writes is never used up, so this run succeeds and yields the
        // total number of writes for the encoding.
        const std::int32_t allWrites = write(encoding, 1 << 30, state).first;
        ASSERT_EQ(state, kStateGood) << encoding.name;
        // Makes sure the loop below has failure points to try; a total near zero would let it pass
        // without testing much.
        ASSERT_GT(allWrites, 10) << encoding.name;
        // Covers each point of failure, from before the first write (0) to just before the last
        // (allWrites - 1). The full count is left out, since by then the whole object has been
        // written.
        for (std::int32_t failAfter = 0; failAfter < allWrites; ++failAfter) {
            const std::int32_t afterFailure = write(encoding, failAfter, state).second;
            EXPECT_EQ(afterFailure, 0) << encoding.name << ", failing after write " << failAfter;
            EXPECT_EQ(state, kStateReadWriteError) << encoding.name << ", failing after write " << failAfter;
        }
    }
    takeTrace();
}

}  // namespace
}  // namespace serialtest
