// The consistency check of the element base: link steps, warnings, ranges and scale limits.
#include "ElementDoubles.h"

#include "USPModel/CControlLink.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementReportCodes.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "CElementTraceRecorder.h"

#include <gtest/gtest.h>

namespace stitchmodeltest {
namespace {

using USP::CElementRef;
namespace Param = USP::Param;

// Fixture for the consistency checks: a combination "C" with one pattern "P", whose reports are
// collected by the factory's error manager. Errors, warnings and their texts are read back from
// there. The notifier and the factory are declared before the root, so they are still alive while
// the tree is destroyed.
class ElementCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = CElementRef(new CTestElement(factory, USP::kLevelCombination, "C"));
        pattern = &static_cast<CTestElement&>(*root).addNew("P");
    }

    // Holds for each test of this fixture: a wrong-level call that slips into a link or check step
    // fails the test, even if its result looks right.
    void TearDown() override { EXPECT_TRUE(assertions.getAssertions().empty()); }

    // Reports pile up during a test in the order they were raised. A test that checks several
    // cases has to clear them in between.
    std::vector<SReport>& reports() { return factory.errors.reports; }

    CInstalledTraceRecorder assertions;
    CTestElementFactory factory;
    CRecordingNotifier notifier;
    CElementRef root;
    CTestElement* pattern{nullptr};
};

TEST_F(ElementCheckTest, stitchDensityWithoutSizeFactor_isRemovedWithWarning12)
{
    pattern->addOwnParameter(makeFloatParameter(Param::SEW_STITCH_DENSITY, 0.4F));
    // Satin is set so that only the absent size factor can be the cause of the removal.
    pattern->satin = true;
    pattern->linkElongation();
    ASSERT_EQ(reports().size(), 1U);
    EXPECT_FALSE(reports()[0].error);
    EXPECT_EQ(reports()[0].code, USP::kWarningInvalidPropertyIgnored);
    EXPECT_EQ(reports()[0].parameterId, Param::SEW_STITCH_DENSITY);
    EXPECT_EQ(reports()[0].text,
              "\r\nCombinationInfo: C || P\r\nparameter SEW_STITCH_DENSITY will be removed "
              "because it needs elongation as well...\r\n");
    // The parameter leaves the element itself and not just the link list, so a later link step
    // will not find it again.
    EXPECT_FALSE(pattern->hasOwnParameter(Param::SEW_STITCH_DENSITY));
    EXPECT_FALSE(pattern->findLink(Param::SEW_STITCH_DENSITY));
}

