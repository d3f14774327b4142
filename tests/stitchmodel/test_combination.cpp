// The combination: its check and warnings, geometry, repeat remainder, mirroring, release text, deep copy and links.
#include "PatternTreeDoubles.h"

#include "USPModel/CControlLink.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/IRepeatCondition.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

namespace stitchmodeltest {
namespace {

namespace Param = USP::Param;
using USP::CElementRef;

class CombinationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = CElementRef(new USP::CCombination(factory));
        combination().setParameterNotifier(&notifier);
    }

    USP::CCombination& combination() { return static_cast<USP::CCombination&>(*root); }
    USP::CPattern& addPattern(const std::string& title)
    {
        auto* pattern = new USP::CPattern(factory);
        pattern->setTitle(title);
        combination().addChild(CElementRef(pattern));
        return *pattern;
    }
    void setCombinationMode(bool on)
    {
        combination().setRootIdList(
            {{Param::SEW_MODE_IS_COMBINATION,
              USP::COperandRef(new USP::CControlLink(makeBoolParameter(Param::SEW_MODE_IS_COMBINATION, on)))}});
    }
    double linkedValue(std::int32_t id, bool secondary)
    {
        const USP::COperandRef link = secondary ? combination().findSecondaryLink(id) : combination().findLink(id);
        double value = -1.0;
        EXPECT_TRUE(link && link->getValue(value)) << id;
        return value;
    }

    CTreeFactory factory;
    CRecordingNotifier notifier;
    CElementRef root;
};

TEST_F(CombinationTest, withoutPatterns_checkFailsWithError11_onlyOutsideCombinationMode)
{
    EXPECT_FALSE(combination().checkValueRanges());
    const std::vector<SReport> errors = reportsOf(factory.errors, true, 11);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].text, "\r\nCombinationInfo: (combination)");

    factory.errors.reports.clear();
    setCombinationMode(true);
    EXPECT_FALSE(combination().checkValueRanges());
    EXPECT_TRUE(factory.errors.reports.empty());
}

TEST_F(CombinationTest, withoutPatterns_extentsKeepTheResetValues_andTheBaselineIs0)
{
    combination().setMaxStepX(3.0);
    combination().setMaxAbsY(2.0);
    EXPECT_TRUE(combination().computeExtents());
    EXPECT_EQ(combination().getMaxStepX(), 0.0F);
    EXPECT_EQ(combination().getOffsetRangeX(), 0.0F);
    EXPECT_EQ(combination().getMaxStepY(), 0.0F);
    EXPECT_EQ(combination().getMaxAbsY(), 2.0F);
    EXPECT_EQ(combination().getMinX(), 0.0F);
    EXPECT_EQ(combination().getMaxY(), 0.0F);
    EXPECT_EQ(combination().getFirstMovement().x, 0.0F);
    EXPECT_EQ(combination().getSmallestLimitValue(), INT_MAX);

    EXPECT_TRUE(combination().updateBaselinePosition());
    EXPECT_EQ(linkedValue(Param::SEW_BASELINE_POSITION, true), 0.0);
}

TEST_F(CombinationTest, extents_aggregateThePatterns_andStopAtAFailingOne)
{
    for (const float width : {2.0F, 3.0F}) {
        USP::CPattern& pattern = addPattern("P");
        auto* segment = new CTestSegment(factory);
        segment->width = width;
        segment->setMaxStepX(width);
        segment->setRangeX(-width, width);
        pattern.addChild(CElementRef(segment));
    }
    combination().addOwnParameter(makeLongParameter(Param::SEW_MAX_SPEED, 700, 0, 1000));
    EXPECT_TRUE(combination().computeExtents());
    EXPECT_EQ(combination().getMaxStepX(), 3.0F);
    EXPECT_EQ(combination().getMinX(), -3.0F);
    EXPECT_EQ(combination().getMaxX(), 3.0F);
    EXPECT_EQ(combination().getSmallestLimitValue(), 700);

    static_cast<CTestSegment*>(combination().getChild(1)->getChild(0))->computes = false;
    EXPECT_FALSE(combination().computeExtents());
}

