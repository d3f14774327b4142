// The operand map, the property stream with its setting removal, and the pattern reference.
#include "CElementTraceRecorder.h"
#include "ElementDoubles.h"

#include "USPModel/CCombinationLayerStreamer.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/COperandMap.h"
#include "USPModel/CPatternReference.h"
#include "USPModel/CPropertyOperation.h"
#include "USPModel/CPropertyStream.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CObj2ByteStream.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

namespace stitchmodeltest {
namespace {

using USP::CElementRef;
using USP::COperandRef;
namespace Param = USP::Param;

// Each call makes a new operation with the same pointer numbers, so two results differ in their id
// but are never the same object.
COperandRef property(std::int32_t id)
{
    USP::CElementPointer pointer;
    pointer.setNumbers(0, 1, -1);
    return COperandRef(new USP::CPropertyOperation(pointer, id));
}

class PropertyStreamTest : public ::testing::Test {
protected:
    CInstalledTraceRecorder trace;
    CTestElementFactory factory;
    // Handed to the maps by address, so it has to outlive them; as a fixture member it does,
    // because the maps are locals of the tests.
    USP::COperandFactory operands;
};

// The reference counts show what the map holds: 2 while the local and the map share a, and back to
// 1 once b takes over key 12.
TEST_F(PropertyStreamTest, operandMap_keepsOneEntryPerKey)
{
    USP::COperandMap map;
    const COperandRef a = property(12);
    const COperandRef b = property(13);
    EXPECT_TRUE(map.insert(12, a));
    EXPECT_EQ(a->getRefCount(), 2);
    // A second insert under the same key succeeds and replaces the operand, so the count stays at
    // 1.
    EXPECT_TRUE(map.insert(12, b));
    EXPECT_EQ(a->getRefCount(), 1);
    EXPECT_EQ(map.count(), 1U);
    EXPECT_EQ(map.find(12).get(), b.get());
    // An empty reference is refused and, like the removal of an unknown key, leaves the map as it
    // was.
    EXPECT_FALSE(map.insert(14, {}));
    EXPECT_FALSE(map.remove(99));
    EXPECT_EQ(map.count(), 1U);
    PARI::CParamIdKeySet keys;
    USP::COperandMap().collectKeys(keys);
    EXPECT_TRUE(keys.isEmpty());
}

// The keys go in as 215, then 9, yet 9 must be written first, so the output does not depend on the
// order of insertion.
TEST_F(PropertyStreamTest, operandMap_roundTripsInEveryEncoding_lowKeyFirst)
{
    USP::COperandMap map;
    map.setOperandFactory(&operands);
    map.insert(215, property(Param::SEW_BALANCE_Y));
    map.insert(9, property(Param::SEW_BALANCE_X));
    const std::string file = streamroundtrip::writeXmlFile(map);
    EXPECT_LT(file.find(">9 <"), file.find(">215 <")) << file;
    EXPECT_NE(file.find("<e>"), std::string::npos);
    EXPECT_NE(file.find("</e>\r\n"), std::string::npos);
    // Pairs each writer with its reader through function pointers, so that all three encodings run
    // through the same steps.
    struct SEncoding {
        const char* name;
        std::string (*write)(SERI::IComplexType&);
        std::int32_t (*read)(const std::string&, SERI::IComplexType&);
    } encodings[] = {
        {"xml", &streamroundtrip::writeXml, &streamroundtrip::readXml},
        {"file", &streamroundtrip::writeXmlFile, &streamroundtrip::readXmlFile},
        {"binary", &streamroundtrip::writeBinary, &streamroundtrip::readBinary},
    };
    for (const SEncoding& encoding : encodings) {
        SCOPED_TRACE(encoding.name);
        const std::string text = encoding.write(map);
        USP::COperandMap read;
        // The map being read needs a factory as well, because its operands have to be created from
        // the stream.
        read.setOperandFactory(&operands);
        // This entry must be gone after reading: a count of 2 means that the stream replaced the
        // content and was not merged into it.
        read.insert(1, property(1));
        EXPECT_EQ(encoding.read(text, read), SERI::kStateGood);
        EXPECT_EQ(read.count(), 2U);
        EXPECT_EQ(read.find(9)->getRefCount(), 2);  // the map and the answer
        // Writing the map again must give the identical text, which also covers the operands' own
        // content.
        EXPECT_EQ(encoding.write(read), text);
    }
}

// A constant is written without complaint, and it is the reading side that rejects it. Bad input
// has to show as an error state with nothing stored and must not raise an assertion.
TEST_F(PropertyStreamTest, operandMap_aValueThatIsNoPropertyOperation_isAFormatError)
{
    USP::COperandMap map;
    map.setOperandFactory(&operands);
    map.insert(9, COperandRef(new USP::CConstantOperation(1.0)));
    const std::string xml = streamroundtrip::writeXml(map);
    USP::COperandMap read;
    read.setOperandFactory(&operands);
    EXPECT_EQ(streamroundtrip::readXml(xml, read), SERI::kStateFormatError);
    EXPECT_EQ(read.count(), 0U);
    EXPECT_TRUE(trace.getAssertions().empty());
}

TEST_F(PropertyStreamTest, emptyStream_writesLengthZero_andReadsBackEmpty)
{
    USP::CPropertyStream stream;
    const std::string bytes = streamroundtrip::writeBinary(stream);
    USP::CPropertyStream read;
    // Old content makes sure that reading an empty stream really clears the target.
    read.setContent("old");
    EXPECT_EQ(streamroundtrip::readBinary(bytes, read), SERI::kStateGood);
    EXPECT_TRUE(read.getContent().empty());
    EXPECT_TRUE(trace.getAssertions().empty());
}

TEST_F(PropertyStreamTest, longStream_readsInBlocks_andLeavesWhatFollows)
{
    USP::CPropertyStream stream;
    std::string content(1300, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) {
        // The bytes cover all 256 values, zero included (i = 256 gives 1792, which is 7 * 256), so
        // handling the content as zero-terminated text would cut it short.
        content[i] = static_cast<char>(i * 7);
    }
    stream.setContent(content);
    std::string bytes;
    {
        SERI::CBinaryBufferWriter writer(bytes);
        SERI::CObj2ByteStream out(writer);
        out.streamNested(stream);
        // A marker directly behind the stream: reading it back intact proves that the stream
        // consumed exactly its own bytes.
        out.writeULong(0xABCD1234U);
        // The writer has to be flushed before the buffer is read; the block then ends the writer's
        // life as well.
        writer.flush();
    }
    SERI::CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    SERI::CByteStream2Obj in(reader);
    USP::CPropertyStream read;
    in.streamNested(read);
    EXPECT_EQ(read.getContent(), content);
    std::uint32_t after = 0;
    in.readULong(after);
    EXPECT_EQ(after, 0xABCD1234U);
}

// Builds the input by hand as a length followed by three bytes. 40 is simply more than is there,
// and 0xFFFFFFFF also does not fit a signed 32-bit count. In both cases the content must stay
// empty and the failure must show in the state, without an assertion.
TEST_F(PropertyStreamTest, lengthsTheInputDoesNotHold_areFormatErrors)
{
    for (const std::uint32_t length : {0xFFFFFFFFU, 40U}) {
        SCOPED_TRACE(length);
        std::string bytes;
        {
            SERI::CBinaryBufferWriter writer(bytes);
            SERI::CObj2ByteStream out(writer);
            out.writeULong(length);
            out.writeRaw("abc", 3);
            writer.flush();
        }
        SERI::CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        SERI::CByteStream2Obj in(reader);
        USP::CPropertyStream read;
        in.streamNested(read);
        EXPECT_NE(in.getState(), SERI::kStateGood);
        EXPECT_TRUE(read.getContent().empty());
    }
    EXPECT_TRUE(trace.getAssertions().empty());
}

// Combination and pattern both hold two USER values, so the removal has to reach each set in the
// stream and must spare the other parameter.
TEST_F(PropertyStreamTest, removeSetting_takesOneParameterOutOfEveryLayer)
{
    CElementRef root(new CTestElement(factory, USP::kLevelCombination, "C"));
    CTestElement& pattern = static_cast<CTestElement&>(*root).addNew();
    // The cast gives both list entries the same pointer type, without which the range could not be
    // deduced.
    for (USP::AElement* element : {root.get(), static_cast<USP::AElement*>(&pattern)}) {
        element->addOwnParameter(makeFloatParameter(Param::SEW_BALANCE_X, 0.0F));
        element->addOwnParameter(makeFloatParameter(Param::SEW_MAX_STEP_X, 0.0F));
        element->findOwnParameter(Param::SEW_BALANCE_X)->setUserValue(new PARI::CVariant(0.25F));
        element->findOwnParameter(Param::SEW_MAX_STEP_X)->setUserValue(new PARI::CVariant(3.5F));
    }
    USP::CPropertyStream stream;
    stream.fillFrom(root, PARI::kLayerUser);
    const std::string stored = stream.getContent();

    // Removing a parameter that no set holds counts as success and gives back identical bytes.
    EXPECT_TRUE(stream.removeSetting(Param::SEW_MAX_SPEED));  // held by no set: the same sets
    EXPECT_EQ(stream.getContent(), stored);

    EXPECT_TRUE(stream.removeSetting(Param::SEW_MAX_STEP_X));
    EXPECT_LT(stream.getContent().size(), stored.size());
    // The result is checked by applying it to a fresh tree without USER values, so a layer found
    // there can only come from the stream.
    CElementRef target(new CTestElement(factory, USP::kLevelCombination, "C"));
    CTestElement& targetPattern = static_cast<CTestElement&>(*target).addNew();
    for (USP::AElement* element : {target.get(), static_cast<USP::AElement*>(&targetPattern)}) {
        element->addOwnParameter(makeFloatParameter(Param::SEW_BALANCE_X, 0.0F));
        element->addOwnParameter(makeFloatParameter(Param::SEW_MAX_STEP_X, 0.0F));
    }
    // Afterwards the pattern has a USER layer for SEW_BALANCE_X, and neither element has one for
    // SEW_MAX_STEP_X.
    stream.applyTo(target, PARI::kLayerUser);
    EXPECT_TRUE(targetPattern.findOwnParameter(Param::SEW_BALANCE_X)->hasLayer(PARI::kLayerUser));
    EXPECT_FALSE(targetPattern.findOwnParameter(Param::SEW_MAX_STEP_X)->hasLayer(PARI::kLayerUser));
    EXPECT_FALSE(target->findOwnParameter(Param::SEW_MAX_STEP_X)->hasLayer(PARI::kLayerUser));
}

// Content that cannot be read as a layer makes the removal fail without an assertion, and the
// bytes stay as they were, with no partly rewritten result.
TEST_F(PropertyStreamTest, removeSetting_onGarbage_answersFalseAndKeepsTheBytes)
{
    USP::CPropertyStream stream;
    const std::string garbage = "\x05\x00\x00\x00garbage that is no layer";
    stream.setContent(garbage);
    EXPECT_FALSE(stream.removeSetting(Param::SEW_BALANCE_X));
    EXPECT_EQ(stream.getContent(), garbage);
    EXPECT_TRUE(trace.getAssertions().empty());
}

// A pattern with a fixed object id, so that the reference test can recognise the 7 as coming from
// its target.
class CTestPattern : public CTestElement {
public:
    CTestPattern(USP::IElementFactory& factory) : CTestElement(factory, USP::kLevelPattern) {}
    std::uint16_t getObjectId() const override { return 7; }
};

// Creates an object for the class name "Pattern" alone and answers null for every other name.
class CPatternFactory : public CTestElementFactory {
public:
    SERI::IComplexType* create(const char* className) override
    {
        return std::string(className) == "Pattern" ? new CTestPattern(*this) : nullptr;
    }
};

TEST_F(PropertyStreamTest, patternReference_takesOnlyPatterns)
{
    CPatternFactory patterns;
    USP::CPatternReference reference(patterns);
    EXPECT_STREQ(reference.getClassName(), "PatternReference");
    // The target comes from the factory given to the reference. Once set, it is answered by
    // getPattern, and its object id, 7, is the one the reference reports.
    SERI::IComplexType* target = reference.createTarget();
    reference.setTarget(target);
    EXPECT_EQ(reference.getPattern(), target);
    EXPECT_EQ(reference.getTargetObjectId(), 7);
    reference.deleteTarget();

    USP::CPatternReference other(patterns);
    // An element on segment level is no pattern: it is not taken as the target, and one error is
    // recorded under the reference's class name, again without an assertion.
    other.setTarget(new CTestElement(patterns, USP::kLevelSegment));
    EXPECT_EQ(other.getPattern(), nullptr);
    EXPECT_EQ(trace.countErrors("PatternReference"), 1U);
    EXPECT_TRUE(trace.getAssertions().empty());
}

}  // namespace
}  // namespace stitchmodeltest
