// The element tree packer: its two stored forms, the patterns it gives out and the commit of the TEMP layer.
#include "USP/CDefaultErrorTable.h"
#include "USP/CElementErrorForwarder.h"
#include "USP/CElementTreePacker.h"
#include "USP/CErrorManager.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "PARI/CParameter.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"

#include "support/CConsoleTraceTest.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using USP::CElementRef;
using USP::CElementTreePacker;

constexpr std::uint16_t kMarkerId = 14;  // SEW_THREAD_TENSION, a float

class ElementTreePackerTest : public testsupport::CConsoleTraceTest {
protected:
    // A combination "Border" with patterns of the given titles, object ids
    // 11, 12, ...; each pattern owns the marker property and, unless told
    // otherwise, one segment of two actions.
    CElementRef makeTree(const std::vector<std::string>& titles, bool withSegments = true)
    {
        CElementRef combination(factory.createCombination());
        static_cast<USP::CCombination&>(*combination).setTitle("Border");
        std::uint16_t id = 11;
        for (const std::string& title : titles) {
            CElementRef pattern(factory.createPattern());
            auto& typed = static_cast<USP::CPattern&>(*pattern);
            typed.setTitle(title);
            typed.setObjectId(id++);
            pattern->addOwnParameter(PARI::CParameterRef(new PARI::CParameter(
                kMarkerId, new PARI::CVariant(0.5F), new PARI::CVariant(0.0F), new PARI::CVariant(1.0F))));
            if (!withSegments) {
                combination->addChild(pattern);
                continue;
            }
            CElementRef segment(factory.createSegment());
            for (const float x : {0.5F, -1.25F}) {
                CElementRef action(factory.createAction());
                action->setFfx(x);
                segment->addChild(action);
            }
            pattern->addChild(segment);
            combination->addChild(pattern);
        }
        return combination;
    }

    static std::vector<std::string> titlesOf(const CElementTreePacker& packer)
    {
        std::vector<std::string> titles;
        for (std::int32_t i = 0;; ++i) {
            const CElementRef pattern = packer.getPattern(i);
            if (!pattern) {
                return titles;
            }
            titles.push_back(pattern->getTitle());
        }
    }

    // The XML file dialect with an object list, as files are written and read.
    static std::string writeFile(CElementTreePacker& packer)
    {
        std::string text = "<root>\r\n";
        SERI::IStreamer::ObjectList objects;
        {
            SERI::CStringBufferWriter writer(text);
            SERI::CObj2XMLENVStreamer out(writer, &objects);
            out.streamComplexType(packer);
        }
        return text + "</root>\r\n";
    }

    static std::int32_t readFile(const std::string& text, CElementTreePacker& packer)
    {
        SERI::IStreamer::ObjectList objects;
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXMLENV2ObjStreamer in(reader, &objects);
        in.streamComplexType(packer);
        return in.getState();
    }

    USP::CDefaultErrorTable errorTable;
    USP::CErrorManager errorManager{errorTable};
    USP::CElementErrorForwarder elementErrors{errorManager};
    USP::CMachineDefaultFactory machineDefaults;
    USP::COperandFactory operands{&machineDefaults};
    USP::CElementFactory factory{elementErrors, operands};
};

TEST_F(ElementTreePackerTest, aNewPackerHasVersion2_settingATreeRaisesItTo3_andEmbedsThePatterns)
{
    CElementTreePacker packer(factory, operands, errorManager);
    EXPECT_EQ(packer.getVersion(), 2);
    EXPECT_EQ(packer.getElementTree(), nullptr);
    EXPECT_FALSE(packer.getPattern(0));

    const CElementRef tree = makeTree({"A", "B"});
    packer.setElementTree(static_cast<USP::CCombination*>(tree.get()));
    EXPECT_EQ(packer.getVersion(), 3);
    EXPECT_EQ(packer.getElementTree(), tree.get());
    EXPECT_EQ(titlesOf(packer), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(packer.getPattern(2));
    EXPECT_FALSE(packer.getPattern(-1));

    const CElementRef copy = packer.copyPattern(1);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), packer.getPattern(1).get());
    EXPECT_EQ(copy->getTitle(), "B");
    EXPECT_FALSE(packer.copyPattern(2));

    const std::string text = writeFile(packer);
    EXPECT_NE(text.find("Patterns"), std::string::npos) << text;
    EXPECT_EQ(text.find("PatternReference"), std::string::npos) << text;
    EXPECT_NE(text.find("UserProperties"), std::string::npos) << text;

    packer.clear();
    EXPECT_EQ(packer.getElementTree(), nullptr);
    EXPECT_EQ(tree->getChildCount(), 2) << "the caller's tree stays whole";
}

