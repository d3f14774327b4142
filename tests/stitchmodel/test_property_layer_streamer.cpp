// The property layer streamer: one item per element that is not an action, read back in order.
#include "CElementTraceRecorder.h"
#include "ElementDoubles.h"

#include "USPModel/CElementPointer.h"
#include "USPModel/CPropertyLayerStreamer.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/ISerContext.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

namespace stitchmodeltest {
namespace {

using USP::CElementRef;
namespace Param = USP::Param;

// The streamer as the only attribute of an object, the way the packer holds it.
class CLayerHolder : public SERI::IComplexType {
public:
    // Keeps its own reference to the root, so the tree outlives each streamer that describe
    // creates.
    CLayerHolder(CElementRef root, PARI::EParamLayer layer) : m_root(std::move(root)), m_layer(layer) {}
    const char* getClassName() const override { return "LayerHolder"; }
    // Serves writing and reading alike: the context decides the direction, and the streamer is a
    // temporary built anew from root and layer for each pass.
    void describe(SERI::ISerContext& context) override
    {
        context.streamCollection(USP::CPropertyLayerStreamer("Properties", m_root, m_layer));
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

private:
    CElementRef m_root;
    PARI::EParamLayer m_layer;
};

// The tests build small trees, write one layer of them through CLayerHolder and read it into a
// second tree, whose shape may differ.
class PropertyLayerStreamerTest : public ::testing::Test {
protected:
    // `shape[p][s]` actions in segment s of pattern p; every element that is
    // not an action gets SEW_BALANCE_Y with a USER value of its position.
    CElementRef build(const std::vector<std::vector<int>>& shape, bool withValues)
    {
        CElementRef root(new CTestElement(factory, USP::kLevelCombination, "C"));
        auto& combination = static_cast<CTestElement&>(*root);
        // Positions count from 1 in the order of creation, parents before children. The shape {{4,
        // 3}, {3}} gives combination 1, pattern 2, its segments 3 and 4, the next pattern 5 and
        // its segment 6.
        float next = 1.0F;
        // Without values the parameter still exists but has no USER value, which is what a target
        // for reading needs.
        auto give = [&](CTestElement& element) {
            element.addOwnParameter(makeFloatParameter(Param::SEW_BALANCE_Y, 0.0F));
            if (withValues) {
                element.findOwnParameter(Param::SEW_BALANCE_Y)->setUserValue(new PARI::CVariant(next));
            }
            next += 1.0F;
        };
        give(combination);
        for (const auto& segments : shape) {
            CTestElement& pattern = combination.addNew();
            give(pattern);
            for (const int actions : segments) {
                CTestElement& segment = pattern.addNew();
                give(segment);
                for (int a = 0; a < actions; ++a) {
                    // Actions get no parameter and do not advance the position, so they are the
                    // elements without an own set.
                    segment.addNew();
                }
            }
        }
        return root;
    }

    // Lists the USER values in walk order. An element without one shows as 0, which cannot be
    // confused with a value from build because those start at 1.
    static std::vector<float> userValues(const CElementRef& root)
    {
        std::vector<float> values;
        USP::CElementPointer pointer(root.get(), false);
        for (USP::AElement* element = pointer.next(); element != nullptr; element = pointer.next()) {
            if (element->getLevel() == USP::kLevelAction) {
                continue;
            }
            const PARI::CParameterRef parameter = element->findOwnParameter(Param::SEW_BALANCE_Y);
            const PARI::CVariant* user = parameter ? parameter->getValue(PARI::kLayerUser, false) : nullptr;
            values.push_back(user != nullptr ? user->getFloat() : 0.0F);
        }
        return values;
    }

