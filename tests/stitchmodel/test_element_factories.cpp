// The processor's element factory by class name, and the default properties of the four element levels.
#include "ElementDoubles.h"

#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CDefaultPropertyDescriptionTable.h"
#include "USPModel/CElementDefaultFactory.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/COperandMap.h"
#include "USPModel/CPattern.h"
#include "USPModel/CPatternReference.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace stitchmodeltest {
namespace {

namespace Param = USP::Param;

// Fixture for the factory under test. It is built from the error manager and the operand factory,
// so both have to be declared before it: members are constructed in this order and destroyed in
// the reverse one.
struct ElementFactoryByName : ::testing::Test {
    CRecordingErrorManager errors;
    CNoOperandFactory operands;
    USP::CElementFactory factory{errors, operands};
};

TEST_F(ElementFactoryByName, action_isAtTheOriginOfKind0_andKeepsTheFactory)
{
    SERI::IComplexType* object = factory.create("Action");
    auto* action = dynamic_cast<USP::CAction*>(object);
    ASSERT_NE(action, nullptr);
    // Takes over the counted element that the factory returned as a plain pointer. Without a
    // holder it would never be released.
    const USP::CElementRef held(action);
    EXPECT_FLOAT_EQ(action->getX(), 0.0F);
    EXPECT_FLOAT_EQ(action->getY(), 0.0F);
    EXPECT_EQ(action->getKind(), 0);
    // A created element remembers its factory and reaches the error manager and operand factory
    // through it, so the factory has to outlive its elements.
    EXPECT_EQ(&action->getElementFactory(), &factory);
    EXPECT_EQ(action->getErrorManager(), &errors);
    EXPECT_EQ(action->getOperandFactory(), &operands);
}

TEST_F(ElementFactoryByName, everyKnownNameMakesItsClass_anyOtherNameIsNull)
{
    // Names and the class names they must yield. The null for the parameter set skips the name
    // comparison; that object is checked by its type further down.
    const struct {
        const char* name;
        const char* className;
    } cases[] = {
        {"Action", "Action"},
        {"Segment", "Segment"},
        {"Pattern", "Pattern"},
        {"Combination", "Combination"},
        {"PatternReference", "PatternReference"},
        {"ParameterSet", nullptr},
        {"OperandMap", "OperandMap"},
    };
    for (const auto& c : cases) {
        // Parameter set and operand map are plain objects and are deleted here. Elements are
        // handed on to a counted reference inside the loop.
        std::unique_ptr<SERI::IComplexType> object(factory.create(c.name));
        ASSERT_NE(object, nullptr) << c.name;
        if (c.className != nullptr) {
            EXPECT_STREQ(object->getClassName(), c.className) << c.name;
        }
        if (auto* element = dynamic_cast<USP::AElement*>(object.get())) {
            EXPECT_EQ(&element->getElementFactory(), &factory) << c.name;
            // Elements are counted: hand this one to a holder.
            const USP::CElementRef held(element);
            // Must come before the reference above goes out of scope. That reference destroys the
            // element at the end of the block, and the unique pointer would otherwise delete it a
            // second time.
            object.release();
        }
    }
    std::unique_ptr<SERI::IComplexType> set(factory.create("ParameterSet"));
    EXPECT_NE(dynamic_cast<PARI::CRwParamSet*>(set.get()), nullptr);
    std::unique_ptr<SERI::IComplexType> map(factory.create("OperandMap"));
    auto* operandMap = dynamic_cast<USP::COperandMap*>(map.get());
    ASSERT_NE(operandMap, nullptr);
    // The map is given the same operand factory that the element factory was built with.
    EXPECT_EQ(operandMap->getOperandFactory(), &operands);

    // Names must match whole and in case: a longer, shorter or differently written name gives
    // null, and so does a null name.
    for (const char* name : {"action", "ACTION", "Actions", "", "Segmentx", "Parameterset"}) {
        EXPECT_EQ(factory.create(name), nullptr) << name;
    }
    EXPECT_EQ(factory.create(nullptr), nullptr);
}

TEST_F(ElementFactoryByName, typedCreators_andTheCopyOfAnAction_useThisFactory)
{
    const USP::CElementRef action(factory.createAction());
    ASSERT_TRUE(action);
    // The action was not told which factory to use for the copy; it takes the one it was made by,
    // so the copy has the same services as its source.
    const USP::CElementRef copy = action->makeDeepCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(&copy->getElementFactory(), &factory);
    const USP::CElementRef combination(factory.createCombination());
    ASSERT_TRUE(combination);
    EXPECT_EQ(combination->getLevel(), USP::kLevelCombination);
    const USP::CElementRef pattern(factory.createPattern());
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->getLevel(), USP::kLevelPattern);
    std::unique_ptr<USP::CPatternReference> reference(factory.createPatternReference());
    ASSERT_NE(reference, nullptr);
    const USP::CElementRef segment(factory.createSegment());
    ASSERT_TRUE(segment);
    EXPECT_STREQ(segment->getClassName(), "Segment");
    EXPECT_EQ(segment->getLevel(), USP::kLevelSegment);
}