TEST_F(ElementCheckTest, elongationCases)
{
    // Each row gives the own properties and the satin state, then what must be linked, what must
    // be removed and which warnings follow, in order. A missing partner has two outcomes: satin
    // density without satin is removed, while a size factor without density stays linked and only
    // draws a warning.
    struct SCase {
        const char* name;
        std::vector<std::int32_t> owned;
        bool satin;
        std::vector<std::int32_t> linkedFollowed;
        std::vector<std::int32_t> removed;
        std::vector<std::int32_t> warnings;
    } cases[] = {
        {"satin density with Y elongation and satin",
         {Param::SEW_ELONGATION_Y, Param::SEW_ELONGATION_SATIN_DENSITY},
         true,
         {Param::SEW_ELONGATION_Y, Param::SEW_ELONGATION_SATIN_DENSITY},
         {},
         {}},
        {"satin density without satin segment",
         {Param::SEW_ELONGATION_X, Param::SEW_ELONGATION_SATIN_DENSITY},
         false,
         {Param::SEW_ELONGATION_X},
         {Param::SEW_ELONGATION_SATIN_DENSITY},
         {USP::kWarningInvalidPropertyIgnored}},
        {"size factor with satin and no density",
         {Param::SEW_ELONGATION_SIZE_FACTOR},
         true,
         {Param::SEW_ELONGATION_SIZE_FACTOR},
         {},
         {USP::kWarningNeedsCollaborationProperty}},
        {"size factor and density with satin",
         {Param::SEW_ELONGATION_SIZE_FACTOR, Param::SEW_STITCH_DENSITY},
         true,
         {Param::SEW_ELONGATION_SIZE_FACTOR, Param::SEW_STITCH_DENSITY},
         {},
         {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new element without an owner for each row, so nothing is inherited and no property or
        // link carries over from the row before.
        CElementRef element(new CTestElement(factory, USP::kLevelPattern));
        auto& tested = static_cast<CTestElement&>(*element);
        tested.satin = c.satin;
        for (const std::int32_t id : c.owned) {
            tested.addOwnParameter(makeFloatParameter(id, 1.5F));
        }
        reports().clear();
        tested.linkElongation();
        for (const std::int32_t id : c.linkedFollowed) {
            EXPECT_TRUE(tested.findLink(id)) << id;
        }
        for (const std::int32_t id : c.removed) {
            EXPECT_FALSE(tested.hasOwnParameter(id)) << id;
        }
        // This has to stop the test on a mismatch, because the loop below reads one report for
        // each expected warning by index.
        ASSERT_EQ(reports().size(), c.warnings.size());
        for (std::size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_EQ(reports()[i].code, c.warnings[i]);
        }
    }
}

TEST_F(ElementCheckTest, elongationValues_becomeTheElementsFactors)
{
    // 2.5 and 1.25 are exact in binary, so the float parameter and the double factor can be
    // compared without rounding. Y has no parameter and keeps the neutral factor 1.
    pattern->addOwnParameter(makeFloatParameter(Param::SEW_ELONGATION_SIZE_FACTOR, 2.5F));
    pattern->addOwnParameter(makeFloatParameter(Param::SEW_ELONGATION_X, 1.25F));
    pattern->linkElongation();
    EXPECT_DOUBLE_EQ(pattern->getElongationSizeFactor(), 2.5);
    EXPECT_DOUBLE_EQ(pattern->getElongationX(), 1.25);
    EXPECT_DOUBLE_EQ(pattern->getElongationY(), 1.0);
}

TEST_F(ElementCheckTest, balanceYOnARotatedElement_getsABalanceXLinkAndWarning4)
{
    pattern->addOwnParameter(makeFloatParameter(Param::SEW_BALANCE_Y, 0.1F));
    // The rotation is what calls for balance X here; the next test leaves it out and gets no extra
    // link.
    pattern->addOwnParameter(makeFloatParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE, 90.0F));
    pattern->linkBalance();
    const PARI::CParameterRef added = pattern->findLinkParameter(Param::SEW_BALANCE_X);
    ASSERT_TRUE(added);
    EXPECT_FLOAT_EQ(added->getMin()->getFloat(), -0.5F);
    EXPECT_FLOAT_EQ(added->getMax()->getFloat(), 0.5F);
    // The added balance X exists as a link only. The element's own properties stay as they were,
    // so the addition does not turn into a property of the pattern.
    EXPECT_FALSE(pattern->hasOwnParameter(Param::SEW_BALANCE_X));
    ASSERT_EQ(reports().size(), 1U);
    EXPECT_EQ(reports()[0].code, USP::kWarningDefaultPropertyAdded);
    EXPECT_EQ(reports()[0].parameterId, Param::SEW_BALANCE_X);
    EXPECT_EQ(reports()[0].text,
              "\r\nCombinationInfo: C || P\r\nReason: Pattern has DirectionalSewing and needs "
              "balanceX in rotated state.\r\n");
}

TEST_F(ElementCheckTest, balanceYWithoutRotation_addsNothing)
{
    pattern->addOwnParameter(makeFloatParameter(Param::SEW_BALANCE_Y, 0.1F));
    pattern->linkBalance();
    EXPECT_TRUE(pattern->findLink(Param::SEW_BALANCE_Y));
    EXPECT_FALSE(pattern->findLink(Param::SEW_BALANCE_X));
    EXPECT_TRUE(reports().empty());
}

TEST_F(ElementCheckTest, scaleLimitsX_withZeroExtremaAndNoStepLinks_are0And1000)
{
    // The start values lie outside the expected answer, so the test notices if either output is
    // left unwritten.
    double lower = -1.0;
    double upper = -1.0;
    pattern->getScaleLimitsX(lower, upper);
    EXPECT_DOUBLE_EQ(lower, 0.0);
    EXPECT_DOUBLE_EQ(upper, 1000.0);
}

TEST_F(ElementCheckTest, scaleLimitsX_fromInheritedStepLinks)
{
    // Both step limits are linked at the root, while the limits are asked of the pattern, so they
    // have to be found by inheritance.
    root->addLink(
        Param::SEW_MIN_STEP_X,
        USP::COperandRef(new USP::CControlLink(makeLimitedParameter(Param::SEW_MIN_STEP_X, 0.0F, -0.2F, 0.3F))));
    root->addLink(
        Param::SEW_MAX_STEP_X,
        USP::COperandRef(new USP::CControlLink(makeLimitedParameter(Param::SEW_MAX_STEP_X, 0.0F, -9.0F, 6.0F))));
    // Entries 0 and 1 go with the minimum step, entries 2 and 3 with the maximum step. The
    // quotients are 0.1 and 0.3 for the lower limit, 3 and 2 for the upper. The larger one counts
    // below and the smaller one above, so the scale meets the step limits on both sides.
    pattern->extrema[0] = -2.0;
    pattern->extrema[1] = 1.0;
    pattern->extrema[2] = -3.0;
    pattern->extrema[3] = 3.0;
    double lower = 0.0;
    double upper = 0.0;
    pattern->getScaleLimitsX(lower, upper);
    EXPECT_DOUBLE_EQ(lower, 0.3);  // max(|-0.2 / -2|, |0.3 / 1|)
    EXPECT_DOUBLE_EQ(upper, 2.0);  // min(|-9 / -3|, |6 / 3|)
}

TEST_F(ElementCheckTest, scaleLimitsY_withZeroExtrema_are0And100)
{
    double lower = -1.0;
    double upper = -1.0;
    // Same start as for X, but without extrema the Y limit ends at 100 and not at 1000.
    pattern->getScaleLimitsY(lower, upper);
    EXPECT_DOUBLE_EQ(lower, 0.0);
    EXPECT_DOUBLE_EQ(upper, 100.0);
}

TEST_F(ElementCheckTest, machineRangeX)
{
    double lower = 0.0;
    double upper = 0.0;
    // Without a range link the call still succeeds and answers the default range.
    EXPECT_TRUE(pattern->getMachineRangeX(lower, upper));
    EXPECT_DOUBLE_EQ(lower, -4.5);
    EXPECT_DOUBLE_EQ(upper, 4.5);
    EXPECT_TRUE(reports().empty());  // no warning while the element is not consistent

    // The minimum 3 lies above the maximum -3. Such a reversed range makes the call fail and is
    // reported as an error, not as a warning.
    root->addLink(
        Param::SEW_MACHINE_RANGE_X,
        USP::COperandRef(new USP::CControlLink(makeLimitedParameter(Param::SEW_MACHINE_RANGE_X, 0.0F, 3.0F, -3.0F))));
    EXPECT_FALSE(pattern->getMachineRangeX(lower, upper));
    ASSERT_EQ(reports().size(), 1U);
    EXPECT_TRUE(reports()[0].error);
    EXPECT_EQ(reports()[0].code, USP::kErrorMachineRangeX);
    EXPECT_EQ(reports()[0].text, "\r\nCombinationInfo: C || P");
}

TEST_F(ElementCheckTest, machineRangeX_withoutLinkOnAConsistentElement_warnsFirst)
{
    // The flag is set by hand, without a check that would link anything. That reaches the case of
    // a consistent element with no range link, which warns but still answers true.
    pattern->setConsistent(true);
    double lower = 0.0;
    double upper = 0.0;
    EXPECT_TRUE(pattern->getMachineRangeX(lower, upper));
    ASSERT_EQ(reports().size(), 1U);
    EXPECT_EQ(reports()[0].code, USP::kWarningMachineRangeUnknown);
}

TEST_F(ElementCheckTest, sewableRange_withoutLink_warns9AndAnswersTheWideDefaults)
{
    double lower = 0.0;
    double upper = 0.0;
    // Unlike the machine range, this one warns although the pattern was never made consistent. The
    // answer stays usable: true with wide limits.
    EXPECT_TRUE(pattern->getSewableRange(lower, upper));
    EXPECT_DOUBLE_EQ(lower, -10000.0);
    EXPECT_DOUBLE_EQ(upper, 10000.0);
    ASSERT_EQ(reports().size(), 1U);
    EXPECT_EQ(reports()[0].code, USP::kWarningSewableRangeUnknown);
}

TEST_F(ElementCheckTest, restrictParameterRange_roundsToThousandths)
{
    const PARI::CParameterRef parameter = makeLimitedParameter(Param::SEW_BALANCE_X, 0.5F, 0.0F, 1.0F);
    // The range is only narrowed. The lower bound 0.12345 becomes 0.123, while the asked upper
    // bound 2 lies beyond the present maximum 1 and leaves it there.
    EXPECT_EQ(pattern->restrictParameterRange(0.12345F, 2.0F, parameter), 0);
    EXPECT_FLOAT_EQ(parameter->getMin()->getFloat(), 0.123F);
    EXPECT_FLOAT_EQ(parameter->getMax()->getFloat(), 1.0F);
    // An empty reference is accepted and gives the same answer 0 as a successful call.
    EXPECT_EQ(pattern->restrictParameterRange(0.0F, 1.0F, {}), 0);
}

TEST_F(ElementCheckTest, narrowScaleBounds)
{
    const PARI::CParameterRef parameter = makeLimitedParameter(Param::SEW_SCALE_MEASURE_Y, 1.0F, 2.0F, 8.0F);
    double lower = 0.0;
    double upper = 10.0;
    USP::AElement::narrowScaleBounds(1.0, 2.0, lower, upper, parameter);
    EXPECT_DOUBLE_EQ(lower, 1.0);  // raised from 0.5 to 2 / 2
    EXPECT_DOUBLE_EQ(upper, 4.0);  // 8 / 2
    // The parameter again asks for a lower bound of 2 / 2 = 1, but the upper bound is only 0.1.
    // The lower bound stops at the upper one, so the two never cross here.
    lower = 0.0;
    upper = 0.1;
    USP::AElement::narrowScaleBounds(1.0, 2.0, lower, upper, parameter);
    EXPECT_DOUBLE_EQ(lower, 0.1);
}

TEST_F(ElementCheckTest, valueOutOfRange_warns16)
{
    // 0.9 is above the maximum 0.5 and 0.1 is inside, so just the first of the two may be
    // reported.
    pattern->addOwnParameter(makeLimitedParameter(Param::SEW_BALANCE_X, 0.9F, -0.5F, 0.5F));
    pattern->addOwnParameter(makeLimitedParameter(Param::SEW_BALANCE_Y, 0.1F, -0.5F, 0.5F));
    // A value out of range is reported but does not make the check fail; callers that need to know
    // must look at the reports.
    EXPECT_TRUE(pattern->checkValueRanges());
    ASSERT_EQ(reports().size(), 1U);
    EXPECT_EQ(reports()[0].code, USP::kWarningPropertyInconsistent);
    EXPECT_EQ(reports()[0].parameterId, Param::SEW_BALANCE_X);
    EXPECT_EQ(reports()[0].text,
              "\r\n <<< value is out of range!!! >>> \r\n\r\n Make sure the desired value is "
              "within the min and max.  \r\n\r\nCombinationInfo: C || P");
}

TEST_F(ElementCheckTest, requireProperty_ownOrInherited)
{
    // The needed property belongs to the root. With the last argument false an inherited one is
    // enough; with true only the pattern's own counts, so the same call then fails.
    root->addOwnParameter(makeFloatParameter(Param::SEW_LENGTH_CONTROL_MODE, 1.0F));
    EXPECT_TRUE(pattern->requireProperty(Param::SEW_PATTERN_INITIAL_WIDTH, Param::SEW_LENGTH_CONTROL_MODE, false));
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(pattern->requireProperty(Param::SEW_PATTERN_INITIAL_WIDTH, Param::SEW_LENGTH_CONTROL_MODE, true));
    ASSERT_EQ(reports().size(), 1U);
    EXPECT_EQ(reports()[0].code, USP::kWarningNeedsCollaborationProperty);
    // The report carries the id of the property that has the need; the missing partner appears in
    // the text only.
    EXPECT_EQ(reports()[0].parameterId, Param::SEW_PATTERN_INITIAL_WIDTH);
    EXPECT_EQ(reports()[0].text,
              "\r\n <<< This property needs SEW_LENGTH_CONTROL_MODE as well >>> \r\n\r\nCombinationInfo: C || P");
}

TEST_F(ElementCheckTest, checkCycle_registersAndUnregistersOnlyWhatTheElementLinked)
{
    CTestElement& other = static_cast<CTestElement&>(*root).addNew("Q");
    pattern->addOwnParameter(makeFloatParameter(Param::SEW_MAX_SPEED, 700.0F));
    pattern->addOwnParameter(makeFloatParameter(Param::SEW_BALANCE_Y, 0.1F));
    other.addOwnParameter(makeFloatParameter(Param::SEW_BREAK_AT_END, 1.0F));
    // The notifier is set on each element separately, before the first check, since registering
    // takes place during the check.
    root->setParameterNotifier(&notifier);
    pattern->setParameterNotifier(&notifier);
    other.setParameterNotifier(&notifier);

    EXPECT_TRUE(pattern->checkConsistency(false));
    EXPECT_TRUE(other.checkConsistency(false));
    ASSERT_EQ(notifier.registered.size(), 2U);
    // Balance Y is linked too and appears among the pattern's own primary ids below, yet only the
    // speed id reaches the notifier. The id lists and the registered ids are therefore not the
    // same thing.
    EXPECT_EQ(notifier.registered[0], std::vector<std::int32_t>{Param::SEW_MAX_SPEED});
    EXPECT_EQ(notifier.registered[1], std::vector<std::int32_t>{Param::SEW_BREAK_AT_END});
    EXPECT_EQ(pattern->getPrimaryOwnIds(), (std::vector<std::int32_t>{Param::SEW_MAX_SPEED, Param::SEW_BALANCE_Y}));

    // Consistent: no relink without force.
    EXPECT_TRUE(pattern->checkConsistency(false));
    EXPECT_EQ(notifier.registered.size(), 2U);
    EXPECT_TRUE(notifier.unregistered.empty());

    // Force runs the link steps again on an element that is already consistent. The ids registered
    // before are unregistered and then stand registered once more, so each registration keeps its
    // counterpart.
    EXPECT_TRUE(pattern->checkConsistency(true));
    ASSERT_EQ(notifier.unregistered.size(), 1U);
    EXPECT_EQ(notifier.unregistered[0], std::vector<std::int32_t>{Param::SEW_MAX_SPEED});
    EXPECT_EQ(notifier.registered.back(), std::vector<std::int32_t>{Param::SEW_MAX_SPEED});
}

TEST_F(ElementCheckTest, checkCycle_withoutNotifier_linksWithoutRegistering)
{
    pattern->addOwnParameter(makeFloatParameter(Param::SEW_MAX_SPEED, 700.0F));
    // A missing notifier is traced as an error but does not stop the check: the links are made and
    // the answer is true. It does not count as an assertion, or the fixture's tear-down would
    // fail.
    EXPECT_TRUE(pattern->checkConsistency(true));
    EXPECT_TRUE(pattern->findLink(Param::SEW_MAX_SPEED));
    EXPECT_EQ(assertions.countErrors("no parameter notifier"), 1U);
}

TEST_F(ElementCheckTest, failingLinkAll_leavesTheElementInconsistent)
{
    // The test element answers for its own validity through this flag. A failed check must leave
    // the consistent flag off, so that the next check without force tries again.
    pattern->valid = false;
    EXPECT_FALSE(pattern->checkConsistency(false));
    EXPECT_FALSE(pattern->isConsistent());
}

TEST_F(ElementCheckTest, linkIdSets_splitByTheRootsList)
{
    // A root that lists balance Y. When a child links its properties, ids on the root's list are
    // filed as shared and the rest as own: balance Y goes to the first set, the speed to the
    // second.
    struct CRootWithIds : CTestElement {
        using CTestElement::CTestElement;
        PARI::CParamIdKeySet getRootIdSet() override { return PARI::CParamIdKeySet({Param::SEW_BALANCE_Y}); }
    };
    CElementRef listedRoot(new CRootWithIds(factory, USP::kLevelCombination, "R"));
    CTestElement& child = static_cast<CTestElement&>(*listedRoot).addNew();
    child.addOwnParameter(makeFloatParameter(Param::SEW_BALANCE_Y, 0.1F));
    child.addOwnParameter(makeFloatParameter(Param::SEW_MAX_SPEED, 100.0F));
    child.checkConsistency(true);
    EXPECT_EQ(child.getPrimarySharedIds(), std::vector<std::int32_t>{Param::SEW_BALANCE_Y});
    EXPECT_EQ(child.getPrimaryOwnIds(), std::vector<std::int32_t>{Param::SEW_MAX_SPEED});
    // Unlinking has to empty the id sets together with the links, or the sets would name links
    // that are gone.
    child.unlinkAll();
    EXPECT_TRUE(child.getPrimarySharedIds().empty());
    EXPECT_EQ(child.getLinks().size(), 0U);
}

TEST_F(ElementCheckTest, deepChecks_askChildrenAsTheFlagsSay)
{
    CTestElement& bad = pattern->addNew();
    pattern->addNew();
    bad.valid = false;
    // The invalid element is a grandchild of the root, so the answer depends on the check going
    // down. With the first flag false it is not reached and the tree passes.
    EXPECT_FALSE(root->isValidDeep(true, true));
    EXPECT_TRUE(root->isValidDeep(false, true));
    bad.addOwnParameter(makeLimitedParameter(Param::SEW_BALANCE_X, 0.9F, -0.5F, 0.5F));
    // True again in spite of the bad value, as in the single check. The one report shows that the
    // descent reached the grandchild and visited it once.
    EXPECT_TRUE(root->checkValueRangesDeep(true, true));
    EXPECT_EQ(reports().size(), 1U);
}

TEST_F(ElementCheckTest, propertyQueries)
{
    // The LMS property sits on the root and the length control mode on the pattern. The pattern
    // therefore answers yes to both queries, while the root does not see the mode of its child.
    root->addOwnParameter(makeFloatParameter(Param::SEW_LMS_IS_ACTIVE, 1.0F));
    // Built by hand because the mode has to be an integer value; the helper makes float
    // parameters.
    pattern->addOwnParameter(PARI::CParameterRef(new PARI::CParameter(
        static_cast<std::uint16_t>(Param::SEW_LENGTH_CONTROL_MODE), new PARI::CVariant(std::int32_t{5}))));
    EXPECT_TRUE(pattern->hasLmsParameter());
    EXPECT_TRUE(pattern->isLengthControlCounterActive());
    EXPECT_FALSE(pattern->hasStitchCounterParameter());
    EXPECT_FALSE(pattern->hasLengthControlAndInitialWidth());
    EXPECT_FALSE(root->isLengthControlCounterActive());
}

TEST_F(ElementCheckTest, commitAllTemporaryToUser_coversOwnAndLinkedParameters)
{
    pattern->addOwnParameter(makeFloatParameter(Param::SEW_BALANCE_Y, 0.1F));
    const PARI::CParameterRef own = pattern->findOwnParameter(Param::SEW_BALANCE_Y);
    // The value is changed through the object the pattern holds, after it was added. The user
    // layer must then contain the changed 0.3 and not the initial 0.1.
    own->setFloat(0.3F);
    const PARI::CParameterRef linked = makeLimitedParameter(Param::SEW_MAX_SPEED, 100.0F, 0.0F, 1000.0F);
    // This parameter is not owned by the pattern and is reachable only through its link. A commit
    // that walked the own set alone would miss it.
    pattern->addLink(Param::SEW_MAX_SPEED, USP::COperandRef(new USP::CControlLink(linked)));
    linked->setFloat(400.0F);
    pattern->commitAllTemporaryToUser();
    ASSERT_TRUE(own->hasLayer(PARI::kLayerUser));
    EXPECT_FLOAT_EQ(own->getValue(PARI::kLayerUser, false)->getFloat(), 0.3F);
    ASSERT_TRUE(linked->hasLayer(PARI::kLayerUser));
    EXPECT_FLOAT_EQ(linked->getValue(PARI::kLayerUser, false)->getFloat(), 400.0F);
}

TEST_F(ElementCheckTest, threadTension_inherited_addsItsBackupFromTheDefault)
{
    root->addOwnParameter(makeFloatParameter(Param::SEW_THREAD_TENSION, 4.5F));
    pattern->addOwnParameter(makeFloatParameter(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING, 1.0F));
    pattern->linkThreadTension();
    // Only the own parameter is effective here: the inherited tension is not.
    EXPECT_FALSE(pattern->findLink(Param::SEW_THREAD_TENSION));
    // On the root the tension is an own property, so it is linked. The step also creates the
    // backup as a new own parameter with 4.5 in its default layer, and links it as well.
    root->linkThreadTension();
    EXPECT_TRUE(root->findLink(Param::SEW_THREAD_TENSION));
    const PARI::CParameterRef backup = root->findOwnParameter(Param::SEW_THREAD_TENSION_BACKUP);
    ASSERT_TRUE(backup);
    EXPECT_FLOAT_EQ(backup->getValue(PARI::kLayerDefault, false)->getFloat(), 4.5F);
    EXPECT_TRUE(root->findLink(Param::SEW_THREAD_TENSION_BACKUP));

    // Unlinking takes away both links, the tension's and the backup's.
    root->unlinkThreadTension();
    EXPECT_FALSE(root->findLink(Param::SEW_THREAD_TENSION));
    EXPECT_FALSE(root->findLink(Param::SEW_THREAD_TENSION_BACKUP));
    EXPECT_TRUE(root->hasOwnParameter(Param::SEW_THREAD_TENSION_BACKUP));  // stays after unlinking
}

TEST_F(ElementCheckTest, threadTension_withAStrategyWithoutValue_linksTheOwnTension)
{
    // The strategy parameter exists but carries no value. It is still linked, in the secondary
    // list, and the own tension is linked as without a strategy; no backup is made.
    pattern->addOwnParameter(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_THREAD_TENSION_STRATEGY), nullptr)));
    pattern->addOwnParameter(makeFloatParameter(Param::SEW_THREAD_TENSION, 3.0F));
    pattern->linkThreadTension();
    EXPECT_TRUE(pattern->findSecondaryLink(Param::SEW_THREAD_TENSION_STRATEGY));
    EXPECT_TRUE(pattern->findLink(Param::SEW_THREAD_TENSION));
    EXPECT_FALSE(pattern->hasOwnParameter(Param::SEW_THREAD_TENSION_BACKUP));
}