struct SRepeatCase {
    std::int32_t before;
    std::int32_t remainder;
    std::int32_t after;
    std::int32_t expected;
};

TEST_F(CombinationTest, repeatCountChange_movesTheRemainderWithinOneAndTheCount)
{
    for (const SRepeatCase& row :
         {SRepeatCase{3, 2, 5, 4}, SRepeatCase{5, 1, 3, 1}, SRepeatCase{3, 2, 0, 0}, SRepeatCase{2, 4, 4, 4}}) {
        SCOPED_TRACE(std::to_string(row.before) + " -> " + std::to_string(row.after));
        CElementRef element(new USP::CCombination(factory));
        auto& tree = static_cast<USP::CCombination&>(*element);
        tree.setParameterNotifier(&notifier);
        const PARI::CParameterRef count =
            addOwn(tree, makeLongParameter(Param::SEW_COMBINATION_REPEAT_COUNT, row.before, 0, 10));
        tree.addOwnParameter(makeLongParameter(Param::SEW_COMBINATION_REPEAT_REMAINDER, row.remainder, 0, 10));
        ASSERT_TRUE(tree.linkRepeatCount());
        notifier.published.clear();
        notifier.noticed.clear();

        count->setLong(row.after);
        tree.findLink(Param::SEW_COMBINATION_REPEAT_COUNT)->notify();

        ASSERT_EQ(notifier.published.size(), 1U);
        EXPECT_EQ(notifier.published[0]->getId(), Param::SEW_COMBINATION_REPEAT_REMAINDER);
        EXPECT_EQ(notifier.published[0]->getValue()->getLong(), row.expected);
        EXPECT_EQ(notifier.noticed, std::vector<std::int32_t>{Param::SEW_COMBINATION_REPEAT_REMAINDER});
        EXPECT_EQ(tree.getRepeatCountCopy()->getValue()->getLong(), row.after);
        tree.unlinkRepeatCount();
    }
}

TEST_F(CombinationTest, repeatLinks_makeAMissingRemainderFromTheCount_andOneConditionInBothSlots)
{
    const PARI::CParameterRef count =
        addOwn(combination(), makeLongParameter(Param::SEW_COMBINATION_REPEAT_COUNT, 2, 0, 9));
    count->setLong(5);
    ASSERT_TRUE(combination().linkRepeatCount());

    const PARI::CParameterRef remainder =
        combination().findSecondaryLinkParameter(Param::SEW_COMBINATION_REPEAT_REMAINDER);
    ASSERT_TRUE(remainder);
    EXPECT_EQ(remainder->getValue()->getLong(), 5);
    EXPECT_EQ(remainder->getValue(PARI::kLayerDefault, false)->getLong(), 2);
    EXPECT_EQ(remainder->getMax()->getLong(), 9);
    EXPECT_FALSE(combination().hasOwnParameter(Param::SEW_COMBINATION_REPEAT_REMAINDER));
    ASSERT_NE(combination().getMyRepeatCondition(), nullptr);
    EXPECT_EQ(combination().getMyRepeatCondition(), combination().getRemainderRepeatCondition());
    EXPECT_STREQ(combination().getMyRepeatCondition()->getConditionName(), "PARI::SEW_COMBINATION_REPEAT_REMAINDER");

    combination().unlinkRepeatCount();
    EXPECT_EQ(combination().getMyRepeatCondition(), nullptr);
    EXPECT_FALSE(combination().findLink(Param::SEW_COMBINATION_REPEAT_COUNT));
}

TEST_F(CombinationTest, mirroringTwice_restoresTheOffset)
{
    const PARI::CParameterRef offset =
        addOwn(combination(), makeFloatParameter(Param::SEW_COMBINATION_OFFSET_X, 0.25F));
    combination().mirrorHorizontally();
    EXPECT_FLOAT_EQ(offset->getValue()->getFloat(), -0.25F);
    combination().mirrorHorizontally();
    EXPECT_FLOAT_EQ(offset->getValue()->getFloat(), 0.25F);
}