TEST_F(ElementTreePackerTest, version3_writtenReadAndWrittenAgain_isTheSameInXmlFileAndBinary)
{
    CElementTreePacker packer(factory, operands, errorManager);
    packer.setElementTree(static_cast<USP::CCombination*>(makeTree({"A", "B", "C"}).get()));
    packer.getPattern(1)->findOwnParameter(kMarkerId)->setFloat(0.75F);

    const std::string text = writeFile(packer);
    CElementTreePacker fromText(factory, operands, errorManager);
    ASSERT_EQ(readFile(text, fromText), SERI::kStateGood) << text;
    EXPECT_EQ(fromText.getVersion(), 3);
    EXPECT_EQ(titlesOf(fromText), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(fromText.getPattern(2)->getOwner(), fromText.getElementTree());
    ASSERT_EQ(fromText.getPattern(2)->getChildCount(), 1);
    ASSERT_EQ(fromText.getPattern(2)->getChild(0)->getChildCount(), 2);
    EXPECT_FLOAT_EQ(fromText.getPattern(2)->getChild(0)->getChild(1)->getFfx(), -1.25F);
    EXPECT_FLOAT_EQ(fromText.getPattern(1)->findOwnParameter(kMarkerId)->getValue()->getFloat(), 0.75F);
    EXPECT_EQ(writeFile(fromText), text);

    const std::string bytes = streamroundtrip::writeBinary(packer);
    CElementTreePacker fromBytes(factory, operands, errorManager);
    ASSERT_EQ(streamroundtrip::readBinary(bytes, fromBytes), SERI::kStateGood);
    EXPECT_EQ(titlesOf(fromBytes), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(streamroundtrip::writeBinary(fromBytes), bytes);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ElementTreePackerTest, version2_readsTheReferencedPatternsInReferenceOrder)
{
    CElementTreePacker packer(factory, operands, errorManager);
    packer.setElementTree(static_cast<USP::CCombination*>(makeTree({"First", "Second", "Third"}).get()));
    packer.setVersion(2);
    packer.buildPatternReferences();
    const std::string text = writeFile(packer);
    EXPECT_NE(text.find("PatternReference"), std::string::npos) << text;
    EXPECT_EQ(text.find("Patterns"), std::string::npos) << text;

    CElementTreePacker read(factory, operands, errorManager);
    ASSERT_EQ(readFile(text, read), SERI::kStateGood) << text;
    EXPECT_EQ(read.getVersion(), 2);
    EXPECT_EQ(titlesOf(read), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(read.getPattern(0)->getOwner(), read.getElementTree());
    EXPECT_EQ(writeFile(read), text);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ElementTreePackerTest, aPatternsItemOfAnotherClass_isDroppedWithATrace_theOthersKeepTheirOrder)
{
    CElementTreePacker packer(factory, operands, errorManager);
    packer.setElementTree(static_cast<USP::CCombination*>(makeTree({"A", "B", "C"}, false).get()));
    std::string text = writeFile(packer);
    takeTrace();
    // The second pattern's class becomes Segment: it reads as an empty segment.
    std::size_t at = text.find("\"Pattern\"");
    ASSERT_NE(at, std::string::npos) << text;
    at = text.find("\"Pattern\"", at + 1);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 9, "\"Segment\"");

    CElementTreePacker read(factory, operands, errorManager);
    readFile(text, read);
    EXPECT_EQ(titlesOf(read), (std::vector<std::string>{"A", "C"})) << text;
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("Failed to read a ComplexCollection-Item of Patterns"), std::string::npos) << trace;
    assertions().clear();
}

TEST_F(ElementTreePackerTest, aReadThatStopsEarly_keepsNothing_andSaysSo)
{
    CElementTreePacker packer(factory, operands, errorManager);
    packer.setElementTree(static_cast<USP::CCombination*>(makeTree({"A", "B"}).get()));
    const std::string bytes = streamroundtrip::writeBinary(packer);
    for (const std::size_t cut : {bytes.size() / 3, bytes.size() / 2, bytes.size() - 2}) {
        takeTrace();
        CElementTreePacker read(factory, operands, errorManager);
        EXPECT_NE(streamroundtrip::readBinary(bytes.substr(0, cut), read), SERI::kStateGood) << cut;
        EXPECT_EQ(read.getElementTree(), nullptr) << cut;
        EXPECT_FALSE(read.getPattern(0)) << cut;
        EXPECT_NE(takeTrace().find("/Error"), std::string::npos) << cut;
    }
    assertions().clear();
}

TEST_F(ElementTreePackerTest, commitTemporaryLayer_goesToDefaultAtVersion3_andToUserAtVersion2)
{
    for (const std::int32_t version : {3, 2}) {
        CElementTreePacker packer(factory, operands, errorManager);
        packer.setElementTree(static_cast<USP::CCombination*>(makeTree({"A"}).get()));
        packer.setVersion(version);
        const PARI::CParameterRef marker(packer.getPattern(0)->findOwnParameter(kMarkerId));
        marker->setFloat(0.25F);
        packer.commitTemporaryLayer();
        const PARI::CVariant* defaultValue = marker->getValue(PARI::kLayerDefault, false);
        const PARI::CVariant* userValue = marker->getValue(PARI::kLayerUser, false);
        if (version == 3) {
            EXPECT_FLOAT_EQ(defaultValue->getFloat(), 0.25F);
            EXPECT_EQ(userValue, nullptr);
        } else {
            EXPECT_FLOAT_EQ(defaultValue->getFloat(), 0.5F);
            ASSERT_NE(userValue, nullptr);
            EXPECT_FLOAT_EQ(userValue->getFloat(), 0.25F);
        }
    }
}

TEST_F(ElementTreePackerTest, aPackedLayer_unpacksIntoAnotherTreeOfTheSameShape_andClearingSparesDefault)
{
    CElementTreePacker source(factory, operands, errorManager);
    source.setElementTree(static_cast<USP::CCombination*>(makeTree({"A", "B"}).get()));
    const float userValues[] = {0.125F, 0.75F};
    for (std::int32_t i = 0; i < 2; ++i) {
        source.getPattern(i)->findOwnParameter(kMarkerId)->setUserValue(new PARI::CVariant(userValues[i]));
    }
    std::string bytes;
    source.packLayer(PARI::kLayerUser, bytes);
    ASSERT_FALSE(bytes.empty());

    CElementTreePacker target(factory, operands, errorManager);
    target.setElementTree(static_cast<USP::CCombination*>(makeTree({"A", "B"}).get()));
    ASSERT_TRUE(target.unpackLayer(PARI::kLayerUser, bytes));
    for (std::int32_t i = 0; i < 2; ++i) {
        const PARI::CVariant* user =
            target.getPattern(i)->findOwnParameter(kMarkerId)->getValue(PARI::kLayerUser, false);
        ASSERT_NE(user, nullptr) << i;
        EXPECT_FLOAT_EQ(user->getFloat(), userValues[i]);
    }

    // A parameter reached only through a link is cleared as well.
    const PARI::CParameterRef linked(
        new PARI::CParameter(kMarkerId, new PARI::CVariant(0.5F), new PARI::CVariant(0.0F), new PARI::CVariant(1.0F)));
    linked->setUserValue(new PARI::CVariant(0.25F));
    target.getPattern(1)->addLink(kMarkerId + 1000, USP::COperandRef(new USP::CControlLink(linked)));
    target.clearLayer(PARI::kLayerDefault);
    target.clearLayer(PARI::kLayerUser);
    for (const PARI::CParameterRef& parameter : {target.getPattern(0)->findOwnParameter(kMarkerId),
                                                 target.getPattern(1)->findOwnParameter(kMarkerId), linked}) {
        EXPECT_EQ(parameter->getValue(PARI::kLayerUser, false), nullptr);
        ASSERT_NE(parameter->getValue(PARI::kLayerDefault, false), nullptr);
        EXPECT_FLOAT_EQ(parameter->getValue(PARI::kLayerDefault, false)->getFloat(), 0.5F);
    }

    EXPECT_FALSE(target.unpackLayer(PARI::kLayerUser, bytes.substr(0, bytes.size() / 2)));
    CElementTreePacker empty(factory, operands, errorManager);
    std::string untouched;
    empty.packLayer(PARI::kLayerUser, untouched);
    EXPECT_TRUE(untouched.empty());
    EXPECT_FALSE(empty.unpackLayer(PARI::kLayerUser, bytes));
}

}  // namespace