// The level's default of `id`, through the level's query.
using DefaultQuery = PARI::CParameterRef (USP::CElementDefaultFactory::*)(std::int32_t) const;
using DefaultSetQuery = PARI::CReadParamSet (USP::CElementDefaultFactory::*)() const;

// One element level with its two queries as member pointers, for a single default and for the
// whole set, so that one loop can run over the levels.
struct SLevel {
    const char* name;
    DefaultQuery one;
    DefaultSetQuery all;
    std::size_t count;
};

// The counts are fixed on purpose: adding or removing a built-in default of a level makes its
// number here wrong and has to be followed up.
const SLevel kLevels[] = {
    {"combination", &USP::CElementDefaultFactory::getDefaultCombinationProperty,
     &USP::CElementDefaultFactory::getDefaultCombinationProperties, 18},
    {"pattern", &USP::CElementDefaultFactory::getDefaultPatternProperty,
     &USP::CElementDefaultFactory::getDefaultPatternProperties, 97},
    {"segment", &USP::CElementDefaultFactory::getDefaultSegmentProperty,
     &USP::CElementDefaultFactory::getDefaultSegmentProperties, 35},
    {"action", &USP::CElementDefaultFactory::getDefaultActionProperty,
     &USP::CElementDefaultFactory::getDefaultActionProperties, 12},
};

TEST(ElementDefaultFactory, everyLevelHoldsItsBuiltInDefaults)
{
    const USP::CElementDefaultFactory defaults;
    for (const SLevel& level : kLevels) {
        EXPECT_EQ((defaults.*level.all)().size(), level.count) << level.name;
    }
}

TEST(ElementDefaultFactory, aDefaultIsAFreshCloneWithItsValueAndLimits)
{
    const USP::CElementDefaultFactory defaults;
    const PARI::CParameterRef first = defaults.getDefaultPatternProperty(Param::SEW_BREAK_AT_END);
    const PARI::CParameterRef second = defaults.getDefaultPatternProperty(Param::SEW_BREAK_AT_END);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Each query makes its own clone, so a caller may change what it gets. Both clones must still
    // carry the full value and limits.
    EXPECT_NE(first.get(), second.get());
    for (const PARI::CParameterRef* parameter : {&first, &second}) {
        EXPECT_EQ((*parameter)->getValue()->getLong(), 1);
        EXPECT_EQ((*parameter)->getMin()->getLong(), 0);
        EXPECT_EQ((*parameter)->getMax()->getLong(), 3);
    }
    // Changing a clone leaves the default.
    first->setLong(2);
    EXPECT_EQ(defaults.getDefaultPatternProperty(Param::SEW_BREAK_AT_END)->getValue()->getLong(), 1);

    // A property of another level only.
    EXPECT_FALSE(defaults.getDefaultActionProperty(Param::SEW_COMBINATION_REPEAT_COUNT));
    EXPECT_TRUE(defaults.getDefaultCombinationProperty(Param::SEW_COMBINATION_REPEAT_COUNT));
}