TEST_F(CombinationTest, releaseText_warnsOnlyOnTheExactDraftMarker)
{
    const struct {
        const char* text;
        bool warns;
    } rows[] = {{"DRAFT .......  NOT APPROVED", true}, {"DRAFT ....... NOT APPROVED", false}, {"", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        factory.errors.reports.clear();
        CElementRef element(new USP::CCombination(factory));
        element->addOwnParameter(makeTextParameter(Param::SEW_COMBINATION_RELEASE_INFO, row.text));
        EXPECT_TRUE(static_cast<USP::CCombination&>(*element).linkReleaseInfo());
        const std::vector<SReport> warnings = reportsOf(factory.errors, false, 2);
        ASSERT_EQ(warnings.size(), row.warns ? 1U : 0U);
        if (row.warns) {
            EXPECT_EQ(warnings[0].parameterId, Param::SEW_COMBINATION_RELEASE_INFO);
            EXPECT_EQ(warnings[0].text,
                      "\r\nIn pattern <(combination)> Release info text found:\r\n.\r\n <<<  "
                      "DRAFT .......  NOT APPROVED  >>>\r\n.\r\n--> Please inform \"Loomcraft\" "
                      "staff\r\n");
        }
        EXPECT_TRUE(element->findSecondaryLink(Param::SEW_COMBINATION_RELEASE_INFO));
    }
}

TEST_F(CombinationTest, missingReleaseTextAndUserFlag_areLinkedOverFreshParametersOutsideTheOwnSet)
{
    EXPECT_TRUE(combination().linkReleaseInfo());
    const PARI::CParameterRef release = combination().findSecondaryLinkParameter(Param::SEW_COMBINATION_RELEASE_INFO);
    ASSERT_TRUE(release);
    const std::string text = release->getValue(PARI::kLayerDefault, false)->getString();
    EXPECT_EQ(text.rfind("Dieser Parameter ist auf dem Level Combination", 0), 0U);
    EXPECT_NE(text.find("InformationsTr\xE4ger"), std::string::npos);
    EXPECT_EQ(linkedValue(Param::SEW_PATTERN_HAS_USER_SETTINGS, true), 0.0);
    EXPECT_EQ(combination().getOwnParameters(), nullptr);
}

TEST_F(CombinationTest, lengthControlModeOff_withOnlyLengthControlledPatterns_warns17_andRivalsWarn18)
{
    combination().addOwnParameter(makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, 0, 0, 10));
    USP::CPattern& pattern = addPattern("Buttonhole");
    pattern.addChild(CElementRef(new CTestSegment(factory)));
    pattern.addOwnParameter(makeBoolParameter(Param::SEW_LMS_IS_ACTIVE, true));

    EXPECT_TRUE(combination().checkValueRanges());
    ASSERT_EQ(reportsOf(factory.errors, false, 17).size(), 1U);
    EXPECT_EQ(reportsOf(factory.errors, false, 17)[0].parameterId, Param::SEW_LENGTH_CONTROL_MODE);
    EXPECT_TRUE(reportsOf(factory.errors, false, 18).empty());
    EXPECT_TRUE(reportsOf(factory.errors, false, 5).empty());

    factory.errors.reports.clear();
    pattern.addOwnParameter(makeBoolParameter(Param::SEW_MANUAL_IS_ACTIVE, true));
    EXPECT_TRUE(combination().checkValueRanges());
    ASSERT_EQ(reportsOf(factory.errors, false, 17).size(), 1U);
    const std::vector<SReport> rivals = reportsOf(factory.errors, false, 18);
    ASSERT_EQ(rivals.size(), 1U);
    EXPECT_EQ(rivals[0].parameterId, Param::SEW_MANUAL_IS_ACTIVE);
    const std::string rival =
        "\r\nIn pattern <Buttonhole> property <SEW_MANUAL_IS_ACTIVE> rivals property "
        "<SEW_LMS_IS_ACTIVE> one of them must win!!!\r\n";
    // Later warnings carry the earlier messages in front of the element's path.
    EXPECT_EQ(rivals[0].text.rfind(rival, 0), 0U);
    EXPECT_NE(rivals[0].text.find("This property value is set to OFF."), std::string::npos);
}