// Runs the same cycle over several link steps by member pointer: link without the property, link
// with it, unlink. The flag in each row says which of the two lists must hold the link.
TEST_F(ElementCheckTest, simpleLinkSteps_fileTheirPropertiesInTheirLists)
{
    struct SCase {
        std::int32_t id;
        bool (USP::AElement::*link)();
        bool (USP::AElement::*unlink)();
        bool secondary;
    } cases[] = {
        {Param::SEW_BREAK_AT_END, &USP::AElement::linkBreakAtEnd, &USP::AElement::unlinkBreakAtEnd, false},
        {Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED, &USP::AElement::linkPermanentReverseLock,
         &USP::AElement::unlinkPermanentReverseLock, true},
        {Param::SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED, &USP::AElement::linkTemporaryReverseLock,
         &USP::AElement::unlinkTemporaryReverseLock, true},
        {Param::SEW_SNAPSHOT_SEGMENT_LENGTH, &USP::AElement::linkSnapshotSegmentLength,
         &USP::AElement::unlinkSnapshotSegmentLength, false},
        {Param::SEW_MAX_SPEED, &USP::AElement::linkMaxSpeed, &USP::AElement::unlinkMaxSpeed, false},
        {Param::SEW_BALANCE_UPPER_Y, &USP::AElement::linkUpperBalance, &USP::AElement::unlinkUpperBalance, false},
        {Param::SEW_DEDICATED_PRESSER_FOOT_PRESSURE, &USP::AElement::linkPresserFootPressure,
         &USP::AElement::unlinkDedicatedPresserFootPressure, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        (pattern->*c.link)();
        // Without an own property the step must leave the list empty, so calling it for a property
        // the element lacks is harmless.
        EXPECT_FALSE(c.secondary ? pattern->findSecondaryLink(c.id) : pattern->findLink(c.id));
        pattern->addOwnParameter(makeFloatParameter(c.id, 1.0F));
        (pattern->*c.link)();
        EXPECT_TRUE(c.secondary ? pattern->findSecondaryLink(c.id) : pattern->findLink(c.id));
        // The link must not turn up in the other list as well, since each list is searched by its
        // own query.
        EXPECT_FALSE(c.secondary ? pattern->findLink(c.id) : pattern->findSecondaryLink(c.id));
        (pattern->*c.unlink)();
        EXPECT_FALSE(c.secondary ? pattern->findSecondaryLink(c.id) : pattern->findLink(c.id));
    }
}

}  // namespace
}  // namespace stitchmodeltest