    CInstalledTraceRecorder trace;
    // The trees are locals of the tests, so they are gone before this factory, with which their
    // elements were created.
    CTestElementFactory factory;
};

TEST_F(PropertyLayerStreamerTest, writesOneItemPerElementThatIsNotAnAction)
{
    // The tree also has 4 + 3 + 3 = 10 actions, none of which may be counted or written.
    const CElementRef root = build({{4, 3}, {3}}, true);
    EXPECT_EQ(USP::CPropertyLayerStreamer::countStreamedElements(root.get()), 6);
    CLayerHolder holder(root, PARI::kLayerUser);
    const std::string xml = streamroundtrip::writeXml(holder);
    std::size_t items = 0;
    // Finds opening tags alone, since a closing tag has a slash after the bracket.
    for (std::size_t at = xml.find("<dummy"); at != std::string::npos; at = xml.find("<dummy", at + 1)) {
        ++items;
    }
    EXPECT_EQ(items, 6U);
}

// Items are matched to elements by position. Six arrive for four elements: values 1 to 4 are
// taken, 5 and 6 are read and dropped, and the state stays good.
TEST_F(PropertyLayerStreamerTest, readingMoreItemsThanElements_fillsInOrderAndDropsTheRest)
{
    const CElementRef source = build({{4, 3}, {3}}, true);
    CLayerHolder writer(source, PARI::kLayerUser);
    const std::string bytes = streamroundtrip::writeBinary(writer);

    const CElementRef target = build({{1, 1}}, false);  // combination, a pattern and two segments
    CLayerHolder reader(target, PARI::kLayerUser);
    EXPECT_EQ(streamroundtrip::readBinary(bytes, reader), SERI::kStateGood);
    EXPECT_EQ(userValues(target), (std::vector<float>{1.0F, 2.0F, 3.0F, 4.0F}));
}

// One item fills the combination. The 9 set on the pattern beforehand must survive, and the
// segments must stay without a value, shown as 0.
TEST_F(PropertyLayerStreamerTest, readingFewerItems_leavesTheOtherElementsAlone)
{
    const CElementRef source = build({}, true);  // the combination alone
    CLayerHolder writer(source, PARI::kLayerUser);
    const std::string xml = streamroundtrip::writeXml(writer);

    const CElementRef target = build({{1, 1}}, false);
    target->getChild(0)->findOwnParameter(Param::SEW_BALANCE_Y)->setUserValue(new PARI::CVariant(9.0F));
    CLayerHolder reader(target, PARI::kLayerUser);
    EXPECT_EQ(streamroundtrip::readXml(xml, reader), SERI::kStateGood);
    EXPECT_EQ(userValues(target), (std::vector<float>{1.0F, 9.0F, 0.0F, 0.0F}));
}

// Neither the combination nor its pattern has a parameter set. Each still needs its item so that
// the positions agree, and reading such an item back must not create a set.
TEST_F(PropertyLayerStreamerTest, anElementWithoutOwnSet_writesAnEmptyItem_andReadsIntoNothing)
{
    CElementRef root(new CTestElement(factory, USP::kLevelCombination, "C"));
    static_cast<CTestElement&>(*root).addNew();
    CLayerHolder holder(root, PARI::kLayerDefault);
    const std::string text = streamroundtrip::writeXmlFile(holder);
    EXPECT_EQ(streamroundtrip::readXmlFile(text, holder), SERI::kStateGood);
    EXPECT_EQ(root->getOwnParameters(), nullptr);
}

TEST_F(PropertyLayerStreamerTest, defaultLayer_replacesTheParametersAndRoundTripsByteForByte)
{
    const CElementRef source = build({{1}, {2}}, false);
    float value = 10.0F;
    USP::CElementPointer pointer(source.get(), false);
    for (USP::AElement* element = pointer.next(); element != nullptr; element = pointer.next()) {
        // Skips the actions, which have no own set and therefore no parameter to look up.
        if (element->getOwnParameters() != nullptr) {
            element->findOwnParameter(Param::SEW_BALANCE_Y)->setDefault(new PARI::CVariant(value));
            value += 1.0F;
        }
    }
    CLayerHolder writer(source, PARI::kLayerDefault);
    const std::string bytes = streamroundtrip::writeBinary(writer);

    // The target starts with 0.0 as default everywhere, so the values found below can only come
    // from the stream.
    const CElementRef target = build({{1}, {2}}, false);
    CLayerHolder reader(target, PARI::kLayerDefault);
    EXPECT_EQ(streamroundtrip::readBinary(bytes, reader), SERI::kStateGood);
    // Writing the tree just read must give the same bytes, which compares everything the layer
    // stores and not just the one value below.
    EXPECT_EQ(streamroundtrip::writeBinary(reader), bytes);
    // The defaults count up from 10: combination 10, first pattern 11, its segment 12, second
    // pattern 13. No USER value was set, so getValue answers the default.
    EXPECT_FLOAT_EQ(target->getChild(1)->findOwnParameter(Param::SEW_BALANCE_Y)->getValue()->getFloat(), 13.0F);
}

}  // namespace
}  // namespace stitchmodeltest