TEST(ElementDefaultFactory, typesValuesAndLimits_ofSampleRows)
{
    const USP::CElementDefaultFactory defaults;
    const PARI::CParameterRef speed = defaults.getDefaultCombinationProperty(Param::SEW_MAX_SPEED);
    ASSERT_TRUE(speed);
    // The largest signed 32-bit number, which leaves the speed without a real upper bound at this
    // level; the minimum is still 100.
    EXPECT_EQ(speed->getValue()->getLong(), 2147483647);
    EXPECT_EQ(speed->getMin()->getLong(), 100);
    const PARI::CParameterRef balance = defaults.getDefaultSegmentProperty(Param::SEW_BALANCE_X);
    ASSERT_TRUE(balance);
    EXPECT_FLOAT_EQ(balance->getValue()->getFloat(), 0.0F);
    EXPECT_FLOAT_EQ(balance->getMin()->getFloat(), -0.5F);
    EXPECT_FLOAT_EQ(balance->getMax()->getFloat(), 0.5F);
    const PARI::CParameterRef xBalanced = defaults.getDefaultActionProperty(Param::SEW_ACTION_HAS_TO_BE_X_BALANCED);
    ASSERT_TRUE(xBalanced);
    EXPECT_TRUE(xBalanced->getValue()->getBool());

    const PARI::CParameterRef release = defaults.getDefaultCombinationProperty(Param::SEW_COMBINATION_RELEASE_INFO);
    ASSERT_TRUE(release);
    const std::string text = release->getValue()->getString();
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text; the next line looks for its closing words.
    EXPECT_EQ(text.rfind("Dieser Parameter ist auf dem Level Combination und kann als InformationsTraeger", 0), 0U);
    EXPECT_NE(text.find("wo eine Beschreibung zu finden ist."), std::string::npos);
    // This text has no limits at all. The other text defaults carry limits that are empty strings,
    // which is why the next test leaves this id out.
    EXPECT_TRUE(release->isMinNull());
    EXPECT_TRUE(release->isMaxNull());

    // Each level has its own object for an id that several levels share.
    EXPECT_NE(defaults.getDefaultCombinationProperties().find(Param::SEW_MAX_SPEED),
              defaults.getDefaultSegmentProperties().find(Param::SEW_MAX_SPEED));
    // The sets are returned by value but refer to the same stored parameters, so two calls find
    // the same object. Only the query for a single property clones; changing something found in a
    // set would change the default itself.
    EXPECT_EQ(defaults.getDefaultCombinationProperties().find(Param::SEW_MAX_SPEED),
              defaults.getDefaultCombinationProperties().find(Param::SEW_MAX_SPEED));
}

TEST(ElementDefaultFactory, otherTextDefaults_areElidedWithEmptyLimits)
{
    const USP::CElementDefaultFactory defaults;
    std::size_t texts = 0;
    for (const SLevel& level : kLevels) {
        // Kept in a local variable so that the set lives as long as the loop over its parameters.
        const PARI::CReadParamSet set = (defaults.*level.all)();
        for (const auto& [id, parameter] : set.getParameters()) {
            const PARI::CVariant* value = parameter->getValue();
            // Passes over the release info with its different limits, parameters without a value,
            // and those that hold no text.
            if (id == Param::SEW_COMBINATION_RELEASE_INFO || value == nullptr || !value->isString()) {
                continue;
            }
            ++texts;
            EXPECT_EQ(value->getString(), "(...)") << id;
            // Stops the test here if there is no minimum, because the next line reads through it.
            ASSERT_NE(parameter->getMin(), nullptr) << id;
            EXPECT_EQ(parameter->getMin()->getString(), "") << id;
            EXPECT_EQ(parameter->getMax()->getString(), "") << id;
        }
    }
    // Without this the test would also pass if no text default were found and nothing had been
    // compared.
    EXPECT_GT(texts, 0U);
}

TEST(ElementDefaultFactory, setDefaultProperties_takesItsArgumentsInItsOrder_andBuildRestores)
{
    USP::CElementDefaultFactory defaults;
    PARI::CReadParamSet empty;
    // Empty sets replace the built-in ones completely; afterwards a query for any of the sample
    // ids gives an empty reference and not a fallback value.
    defaults.setDefaultProperties(empty, empty, empty, empty);
    for (const SLevel& level : kLevels) {
        EXPECT_EQ((defaults.*level.all)().size(), 0U) << level.name;
        for (const std::int32_t id : {1, 14, 22, 98, 634, 809}) {
            EXPECT_FALSE((defaults.*level.one)(id)) << level.name << " " << id;
        }
    }

    // One marker per set, in the order combination, segment, pattern, action.
    PARI::CReadParamSet sets[4];
    // Set i gets the id 900 + i, so the id found at a level tells which argument arrived there.
    for (std::int32_t i = 0; i < 4; ++i) {
        sets[i].addParameter(makeFloatParameter(900 + i, static_cast<float>(i)));
    }
    // Segment comes before pattern here, unlike in the table of levels above. All four arguments
    // have the same type, so a swap would compile; id 901 must be found at the segment and not at
    // the pattern.
    defaults.setDefaultProperties(sets[0], sets[1], sets[2], sets[3]);
    EXPECT_TRUE(defaults.getDefaultCombinationProperty(900));
    EXPECT_TRUE(defaults.getDefaultSegmentProperty(901));
    EXPECT_TRUE(defaults.getDefaultPatternProperty(902));
    EXPECT_TRUE(defaults.getDefaultActionProperty(903));
    EXPECT_FALSE(defaults.getDefaultPatternProperty(901));

    // Building again discards the sets that were put in, marker 900 included, and brings back the
    // full counts. It does not merge with what is there.
    defaults.buildDefaultProperties();
    for (const SLevel& level : kLevels) {
        EXPECT_EQ((defaults.*level.all)().size(), level.count) << level.name;
    }
    EXPECT_FALSE(defaults.getDefaultCombinationProperty(900));
    EXPECT_EQ(defaults.getDefaultPatternProperty(Param::SEW_BREAK_AT_END)->getMax()->getLong(), 3);
}