TEST_F(CombinationTest, lengthControlMode_withoutAnyLengthControlledPattern_warns5)
{
    combination().addOwnParameter(makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, 2, 0, 10));
    addPattern("Plain").addChild(CElementRef(new CTestSegment(factory)));
    EXPECT_TRUE(combination().checkValueRanges());
    const std::vector<SReport> warnings = reportsOf(factory.errors, false, 5);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0].text,
              "\r\nThis property needs one of them: SEW_LMS_IS_ACTIVE or SEW_STITCH_COUNTER_IS_ACTIVE or "
              "SEW_MM_COUNTER_IS_ACTIVE etc.\r\n\r\nCombinationInfo: (combination)");
}

TEST_F(CombinationTest, lengthControlInCombinationMode_isError29)
{
    combination().addOwnParameter(makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, 2, 0, 10));
    addPattern("P").addChild(CElementRef(new CTestSegment(factory)));
    setCombinationMode(true);
    EXPECT_FALSE(combination().checkValueRanges());
    const std::vector<SReport> errors = reportsOf(factory.errors, true, 29);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].text, "ButtonholeMode in CombinationMode");
}

TEST_F(CombinationTest, deepCopy_hasIdTitlePropertiesAndPatternCopies_butNoLinks)
{
    combination().setObjectId(17);
    combination().setTitle("Border");
    combination().addOwnParameter(makeFloatParameter(Param::SEW_COMBINATION_OFFSET_X, 0.5F));
    addPattern("A").addChild(CElementRef(new CTestSegment(factory)));
    addPattern("B");
    combination().linkGeometryProperties();
    ASSERT_FALSE(combination().getLinks().getLinks().empty());

    const CElementRef copy = combination().makeDeepCopy();
    ASSERT_TRUE(copy);
    auto& copied = static_cast<USP::CCombination&>(*copy);
    EXPECT_EQ(copied.getObjectId(), 17);
    EXPECT_EQ(copied.getTitle(), "Border");
    EXPECT_TRUE(copied.hasOwnParameter(Param::SEW_COMBINATION_OFFSET_X));
    ASSERT_EQ(copied.getChildCount(), 2);
    EXPECT_NE(copied.getChild(0), combination().getChild(0));
    EXPECT_EQ(copied.getChild(0)->getTitle(), "A");
    EXPECT_EQ(copied.getChild(0)->getChildCount(), 1);
    EXPECT_EQ(copied.getChild(1)->getOwner(), &copied);
    EXPECT_TRUE(copied.getLinks().getLinks().empty());
    EXPECT_FALSE(copied.isConsistent());
    EXPECT_EQ(copied.getNameText(), "__invalid__");

    EXPECT_TRUE(copied.linkGeometryProperties());
    EXPECT_TRUE(copied.findLink(Param::SEW_COMBINATION_SCALE_X));
}

TEST_F(CombinationTest, missingScale_isLinkedOverAFreshParameter_thatStaysOutOfTheOwnSet)
{
    EXPECT_TRUE(combination().linkGeometryProperties());
    const PARI::CParameterRef scale = combination().findLinkParameter(Param::SEW_COMBINATION_SCALE_X);
    ASSERT_TRUE(scale);
    EXPECT_FLOAT_EQ(scale->getValue()->getFloat(), 1.0F);
    EXPECT_FLOAT_EQ(scale->getMin()->getFloat(), 0.0F);
    EXPECT_FLOAT_EQ(scale->getMax()->getFloat(), 1.0F);
    EXPECT_FALSE(combination().hasOwnParameter(Param::SEW_COMBINATION_SCALE_X));
    EXPECT_TRUE(combination().findLink(Param::SEW_COMBINATION_OVERALL_WIDTH));
}