TEST(ElementDefaultFactory, descriptionsComeFromTheBuiltInTable)
{
    const USP::CElementDefaultFactory defaults;
    const USP::CDefaultPropertyDescriptionTable table;
    // Expected texts come from a separate table object, so the test holds for whatever the table
    // says, including its answer for an id that may have no entry.
    for (const std::int32_t id : {1, 14, 98, 634, 12345}) {
        EXPECT_EQ(defaults.getDescription(id), table.getDescription(id)) << id;
    }
}

}  // namespace
}  // namespace stitchmodeltest

namespace stitchmodeltest {
namespace {

TEST_F(ElementFactoryByName, segment_storesItsTitlePropertiesAndActions_andCopiesThemDeeply)
{
    const USP::CElementRef segment(factory.createSegment());
    static_cast<USP::CSegment&>(*segment).setTitle("Run");
    segment->addOwnParameter(makeFloatParameter(Param::SEW_THREAD_TENSION, 0.25F));
    for (const float x : {0.5F, 1.5F}) {
        USP::CAction* action = factory.createAction();
        // The action changes hands here: this reference ends with each round, and the one the
        // segment keeps as its parent is then what holds the action alive.
        const USP::CElementRef held(action);
        action->setFfx(x);
        segment->addChild(held);
    }
    const std::string xml = streamroundtrip::writeXmlFile(*segment);
    const USP::CElementRef read(factory.createSegment());
    // The stream state is the result of reading; the stored text is printed on failure to show
    // what was read.
    ASSERT_EQ(streamroundtrip::readXmlFile(xml, *read), SERI::kStateGood) << xml;
    EXPECT_EQ(read->getTitle(), "Run");
    EXPECT_TRUE(read->hasOwnParameter(Param::SEW_THREAD_TENSION));
    ASSERT_EQ(read->getChildCount(), 2);
    EXPECT_FLOAT_EQ(read->getChild(1)->getFfx(), 1.5F);
    // The owner link is not part of the comparison of texts, so it is checked by itself: the
    // children must point to the segment that read them.
    EXPECT_EQ(read->getChild(1)->getOwner(), read.get());
    // Writing the read segment again must give the same text, which covers stored details the
    // single checks above do not name.
    EXPECT_EQ(streamroundtrip::writeXmlFile(*read), xml);

    const USP::CElementRef copy = segment->makeDeepCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getTitle(), "Run");
    ASSERT_EQ(copy->getChildCount(), 2);
    // The copy has its own actions; shared ones would carry a change in one segment over to the
    // other.
    EXPECT_NE(copy->getChild(0), segment->getChild(0));
    EXPECT_FLOAT_EQ(copy->getChild(0)->getFfx(), 0.5F);

    // A stored segment holds actions only.
    std::string wrongLevel = xml;
    // Turns each stored action into a segment. The quotes are part of the search, so only the
    // whole name matches: 8 characters with quotes. The replacement does not contain the searched
    // text, so the search can go on from the same position and comes to an end.
    for (std::size_t at = wrongLevel.find("\"Action\""); at != std::string::npos;
         at = wrongLevel.find("\"Action\"", at)) {
        wrongLevel.replace(at, 8, "\"Segment\"");
    }
    // Makes sure something was replaced. Otherwise the refusal below would be tested with the
    // valid text.
    ASSERT_NE(wrongLevel, xml);
    const USP::CElementRef refused(factory.createSegment());
    EXPECT_NE(streamroundtrip::readXmlFile(wrongLevel, *refused), SERI::kStateGood);
    // A refused child must not stay behind in the segment, even though reading had already begun.
    EXPECT_EQ(refused->getChildCount(), 0);
}

}  // namespace
}  // namespace stitchmodeltest