TEST_F(CombinationTest, siblingIndexWithoutValue_warns16_andLinksAZero)
{
    combination().addOwnParameter(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_PATTERN_SIBLING_INDEX))));
    EXPECT_TRUE(combination().linkGeometryProperties());
    ASSERT_EQ(reportsOf(factory.errors, false, 16).size(), 1U);
    EXPECT_EQ(linkedValue(Param::SEW_PATTERN_SIBLING_INDEX, false), 0.0);
}

TEST_F(CombinationTest, rootLinks_areFoundAfterTheOwnLinks_andTheirIdsAscend)
{
    const USP::COperandRef first(new USP::CControlLink(makeLongParameter(Param::SEW_MAX_SPEED, 500, 0, 1000)));
    const USP::COperandRef second(new USP::CControlLink(makeFloatParameter(Param::SEW_BALANCE_X, 0.1F)));
    combination().setRootIdList({{Param::SEW_BALANCE_X, second}, {Param::SEW_MAX_SPEED, first}});
    EXPECT_EQ(combination().findLink(Param::SEW_MAX_SPEED), first);
    std::vector<std::int32_t> ids;
    combination().getRootIdSet().toVector(ids);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{Param::SEW_MAX_SPEED, Param::SEW_BALANCE_X}));

    USP::CPattern& pattern = addPattern("P");
    pattern.setRootSecondaryIdList({{Param::SEW_RANGE_SEWABLE, second}});
    EXPECT_EQ(combination().findSecondaryLink(Param::SEW_RANGE_SEWABLE), second);
    EXPECT_EQ(pattern.findInheritedSecondaryLink(Param::SEW_RANGE_SEWABLE), second);
}

TEST_F(CombinationTest, consistencyCheck_linksTheTree_andUnlinkingRemovesTheLinks)
{
    USP::CPattern& pattern = addPattern("P");
    pattern.addChild(CElementRef(new CTestSegment(factory)));
    combination().addOwnParameter(makeBoolParameter(Param::SEW_COMBINATION_MIRROR_HORIZONTAL, false));
    EXPECT_TRUE(combination().unlinkAll());

    ASSERT_TRUE(combination().checkConsistency(true));
    EXPECT_TRUE(combination().isValid());
    for (const std::int32_t id :
         {Param::SEW_COMBINATION_SCALE_X, Param::SEW_COMBINATION_SCALE_Y, Param::SEW_COMBINATION_MIRROR_HORIZONTAL}) {
        EXPECT_TRUE(combination().findLink(id)) << id;
    }
    for (const std::int32_t id :
         {Param::SEW_COMBINATION_RELEASE_INFO, Param::SEW_PATTERN_HAS_USER_SETTINGS, Param::SEW_BASELINE_POSITION}) {
        EXPECT_TRUE(combination().findSecondaryLink(id)) << id;
    }
    EXPECT_TRUE(combination().unlinkAll());
    EXPECT_FALSE(combination().findLink(Param::SEW_COMBINATION_SCALE_X));
    EXPECT_FALSE(combination().findSecondaryLink(Param::SEW_COMBINATION_RELEASE_INFO));
}

TEST_F(CombinationTest, isValid_beforeLinking_isError34)
{
    EXPECT_FALSE(combination().isValid());
    const std::vector<SReport> errors = reportsOf(factory.errors, true, 34);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].text, " ElementName = Combination,  \r\nCombinationInfo: (combination)");
}

TEST_F(CombinationTest, commitAsDefault_dropsNumberIdAndAuthor)
{
    for (const std::int32_t id :
         {Param::SEW_COMBINATION_NUMBER, Param::SEW_SAP_COMBINATION_ID, Param::SEW_DESIGN_AUTHOR}) {
        combination().addOwnParameter(makeTextParameter(id, "x"));
    }
    combination().addOwnParameter(makeFloatParameter(Param::SEW_COMBINATION_OFFSET_X, 0.5F));
    combination().commitTemporaryValues(true);
    PARI::CParamIdKeySet ids;
    combination().collectOwnParameterIds(ids);
    std::vector<std::int32_t> left;
    ids.toVector(left);
    EXPECT_EQ(left, std::vector<std::int32_t>{Param::SEW_COMBINATION_OFFSET_X});
}

}  // namespace
}  // namespace stitchmodeltest
