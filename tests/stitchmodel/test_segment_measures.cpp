// The segment measuring and linking itself: reference properties and extent operands, extents and coordinate extrema, run-time links and scalers.
#include "CElementTraceRecorder.h"
#include "ElementDoubles.h"
#include "PatternTreeDoubles.h"

#include "USPModel/ArithmeticOperations.h"
#include "USPModel/CAction.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/CLinkingOperation.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/COperandMap.h"
#include "USPModel/CPattern.h"
#include "USPModel/CPropertyOperation.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace stitchmodeltest {
namespace {

namespace Param = USP::Param;
using USP::AElement;
using USP::CElementRef;
using USP::COperandRef;
using USP::CSegment;

// Records the ids of the changes it is told of.
class CRecordingObserver : public USP::IControlLinkObserver {
public:
    // Ids are appended as they come, with no check for duplicates. A comparison with a one-element
    // vector therefore also proves that the observer was told exactly once.
    void onControlLinkChanged(std::uint16_t parameterId) override { changed.push_back(parameterId); }
    std::vector<std::uint16_t> changed;
};

// A real combination of real patterns, segments and actions. Nothing here
// may reach the assertion function.
class SegmentTreeFixture : public ::testing::Test {
protected:
    // Runs after every test body of the derived fixtures but before the members are destroyed. It
    // covers whatever the test itself provoked, including calls whose results the test does not
    // compare.
    void TearDown() override { EXPECT_EQ(trace.getAssertionTexts(), std::vector<std::string>{}); }
    // The tree takes the new pattern through the CElementRef, and the caller gets a plain
    // reference into it. That reference is good only while the pattern stays under root, so tests
    // that replace root must call this again and drop the old one.
    USP::CPattern& addPattern()
    {
        auto* pattern = factory.createPattern();
        root->addChild(CElementRef(pattern));
        return *pattern;
    }
    // A segment of the pattern whose actions have the X steps and Y steps given
    // (Y 1 where none is given).
    CSegment& addSegment(AElement& pattern, const std::vector<float>& stepsX, const std::vector<float>& stepsY = {})
    {
        auto* segment = factory.createSegment();
        pattern.addChild(CElementRef(segment));
        // The number of X steps alone decides how many actions are made. A shorter stepsY is
        // filled up, while surplus Y values are ignored: X {0, 1} with Y {4, 5, 6} gives two
        // actions with Y 4 and 5.
        for (std::size_t k = 0; k < stepsX.size(); ++k) {
            const float y = k < stepsY.size() ? stepsY[k] : 1.0F;
            segment->addChild(CElementRef(new USP::CAction(factory, stepsX[k], y, 0)));
        }
        return *segment;
    }
    // The pointer is bound to the tree that root holds at the time of the call. The third number
    // stays -1 because these tests address a whole segment and not one of its actions.
    USP::CElementPointer pointerTo(std::int32_t pattern, std::int32_t segment)
    {
        USP::CElementPointer pointer(root.get(), false);
        pointer.setNumbers(pattern, segment, -1);
        return pointer;
    }
    // A property operation on the property of the segment at (pattern, segment).
    COperandRef referenceTo(std::int32_t pattern, std::int32_t segment, std::int32_t id)
    {
        return COperandRef(new USP::CPropertyOperation(pointerTo(pattern, segment), id));
    }
    // The mode is a link on root, so it is lost when a test replaces root and has to be set again
    // on the new tree. Steps that depend on it read it when they run, which lets a test switch it
    // on halfway.
    void setCombinationMode()
    {
        root->addLink(Param::SEW_MODE_IS_COMBINATION,
                      COperandRef(new USP::CControlLink(makeBoolParameter(Param::SEW_MODE_IS_COMBINATION, true))));
    }
    static COperandRef linkOn(const PARI::CParameterRef& parameter)
    {
        return COperandRef(new USP::CControlLink(parameter));
    }
    static COperandRef constant(double value) { return COperandRef(new USP::CConstantOperation(value)); }
    static double valueOf(const COperandRef& operand)
    {
        // The starting value -999 is one that no test here expects. Both checks below are
        // non-fatal, so after an empty or failing operand it reaches the caller's comparison,
        // which then fails as well and shows where.
        double value = -999.0;
        EXPECT_TRUE(operand);
        if (operand) {
            EXPECT_TRUE(operand->getValue(value));
        }
        return value;
    }
    // Keeps the order in which the reports were made, so a comparison with a vector checks ids,
    // number and sequence together. With error false it picks the warnings of that code.
    std::vector<std::int32_t> reportedIds(bool error, std::int32_t code)
    {
        std::vector<std::int32_t> ids;
        for (const SReport& report : reportsOf(errors, error, code)) {
            ids.push_back(report.parameterId);
        }
        return ids;
    }

    // First: counting parameters and variants needs the OS services it installs.
    CInstalledTraceRecorder trace;
    // The declaration order matters from here on. The factory is built with errors and operands
    // and must follow them, and root is made by the factory. On destruction the order is reversed,
    // so the tree goes first, while the objects its elements may still use exist.
    CRecordingErrorManager errors;
    USP::COperandFactory operands;
    USP::CElementFactory factory{errors, operands};
    CElementRef root{factory.createCombination()};
};

// --- Reference properties and extent operands ---

class SegmentReferenceTest : public SegmentTreeFixture {
protected:
    // Pattern 0 with the referring segment 0, a plain segment 1 and the
    // referenced segment 2, which owns a thread tension, an X scale, an X
    // offset and a Y scale.
    void SetUp() override
    {
        USP::CPattern& pattern = addPattern();
        referring = &addSegment(pattern, {1.0F, 1.0F});
        addSegment(pattern, {1.0F});
        referenced = &addSegment(pattern, {1.0F});
        // The own parameters hold 0.5 while the machine links made by linkReferenced hold 1.0, so
        // the two kinds of parameter remain different objects with different values.
        for (const std::int32_t id : {Param::SEW_THREAD_TENSION, Param::SEW_SEGMENT_SCALE_X,
                                      Param::SEW_SEGMENT_OFFSET_X, Param::SEW_SEGMENT_SCALE_Y}) {
            referenced->addOwnParameter(makeFloatParameter(id, 0.5F));
        }
    }
    // The referenced segment's links as its processing makes them.
    void linkReferenced()
    {
        // These links stand under the ids that the machine side uses and hold parameters of their
        // own. The secondary links below stand under the segment's property ids and hold the
        // segment's own parameters. A scale or offset thus has two links under two ids, and a
        // reference to it needs both.
        for (const std::int32_t id :
             {Param::SEW_THREAD_TENSION, Param::SEW_SCALE_X, Param::SEW_OFFSET_X, Param::SEW_SCALE_Y}) {
            referenced->addLink(id, linkOn(makeFloatParameter(id, 1.0F)));
        }
        for (const std::int32_t id :
             {Param::SEW_SEGMENT_SCALE_X, Param::SEW_SEGMENT_OFFSET_X, Param::SEW_SEGMENT_SCALE_Y}) {
            referenced->addSecondaryLink(id, linkOn(referenced->findOwnParameter(id)));
        }
    }
    void referToAll()
    {
        for (const std::int32_t id : {Param::SEW_THREAD_TENSION, Param::SEW_SEGMENT_SCALE_X,
                                      Param::SEW_SEGMENT_OFFSET_X, Param::SEW_SEGMENT_SCALE_Y}) {
            // Each operand is stored under the same id that it asks for on segment 2. A failing
            // ASSERT leaves only this helper; the calling test goes on.
            ASSERT_TRUE(referring->setRefProperty(id, referenceTo(0, 2, id))) << id;
        }
    }

    CSegment* referring{nullptr};
    CSegment* referenced{nullptr};
};

TEST_F(SegmentReferenceTest, setRefProperty_refusesNonProperties_andKeepsOneEntryPerIdReleasingTheFirst)
{
    // A constant operand names no property of an element, so it is refused. The refusal leaves no
    // trace: the map is not even created, which the null pointer and the count of 0 show.
    EXPECT_FALSE(referring->setRefProperty(Param::SEW_BALANCE_X, constant(1.0)));
    EXPECT_EQ(referring->getRefPropertyMap(), nullptr);
    EXPECT_EQ(referring->getRefPropertyCount(), 0);

    const COperandRef first = referenceTo(0, 2, Param::SEW_THREAD_TENSION);
    const COperandRef second = referenceTo(0, 2, Param::SEW_THREAD_TENSION);
    ASSERT_TRUE(referring->setRefProperty(Param::SEW_THREAD_TENSION, first));
    // One count belongs to the local variable and one to the segment's entry. Once the second
    // operand takes the entry over, the first must fall back to 1, or the segment would keep a
    // replaced operand alive.
    EXPECT_EQ(first->getRefCount(), 2);
    ASSERT_TRUE(referring->setRefProperty(Param::SEW_THREAD_TENSION, second));
    EXPECT_EQ(referring->getRefPropertyCount(), 1);
    EXPECT_EQ(first->getRefCount(), 1) << "the segment gave the first operand back";
    EXPECT_EQ(referring->getRefProperty(Param::SEW_THREAD_TENSION), second);
    // True here through the reference alone, false for an id that has neither, and true again
    // below through an own parameter alone. Each half of the condition is thus tried without the
    // other.
    EXPECT_TRUE(referring->hasPropertyOrRefProperty(Param::SEW_THREAD_TENSION));
    EXPECT_FALSE(referring->hasPropertyOrRefProperty(Param::SEW_BALANCE_X));
    referring->addOwnParameter(makeFloatParameter(Param::SEW_BALANCE_X, 0.1F));
    EXPECT_TRUE(referring->hasPropertyOrRefProperty(Param::SEW_BALANCE_X));

    EXPECT_TRUE(referring->removeRefProperty(Param::SEW_THREAD_TENSION));
    // Removing the last entry takes the map away too, so callers see the same null as before the
    // first reference was set and not an empty map.
    EXPECT_EQ(referring->getRefPropertyMap(), nullptr);
    EXPECT_FALSE(referring->hasRefProperty(Param::SEW_THREAD_TENSION));
    EXPECT_EQ(second->getRefCount(), 1);
}

TEST_F(SegmentReferenceTest, setRefPropertyMap_answersTheSegmentsOwnMap_andNullForAnEmptyOne)
{
    USP::COperandMap given;
    given.insert(Param::SEW_THREAD_TENSION, referenceTo(0, 2, Param::SEW_THREAD_TENSION));
    // The segment takes the entries into a map of its own and answers that one. The map passed in
    // is a local here and need not outlive the call.
    USP::COperandMap* answered = referring->setRefPropertyMap(&given);
    ASSERT_NE(answered, nullptr);
    EXPECT_NE(answered, &given);
    EXPECT_EQ(answered, referring->getRefPropertyMap());

    USP::COperandMap empty;
    // An empty map does not clear the references. The answer is null, yet the segment keeps its
    // former map with its single entry; a caller who wants the references gone has to remove them
    // one by one.
    EXPECT_EQ(referring->setRefPropertyMap(&empty), nullptr);
    EXPECT_EQ(referring->getRefPropertyMap(), answered);
    EXPECT_EQ(referring->getRefPropertyCount(), 1);
}

TEST_F(SegmentReferenceTest, processReferenceProperties_followsTheReferencedElementsLinks)
{
    // The referenced segment must have its links before the references are processed, because
    // processing looks them up there and does not create them.
    linkReferenced();
    referToAll();
    ASSERT_TRUE(referring->processReferenceProperties());
    EXPECT_TRUE(errors.reports.empty());
    // The referring segment takes over the referenced segment's link itself and makes none of its
    // own, so both work with one and the same operand.
    EXPECT_EQ(referring->findLink(Param::SEW_THREAD_TENSION), referenced->findLink(Param::SEW_THREAD_TENSION));
    // Each pair gives the property id of a reference and the machine id that belongs to it. One
    // reference to the X scale yields two links on the referring segment: the state link under
    // SEW_SEGMENT_SCALE_X and the machine link under SEW_SCALE_X.
    for (const auto& [property, machineLink] : {std::pair{Param::SEW_SEGMENT_SCALE_X, Param::SEW_SCALE_X},
                                                std::pair{Param::SEW_SEGMENT_OFFSET_X, Param::SEW_OFFSET_X},
                                                std::pair{Param::SEW_SEGMENT_SCALE_Y, Param::SEW_SCALE_Y}}) {
        EXPECT_EQ(referring->findSecondaryLink(property), referenced->findSecondaryLink(property)) << property;
        EXPECT_EQ(referring->findLink(machineLink), referenced->findLink(machineLink)) << machineLink;
        EXPECT_FALSE(referring->findLink(property)) << "a scale or offset reference is no control input";
    }

    // Release removes the borrowed links from the referring segment only. The loop asks both sides
    // for each id, since a release that reached the shared links' owner would stop the referenced
    // segment from working.
    EXPECT_TRUE(referring->releaseReferenceProperties());
    for (const std::int32_t id :
         {Param::SEW_THREAD_TENSION, Param::SEW_SCALE_X, Param::SEW_OFFSET_X, Param::SEW_SCALE_Y}) {
        EXPECT_FALSE(referring->findLink(id)) << id;
        EXPECT_TRUE(referenced->findLink(id)) << "the referenced element keeps its own " << id;
    }
}

TEST_F(SegmentReferenceTest, processReferenceProperties_inCombinationMode_takesOnlyTheOrdinaryProperties)
{
    // The mode link has to be there before the step runs. The scale references are then passed
    // over without an error: the step still answers true, and only the thread tension arrives as a
    // link.
    setCombinationMode();
    linkReferenced();
    referToAll();
    ASSERT_TRUE(referring->processReferenceProperties());
    EXPECT_TRUE(referring->findLink(Param::SEW_THREAD_TENSION));
    EXPECT_FALSE(referring->findSecondaryLink(Param::SEW_SEGMENT_SCALE_X));
    EXPECT_FALSE(referring->findLink(Param::SEW_SCALE_X));
}

TEST_F(SegmentReferenceTest, processReferenceProperties_aMissingLinkIsError33WithItsId_andEndsTheStep)
{
    // Each row names the single reference to set and the single link to take away. The id expected
    // in the report is that of the missing link, which can differ from the reference: an X scale
    // reference without its machine link is reported as SEW_SCALE_X, not as SEW_SEGMENT_SCALE_X.
    const struct {
        const char* missing;
        std::int32_t referenceId;
        bool secondary;
        std::int32_t linkId;
    } cases[] = {
        {"control link of the property", Param::SEW_THREAD_TENSION, false, Param::SEW_THREAD_TENSION},
        {"state link of the scale", Param::SEW_SEGMENT_SCALE_X, true, Param::SEW_SEGMENT_SCALE_X},
        {"machine link of the scale", Param::SEW_SEGMENT_SCALE_X, false, Param::SEW_SCALE_X},
        {"machine link of the offset", Param::SEW_SEGMENT_OFFSET_X, false, Param::SEW_OFFSET_X},
        {"state link of the Y scale", Param::SEW_SEGMENT_SCALE_Y, true, Param::SEW_SEGMENT_SCALE_Y},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // Links everything afresh in each round, which restores the link that the round before
        // took out. Without this the losses would add up and a row could fail on the link of an
        // earlier one.
        linkReferenced();
        if (c.secondary) {
            referenced->removeSecondaryLink(c.linkId);
        } else {
            referenced->removeLink(c.linkId);
        }
        // Only this one reference is set, so the report can come from nothing else. It is removed
        // again at the end of the round for the same reason.
        ASSERT_TRUE(referring->setRefProperty(c.referenceId, referenceTo(0, 2, c.referenceId)));
        errors.reports.clear();
        EXPECT_FALSE(referring->processReferenceProperties());
        EXPECT_EQ(reportedIds(true, 33), std::vector<std::int32_t>{c.linkId});
        // Counts the reports of all codes, so a missing link may not bring a second error or a
        // warning with it.
        EXPECT_EQ(errors.reports.size(), 1U);
        referring->removeRefProperty(c.referenceId);
    }
}

TEST_F(SegmentReferenceTest, aReferenceWhoseElementIsGone_isReportedWithoutAnAssertion)
{
    linkReferenced();
    referToAll();
    // Keeps the operands alive outside the segment, because the map that holds them is replaced in
    // the loop further down.
    std::vector<std::pair<std::int32_t, COperandRef>> scaleReferences;
    for (const std::int32_t id :
         {Param::SEW_SEGMENT_SCALE_X, Param::SEW_SEGMENT_OFFSET_X, Param::SEW_SEGMENT_SCALE_Y}) {
        scaleReferences.emplace_back(id, referring->getRefProperty(id));
    }
    // The operands still carry the numbers 0 and 2, but the pattern now has only the segments 0
    // and 1, so the references lead to no element.
    root->getChild(0)->removeChild(referenced);

    // The ordinary property first: its owner is missing (32), so is its link (33).
    EXPECT_FALSE(referring->processReferenceProperties());
    // All four references are broken, yet only the thread tension is reported. The step ends at
    // its first failure and does not get to the scales and the offset, which is why these are
    // tried one at a time below.
    EXPECT_EQ(reportedIds(true, 32), std::vector<std::int32_t>{Param::SEW_THREAD_TENSION});
    EXPECT_EQ(reportedIds(true, 33), std::vector<std::int32_t>{Param::SEW_THREAD_TENSION});
    EXPECT_FALSE(referring->getRefStateLink(Param::SEW_THREAD_TENSION));

    // Each of the scale and offset references alone.
    for (const auto& [id, reference] : scaleReferences) {
        USP::COperandMap only;
        only.insert(static_cast<std::uint32_t>(id), reference);
        // The one-entry map replaces the former set as a whole. The count checked next proves it:
        // if the thread tension were still there, it would fail first and hide the reference under
        // test.
        ASSERT_NE(referring->setRefPropertyMap(&only), nullptr);
        ASSERT_EQ(referring->getRefPropertyCount(), 1);
        errors.reports.clear();
        EXPECT_FALSE(referring->processReferenceProperties()) << id;
        // The id is that of the property and not of the machine link, although both links are out
        // of reach: the state link is looked for first, and its absence ends the step.
        EXPECT_EQ(reportedIds(true, 33), std::vector<std::int32_t>{id});
    }
    EXPECT_EQ(trace.getAssertionTexts(), std::vector<std::string>{});
}

TEST_F(SegmentReferenceTest, withoutReferenceProperties_theStepsAnswerTrueAndChangeNothing)
{
    EXPECT_TRUE(referring->processReferenceProperties());
    EXPECT_TRUE(referring->releaseReferenceProperties());
    // A segment without references must also get no links from the two steps, so they can be run
    // on any segment without asking first.
    EXPECT_TRUE(referring->getLinks().getLinks().empty());
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(SegmentReferenceTest, initialize_bindsTheReferenceOperandsToTheTree)
{
    // Operands read from a file carry their numbers but no tree yet.
    USP::CElementPointer unbound;
    // Numbers alone do not lead to an element. Until the pointer knows a tree, the operand answers
    // no parameter, as the check before initialize shows.
    unbound.setNumbers(0, 2, -1);
    referring->setRefOffX(COperandRef(new USP::CPropertyOperation(unbound, Param::SEW_SEGMENT_OFFSET_X)));
    EXPECT_FALSE(referring->getRefOffX()->getParameter());

    // Called on the root, not on the segment: initialization has to work its way down the tree and
    // reach the reference operands held by the segment.
    root->initialize();
    // Compares with the own parameter of segment 2, so the bound operand gives access to the
    // parameter itself and not to a copy of its value.
    EXPECT_EQ(referring->getRefOffX()->getParameter(), referenced->findOwnParameter(Param::SEW_SEGMENT_OFFSET_X));
}

TEST_F(SegmentReferenceTest, referencesDependOnTheReferencedElement_andReResolveAfterEdits)
{
    referToAll();
    // Adds an extent operand to the reference properties, so that both kinds of reference are
    // present while dependencies are looked for. All of them lead to segment 2; asking for segment
    // 1 must therefore find nothing.
    referring->setRefExtX(referenceTo(0, 2, Param::SEW_SEGMENT_SCALE_X));
    EXPECT_TRUE(referring->findReferenceDependency(pointerTo(0, 2), false));
    EXPECT_FALSE(referring->findReferenceDependency(pointerTo(0, 1), false));

    // Segment 1 lies between the referring and the referenced segment, and nothing refers to it.
    // Updating for it succeeds and leaves the references resolvable.
    EXPECT_TRUE(referring->updateReverseReferences(pointerTo(0, 1), false, false));
    EXPECT_TRUE(referring->resolveReverseReferences());

    root->getChild(0)->removeChild(referenced);
    // With segment 2 gone the references have no target left. The update reports this by its
    // answer, and the check below makes sure that no assertion goes with it.
    EXPECT_FALSE(referring->updateReverseReferences(pointerTo(0, 2), false, false));
    EXPECT_EQ(trace.getAssertionTexts(), std::vector<std::string>{});
}

TEST_F(SegmentReferenceTest, extentOperands_followTheGeometricReferenceOrTheSegmentsOwnGeometry)
{
    referring->setScalerX(constant(2.0));
    referring->setScalerY(constant(2.0));
    // The range is 3 wide and the box set next is 5 wide, so the two sources of a width can be
    // told apart: 2 × 3 gives the expected 6, while the box would give 10.
    referring->setRangeX(1.0F, 4.0F);
    // The arguments are upper Y, left X, right X and lower Y. The height is 4 - 1 = 3, which the Y
    // scale doubles to 6.
    referring->setBoundingBox(USP::CElementExtent(4.0F, 0.0F, 5.0F, 1.0F));
    referring->setMovement({0.0F, 2.5F});

    ASSERT_TRUE(referring->processExtentOperands());
    double width = -1.0;
    ASSERT_TRUE(referring->getWidth(width));
    EXPECT_DOUBLE_EQ(width, 6.0) << "the X scale times the running X range";
    EXPECT_DOUBLE_EQ(valueOf(referring->getExtentY()), 6.0) << "the Y scale times the box height";
    // Taken from the movement and not from the box: 2.5 × 2 = 5, whereas the box gives 6.
    EXPECT_DOUBLE_EQ(valueOf(referring->getScaledLengthY()), 5.0);

    // The measured length stands for the Y extent.
    const COperandRef measured = linkOn(makeFloatParameter(Param::SEW_LMS_CURRENT_LENGTH, 12.0F));
    referring->addLink(Param::SEW_LMS_CURRENT_LENGTH, measured);
    // Only an X offset reference: no X extent.
    referring->setRefOffX(constant(0.5));
    // The extent operands are built by this step and not when a link or reference is set, so it
    // has to run again after each change for the change to show.
    ASSERT_TRUE(referring->processExtentOperands());
    EXPECT_FALSE(referring->getExtentX());
    EXPECT_EQ(referring->getExtentY(), measured);
    width = -1.0;
    EXPECT_FALSE(referring->getWidth(width));
    // A failing getWidth leaves the caller's variable alone; the -1 set before the call must still
    // be there.
    EXPECT_DOUBLE_EQ(width, -1.0);

    // A referenced extent is used as it stands. The X scaler of 2 is still set, but the width is
    // 3.5 and not 7.
    referring->setRefExtX(constant(3.5));
    ASSERT_TRUE(referring->processExtentOperands());
    ASSERT_TRUE(referring->getWidth(width));
    EXPECT_DOUBLE_EQ(width, 3.5);

    EXPECT_TRUE(referring->releaseExtentOperands());
    EXPECT_FALSE(referring->getExtentX());
    EXPECT_FALSE(referring->getExtentY());
}

TEST_F(SegmentReferenceTest, extentOperands_withoutXScaler_yieldNoWidth_andInCombinationModeStayAsTheyAre)
{
    referring->setScalerY(constant(1.0));
    referring->setRangeX(1.0F, 4.0F);
    // The step succeeds although the X scaler is missing. The lack shows only later, when the
    // width is asked for and the product cannot be worked out.
    ASSERT_TRUE(referring->processExtentOperands());
    double width = -1.0;
    EXPECT_FALSE(referring->getWidth(width)) << "a product without its scaler yields nothing";

    setCombinationMode();
    // Remembers the operand built before the mode was switched on. In combination mode the step
    // answers true but builds nothing, so even the new X extent reference has no effect.
    const COperandRef before = referring->getExtentX();
    referring->setRefExtX(constant(3.5));
    EXPECT_TRUE(referring->processExtentOperands());
    EXPECT_EQ(referring->getExtentX(), before);
}

// --- Extents and coordinate extrema ---

class SegmentExtentsTest : public SegmentTreeFixture {};

TEST_F(SegmentExtentsTest, scaledExtendY_isTheMovementTimesTheScale_roundedToTheStepGiven)
{
    USP::CPattern& pattern = addPattern();
    CSegment& segment = addSegment(pattern, {0.0F});
    segment.setMovement({0.0F, 3.3F});
    double extent = 0.0;
    EXPECT_FALSE(segment.getScaledExtendY(extent)) << "neither the segment nor its pattern has a Y scaler";
    // The answer false does not mean that the value is unset: without a scaler the plain movement
    // of 3.3 is given. Callers have to look at the answer to know whether it was scaled.
    EXPECT_NEAR(extent, 3.3, 1e-6);

    pattern.setScalerY(constant(1.0));
    const struct {
        double step;
        double expected;
    } rows[] = {{0.5, 3.5}, {0.0, 3.3}, {-1.0, 3.3}, {0.01, 3.3}};
    // With a step of 0.5, 3.3 is 6.6 steps, which become 7 and so 3.5. With 0.01 it is 330 steps
    // and stays 3.3. A step of 0 or below turns the rounding off.
    for (const auto& row : rows) {
        extent = 0.0;
        EXPECT_TRUE(segment.getScaledExtendY(extent, row.step)) << "the pattern's scaler stands in";
        EXPECT_NEAR(extent, row.expected, 1e-6) << row.step;
    }
    segment.setScalerY(constant(-2.0));
    // The auxiliary value comes off the movement before the scaling: (3.3 - 0.3) × -2 = -6,
    // already a multiple of 0.5. Taken off after the scaling it would give -6.6 - 0.3 = -6.9,
    // rounded to -7.
    segment.setAuxiliaryValue(0.3F);
    EXPECT_TRUE(segment.getScaledExtendY(extent, 0.5));
    EXPECT_DOUBLE_EQ(extent, -6.0) << "the segment's own scaler, less the auxiliary value";
}

TEST_F(SegmentExtentsTest, extents_yRangeFromTheSecondAction_runningXWithoutTheFirstStep)
{
    USP::CPattern& pattern = addPattern();
    CSegment& segment = addSegment(pattern, {5.0F, 1.0F, 2.0F, 3.0F}, {0.0F, 2.0F, 5.0F, 4.0F});
    addSegment(pattern, {10.0F});
    // The FFX step enters the movement but not the running X. The X steps 5 + 1 + 2 + 3 plus this
    // 0.5 make the 11.5 expected below, while the running X goes from 1.5 to 3.5 over this action.
    segment.getChild(2)->setFfx(0.5F);
    segment.getChild(1)->addOwnParameter(makeBoolParameter(Param::SEW_ACTION_SKIP, true));
    segment.addOwnParameter(makeLongParameter(Param::SEW_MAX_SPEED, 400, 0, 1000));

    // The running X goes in and comes out: the measuring starts from it and leaves in it the
    // position for the next segment.
    float running = 0.5F;
    ASSERT_TRUE(segment.computeExtents(running));
    // The first action's Y of 0 does not count, otherwise the smallest Y would be 0 and not 2.
    EXPECT_FLOAT_EQ(segment.getMinY(), 2.0F);
    EXPECT_FLOAT_EQ(segment.getMaxY(), 5.0F);
    EXPECT_FLOAT_EQ(segment.getMaxStepY(), 3.0F);
    EXPECT_FLOAT_EQ(segment.getMaxAbsY(), 5.0F);
    // Running X: 0.5 (first step left out), 1.5, 3.5; the last step takes the next segment's first X.
    EXPECT_FLOAT_EQ(segment.getMinX(), 0.5F);
    // The running X ends at 16.5, yet the largest X is 3.5. The position reached by the last step
    // is handed on in the running X but does not widen this segment's range.
    EXPECT_FLOAT_EQ(segment.getMaxX(), 3.5F);
    EXPECT_FLOAT_EQ(running, 16.5F);
    // The last step is the segment's own 3 plus the 10 that the following segment begins with. The
    // same 13 takes the running X from 3.5 to 16.5.
    EXPECT_FLOAT_EQ(segment.getMaxStepX(), 13.0F);
    EXPECT_FLOAT_EQ(segment.getFirstMovement().x, 0.5F);
    EXPECT_FLOAT_EQ(segment.getMovement().x, 11.5F) << "all X and FFX steps";
    EXPECT_FLOAT_EQ(segment.getMovement().y, 11.0F);
    // The box is made of summed steps that include the first one. X passes 5, 6, 8.5 and 11.5, and
    // Y passes 0, 2, 7 and 11, which gives the upper Y 11, left X 5, right X 11.5 and lower Y 0.
    EXPECT_EQ(segment.getBoundingBox(), USP::CElementExtent(11.0F, 5.0F, 11.5F, 0.0F));
    EXPECT_FLOAT_EQ(segment.getOffsetRangeX(), 0.5F);
    EXPECT_TRUE(segment.hasSkippedActions());
    // The 400 is the value of the segment's own maximum speed added above, not one of that
    // parameter's limits 0 and 1000.
    EXPECT_EQ(segment.getSmallestLimitValue(), 400);
    EXPECT_EQ(segment.getExtent(), segment.getBoundingBox());
}

TEST_F(SegmentExtentsTest, extents_areKeptUntilInvalidated_andTheLargestYIsNeverReset)
{
    USP::CPattern& pattern = addPattern();
    CSegment& segment = addSegment(pattern, {0.0F, 1.0F, 1.0F}, {0.0F, 4.0F, 1.0F});
    float running = 0.0F;
    ASSERT_TRUE(segment.computeExtents(running));
    // The action of the largest Y makes way for one with a large X step.
    segment.removeChild(segment.getChild(1));
    segment.insertChild(CElementRef(new USP::CAction(factory, 7.0F, 1.0F, 0)), 1);
    segment.getChild(2)->setX(-2.0F);
    float again = 0.0F;
    // Changing the children does not mark the extents as outdated. The call answers true from the
    // first measuring, so the largest step is still 1 although an action with 7 is now in place.
    ASSERT_TRUE(segment.computeExtents(again));
    EXPECT_FLOAT_EQ(again, 0.0F) << "current extents: nothing changes, not even the running X";
    EXPECT_FLOAT_EQ(segment.getMaxStepX(), 1.0F);

    // From here the next call measures anew. Code that edits actions has to do this first if it
    // needs current extents.
    segment.invalidateMaxSteps();
    ASSERT_TRUE(segment.computeExtents(again));
    EXPECT_FLOAT_EQ(segment.getMaxStepX(), 7.0F);
    EXPECT_FLOAT_EQ(segment.getMaxY(), 1.0F);
    // The action with Y 4 is gone and the ordinary maximum has dropped to 1, but the largest
    // absolute Y keeps the 4 seen earlier. It only grows from one measuring to the next.
    EXPECT_FLOAT_EQ(segment.getMaxAbsY(), 4.0F);
}

TEST_F(SegmentExtentsTest, theLastStep_takesTheFirstXOfTheActionThatFollowsTheSegment)
{
    const struct {
        const char* name;
        bool combinationMode;
        std::int32_t pattern;
        std::int32_t segment;
        // The measured segments end with an X step of 0, and their first step is left out. The
        // running X after the measuring is therefore exactly the first X of what follows: 1, 2 or
        // 3 names the segment it came from.
        float following;
    } cases[] = {
        {"next segment", false, 0, 0, 2.0F},
        {"last segment: the pattern's first", false, 0, 1, 1.0F},
        {"last segment in combination mode: the next pattern's first", true, 0, 1, 3.0F},
        {"last pattern in combination mode: the pattern's first", true, 1, 0, 3.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round needs a fresh tree, since both the cached extents and the mode link would
        // otherwise carry over into the next row.
        root = CElementRef(factory.createCombination());
        USP::CPattern& first = addPattern();
        addSegment(first, {1.0F, 0.0F});
        addSegment(first, {2.0F, 0.0F});
        addSegment(addPattern(), {3.0F, 0.0F});
        if (c.combinationMode) {
            setCombinationMode();
        }
        // The cast holds because addSegment puts nothing but CSegment objects under a pattern.
        auto& segment = static_cast<CSegment&>(*root->getChild(c.pattern)->getChild(c.segment));
        float running = 0.0F;
        ASSERT_TRUE(segment.computeExtents(running));
        EXPECT_FLOAT_EQ(running, c.following);
        EXPECT_FLOAT_EQ(segment.getMaxStepX(), c.following);
    }
}

TEST_F(SegmentExtentsTest, extremaX_ofEveryStepButTheFirst_theLastWithTheFollowingX)
{
    USP::CPattern& pattern = addPattern();
    CSegment& first = addSegment(pattern, {9.0F, -0.5F, 2.0F, -1.0F});
    addSegment(pattern, {-3.0F, 0.25F});
    double near = 0.0;
    double nearPositive = 0.0;
    double far = 0.0;
    double farPositive = 0.0;
    // Steps -0.5, 2, -1 + -3 and, from the second segment, 0.25 + 9.
    first.findCoordinateExtremaX(near, nearPositive, far, farPositive, 0, -1);
    // Of the negative steps, near is the one closest to zero and far the one furthest from it; the
    // positive pair works the same way. From -0.5, 2, -4 and 9.25 this gives -0.5 and -4, then 2
    // and 9.25.
    EXPECT_DOUBLE_EQ(near, -0.5);
    EXPECT_DOUBLE_EQ(far, -4.0);
    EXPECT_DOUBLE_EQ(nearPositive, 2.0);
    EXPECT_DOUBLE_EQ(farPositive, 9.25);
    EXPECT_DOUBLE_EQ(first.getMaxNegativeCoordinateX(), -0.5);
    EXPECT_DOUBLE_EQ(first.getMinPositiveCoordinateX(), 2.0);

    // The cache is valid now: changes of the actions are not seen.
    first.getChild(2)->setX(5.0F);
    // The first answer covered the whole pattern, but what this call reads back are the first
    // segment's own steps of -0.5, 2 and -4. The largest positive value is therefore 2: neither
    // the 9.25 from the second segment nor the 5 just set appears.
    first.findCoordinateExtremaX(near, nearPositive, far, farPositive, 0, -1);
    EXPECT_DOUBLE_EQ(farPositive, 2.0) << "the segment's own cached values";

    // Along Y every step counts, the first too.
    first.findCoordinateExtremaY(near, nearPositive, far, farPositive, 0, -1);
    // No Y step is negative here, so the negative pair stays at its starting values of -100 for
    // near and -0.1 for far. They mean that nothing was found, not that such a step exists.
    EXPECT_DOUBLE_EQ(near, -100.0);
    EXPECT_DOUBLE_EQ(far, -0.1);
    EXPECT_DOUBLE_EQ(nearPositive, 1.0);
    // Both positive results are 1 because addSegment gives every action a Y of 1 when no Y steps
    // are passed.
    EXPECT_DOUBLE_EQ(farPositive, 1.0);
}

TEST_F(SegmentExtentsTest, extremaOfASegmentWithoutNegativeSteps_areComputedOncePerProcessingPass)
{
    USP::CPattern& pattern = addPattern();
    CSegment& segment = addSegment(pattern, {0.0F, 1.0F, 2.0F});
    CSegment& sibling = addSegment(pattern, {0.0F, 3.0F});
    // The four places are filled in the order near, near positive, far, far positive, so index 3
    // is the largest positive step.
    double values[4] = {};
    segment.findCoordinateExtremaX(values[0], values[1], values[2], values[3], 0, -1);
    // The 3 is the sibling's last step, 3 plus the pattern's first X of 0. The asked segment
    // reaches only 2 by itself, so the answer covers the whole pattern.
    EXPECT_DOUBLE_EQ(values[3], 3.0);
    EXPECT_DOUBLE_EQ(values[0], -100.0);
    // One measuring serves every segment of the pattern within a pass.
    EXPECT_TRUE(sibling.isExtremaCached(true));
    segment.getChild(2)->setX(6.0F);
    segment.findCoordinateExtremaX(values[0], values[1], values[2], values[3], 0, -1);
    // Without a negative step the repeated call answers the pattern's 3 and not the segment's own
    // 2. The 6 set meanwhile stays unseen until the pass ends.
    EXPECT_DOUBLE_EQ(values[3], 3.0);
    // The next pass measures again.
    EXPECT_TRUE(segment.preProcess());
    segment.findCoordinateExtremaX(values[0], values[1], values[2], values[3], 0, -1);
    EXPECT_DOUBLE_EQ(values[3], 6.0);
}

TEST_F(SegmentExtentsTest, extremaOfAScaleGroup_combineItsSegmentsOnly)
{
    // Segment X steps: the largest step of each segment is its own index + 1.
    const struct {
        const char* name;
        // The index of the segment whose method is called. The group below is handed over as the
        // last argument, where -1 stands for no restriction to a scale group.
        std::int32_t asked;
        std::int32_t group;
        double largest;
    } cases[] = {
        {"every segment", 0, -1, 4.0},
        {"own scale: the segment at the group index", 0, 0, 1.0},
        {"own scale at another index: the segment there", 0, 1, 2.0},
        {"referring to one element: the segments referring to it", 2, 2, 4.0},
        {"neither own nor referenced scale: nothing", 1, 1, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root = CElementRef(factory.createCombination());
        USP::CPattern& pattern = addPattern();
        for (const float largest : {1.0F, 2.0F, 3.0F, 4.0F}) {
            addSegment(pattern, {0.0F, largest, 0.0F});
        }
        // Looks the segment up in the pattern of the current round each time, so no reference to a
        // segment of an earlier tree survives.
        auto segment = [&](std::int32_t index) -> CSegment& {
            return static_cast<CSegment&>(*pattern.getChild(index));
        };
        segment(0).addOwnParameter(makeFloatParameter(Param::SEW_SEGMENT_SCALE_X, 1.0F));
        segment(1).addOwnParameter(makeFloatParameter(Param::SEW_SEGMENT_SCALE_X, 1.0F));
        // Segment 1 refers to nobody, so without its own scale it belongs to no scale group. That
        // row then expects 0.1, the starting value of the largest positive step, as sign that no
        // segment was taken in.
        if (c.asked == 1) {
            segment(1).removeOwnParameter(Param::SEW_SEGMENT_SCALE_X);
        }
        // Segments 2 and 3 both refer to the X scale of segment 0 and so form one group. Asked
        // through segment 2, the result is the larger of 3 and 4.
        for (const std::int32_t referring : {2, 3}) {
            ASSERT_TRUE(segment(referring).setRefProperty(Param::SEW_SEGMENT_SCALE_X,
                                                          referenceTo(0, 0, Param::SEW_SEGMENT_SCALE_X)));
        }
        double values[4] = {};
        segment(c.asked).findCoordinateExtremaX(values[0], values[1], values[2], values[3], 0, c.group);
        EXPECT_DOUBLE_EQ(values[3], c.largest);
    }
}

TEST_F(SegmentExtentsTest, patternScaleLimits_overRealSegments_reachNoAssertion)
{
    USP::CPattern& pattern = addPattern();
    addSegment(pattern, {0.0F, 1.5F, -1.0F}, {1.0F, 2.0F, 0.5F});
    addSegment(pattern, {0.0F, 0.5F});
    setCombinationMode();
    double lower = 0.0;
    double upper = 0.0;
    // The limits themselves are not compared. The call is made for its path through the real
    // segments, with negative steps and in combination mode, where the assertion function must
    // stay silent.
    pattern.getScaleLimitsX(lower, upper);
    pattern.getScaleLimitsY(lower, upper);
    EXPECT_EQ(trace.getAssertionTexts(), std::vector<std::string>{});
}

TEST_F(SegmentExtentsTest, currentWidth_isTheScaledBoxWidth_andZeroWhenTheScaleYieldsNothing)
{
    CSegment& segment = addSegment(addPattern(), {0.0F});
    segment.setBoundingBox(USP::CElementExtent(1.0F, -1.0F, 2.0F, 0.0F));
    double width = -1.0;
    // Without a scaler there is no answer at all, and the variable keeps its -1. This differs from
    // a scaler that is there but yields nothing, which is tried further down.
    EXPECT_FALSE(segment.getCurrentWidth(width));
    EXPECT_DOUBLE_EQ(width, -1.0);
    segment.setScalerX(constant(-2.0));
    ASSERT_TRUE(segment.getCurrentWidth(width));
    // The box runs from -1 to 2, so it is 3 wide. The scale of -2 mirrors it, but a width has no
    // sign: the result is 6 and not -6.
    EXPECT_DOUBLE_EQ(width, 6.0);
    // A linking operation around an empty operand exists as a scaler but has no value to give. The
    // call then succeeds with a width of 0, so a caller cannot rely on the answer alone to rule
    // out a zero width.
    segment.setScalerX(COperandRef(new USP::CLinkingOperation(COperandRef())));
    ASSERT_TRUE(segment.getCurrentWidth(width));
    EXPECT_DOUBLE_EQ(width, 0.0);
}

TEST_F(SegmentExtentsTest, xBounds_areThePatternsUnlessTheSegmentHasAGeometricReference)
{
    USP::CPattern& pattern = addPattern();
    CSegment& segment = addSegment(pattern, {0.0F});
    pattern.setBoundingBox(USP::CElementExtent(1.0F, -3.0F, 3.0F, 0.0F));
    pattern.setRangeX(-2.0F, 2.0F);
    segment.setBoundingBox(USP::CElementExtent(1.0F, -1.0F, 1.0F, 0.0F));
    segment.setRangeX(-0.5F, 0.5F);
    double bounds[4] = {};
    segment.getXBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
    // The order is left and right of the bounding box, then lower and upper end of the X range.
    // All four values differ between pattern and segment, so a mixture of the two sources would
    // show.
    EXPECT_EQ(std::vector<double>(bounds, bounds + 4), (std::vector<double>{-3.0, 3.0, -2.0, 2.0}));
    // One geometric reference is enough to switch all four bounds to the segment's own, even
    // though it concerns the extent only.
    segment.setRefExtX(constant(1.0));
    segment.getXBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
    EXPECT_EQ(std::vector<double>(bounds, bounds + 4), (std::vector<double>{-1.0, 1.0, -0.5, 0.5}));
}

TEST_F(SegmentExtentsTest, height_fromTheReferenceTheMeasuredLengthTheActionsOrTheExtent)
{
    CSegment& segment = addSegment(addPattern(), {0.0F, 0.0F, 0.0F}, {1.0F, 2.0F, 0.5F});
    double height = -1.0;
    EXPECT_FALSE(segment.getHeight(height)) << "nothing to measure with";

    segment.setScalerY(constant(2.0));
    segment.setBoundingBox(USP::CElementExtent(3.0F, 0.0F, 0.0F, 1.0F));
    // Builds the Y extent from the box: (3 - 1) × 2 = 4. The step is not run again after the
    // measured length is linked, so this 4 remains available as the last resort further down.
    segment.processExtentOperands();
    ASSERT_TRUE(segment.getHeight(height));
    EXPECT_DOUBLE_EQ(height, 4.0) << "the Y extent";

    const PARI::CParameterRef measured = makeFloatParameter(Param::SEW_LMS_CURRENT_LENGTH, 10.0F);
    segment.addLink(Param::SEW_LMS_CURRENT_LENGTH, linkOn(measured));
    ASSERT_TRUE(segment.getHeight(height));
    // The 10 given when the parameter was made does not count as a measurement. The height comes
    // from the actions: (1 + 2 + 0.5) × 2 = 7.
    EXPECT_DOUBLE_EQ(height, 7.0) << "no measured value yet: the actions' Y times the scale";
    // A value that has been set counts as measured. It is answered as it is, without the scale of
    // 2.
    measured->setFloat(12.5F);
    ASSERT_TRUE(segment.getHeight(height));
    EXPECT_DOUBLE_EQ(height, 12.5);
    segment.addOwnParameter(makeBoolParameter(Param::SEW_SEGMENT_CHANGE, true));
    ASSERT_TRUE(segment.getHeight(height));
    // The measured 12.5 is still there but is passed over, and so are the actions' steps; the
    // answer goes back to the Y extent.
    EXPECT_DOUBLE_EQ(height, 4.0) << "a segment changed by request is not measured";

    // The reference comes before every other source: the measured value, the change request and
    // the extent are all still in place, and 9 is answered without scaling.
    segment.setRefExtY(constant(9.0));
    ASSERT_TRUE(segment.getHeight(height));
    EXPECT_DOUBLE_EQ(height, 9.0);
    double sum = 1.0;
    // Adds to what the variable already holds and does not reset it: 1 + 3.5 = 4.5. Callers have
    // to set the starting value themselves.
    segment.sumActionY(sum);
    EXPECT_DOUBLE_EQ(sum, 4.5);
}

// --- Run-time links and scalers ---

class SegmentLinksTest : public SegmentTreeFixture {
protected:
    // Also called directly by a test that needs an untouched segment in each round. Each call adds
    // another pattern and moves the pointer to its new segment, while the earlier patterns stay in
    // the tree.
    void SetUp() override { segment = &addSegment(addPattern(), {1.0F, 1.0F, 1.0F}); }
    PARI::CParameterRef linkParameter(std::int32_t id, bool secondary)
    {
        const COperandRef link = secondary ? segment->findSecondaryLink(id) : segment->findLink(id);
        EXPECT_TRUE(link) << id;
        // A missing link is noted without ending the test and gives an empty parameter. Passed on
        // to valueAndLimits, that becomes an empty vector, which equals none of the expected
        // triples.
        return link ? link->getParameter() : PARI::CParameterRef();
    }
    // The order is value, minimum, maximum.
    static std::vector<double> valueAndLimits(const PARI::CParameterRef& parameter)
    {
        if (!parameter) {
            return {};
        }
        return {parameter->getValue()->getDouble(), parameter->getMin()->getDouble(), parameter->getMax()->getDouble()};
    }
    static std::size_t observersOf(const COperandRef& link)
    {
        // The cast requires that the operand is a control link, which is what the link-creating
        // steps and linkOn provide. Zero is answered for a missing link too, so a test expecting 0
        // has to check elsewhere that the link exists.
        return link ? static_cast<const USP::CControlLink&>(*link).getObserverCount() : 0U;
    }

    CSegment* segment{nullptr};
};

TEST_F(SegmentLinksTest, geometryLinks_createTheMachineScalesAndTheAccumulatedLength)
{
    segment->createGeometryControlLinks();
    EXPECT_EQ(valueAndLimits(linkParameter(Param::SEW_SEGMENT_ACCUMULATED_LENGTH, false)),
              (std::vector<double>{0.0, -10000.0, 10000.0}));
    EXPECT_EQ(valueAndLimits(linkParameter(Param::SEW_OFFSET_X, false)), (std::vector<double>{0.0, -1.0, 1.0}));
    EXPECT_EQ(valueAndLimits(linkParameter(Param::SEW_SCALE_X, false)), (std::vector<double>{1.0, 0.0, 1.0}));
    EXPECT_EQ(valueAndLimits(linkParameter(Param::SEW_SCALE_Y, false)), (std::vector<double>{1.0, 0.0, 1.0}));
    // The segment listens to the three links that change its geometry. The accumulated length gets
    // no observer here; that comes only with a millimetre counter.
    for (const std::int32_t id : {Param::SEW_OFFSET_X, Param::SEW_SCALE_X, Param::SEW_SCALE_Y}) {
        EXPECT_EQ(observersOf(segment->findLink(id)), 1U) << id;
    }
    EXPECT_EQ(observersOf(segment->findLink(Param::SEW_SEGMENT_ACCUMULATED_LENGTH)), 0U);
}

TEST_F(SegmentLinksTest, geometryLinks_ofADynamicFeedRange_fixTheYScaleAtOneHalf_unobserved)
{
    segment->addOwnParameter(makeFloatParameter(Param::SEW_DYNAMIC_FEED_RANGE, 1.0F));
    segment->setRefExtX(constant(2.0));
    segment->createGeometryControlLinks();
    // Value, minimum and maximum are all 0.5, so the scale has no room to move. There is nothing
    // to listen for, hence no observer.
    EXPECT_EQ(valueAndLimits(linkParameter(Param::SEW_SCALE_Y, false)), (std::vector<double>{0.5, 0.5, 0.5}));
    EXPECT_EQ(observersOf(segment->findLink(Param::SEW_SCALE_Y)), 0U);
    EXPECT_FALSE(segment->findLink(Param::SEW_OFFSET_X)) << "X is given by references";
    EXPECT_FALSE(segment->findLink(Param::SEW_SCALE_X));
}

TEST_F(SegmentLinksTest, inCombinationMode_onlyTheAccumulatedLengthIsLinked)
{
    setCombinationMode();
    // The segment owns everything that the three steps could publish, so a missing link below is
    // due to the mode and not to a missing parameter.
    for (const std::int32_t id : {Param::SEW_SEGMENT_OFFSET_X, Param::SEW_SEGMENT_SCALE_X, Param::SEW_SEGMENT_SCALE_Y,
                                  Param::SEW_DISTORTION_X}) {
        segment->addOwnParameter(makeFloatParameter(id, 1.0F));
    }
    segment->createGeometryControlLinks();
    segment->createGeometryStateLinks();
    segment->createDefaultScaleProperties();
    std::vector<std::int32_t> linked;
    for (const auto& link : segment->getLinks().getLinks()) {
        linked.push_back(link.id);
    }
    // The offset and the scales get no link in this mode. The distortion does, because
    // createDefaultScaleProperties links an owned distortion here too.
    EXPECT_EQ(linked, (std::vector<std::int32_t>{Param::SEW_SEGMENT_ACCUMULATED_LENGTH, Param::SEW_DISTORTION_X}));
    EXPECT_TRUE(segment->getSecondaryLinks().getLinks().empty());
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(SegmentLinksTest, geometryStateLinks_publishOffsetAndScales_theXScaleAsACopy)
{
    for (const std::int32_t id : {Param::SEW_SEGMENT_OFFSET_X, Param::SEW_SEGMENT_SCALE_X, Param::SEW_SEGMENT_SCALE_Y,
                                  Param::SEW_SCALE_X_RESTRICTION}) {
        segment->addOwnParameter(makeFloatParameter(id, 0.75F));
    }
    segment->createGeometryStateLinks();
    // Offset, Y scale and the restriction are published as the segment's own parameters, so both
    // ways lead to one object. Only the X scale, checked below, gets a separate parameter that
    // starts with the same 0.75.
    EXPECT_EQ(linkParameter(Param::SEW_SEGMENT_OFFSET_X, true), segment->findOwnParameter(Param::SEW_SEGMENT_OFFSET_X));
    EXPECT_EQ(linkParameter(Param::SEW_SEGMENT_SCALE_Y, true), segment->findOwnParameter(Param::SEW_SEGMENT_SCALE_Y));
    EXPECT_EQ(linkParameter(Param::SEW_SCALE_X_RESTRICTION, true),
              segment->findOwnParameter(Param::SEW_SCALE_X_RESTRICTION));
    const PARI::CParameterRef scaleX = linkParameter(Param::SEW_SEGMENT_SCALE_X, true);
    ASSERT_TRUE(scaleX);
    EXPECT_NE(scaleX, segment->findOwnParameter(Param::SEW_SEGMENT_SCALE_X));
    EXPECT_FLOAT_EQ(scaleX->getValue()->getFloat(), 0.75F);
    // State links are made only for what the segment owns. The Y restriction was left out above,
    // so there must be no link for it.
    EXPECT_FALSE(segment->findSecondaryLink(Param::SEW_SCALE_Y_RESTRICTION));
}

TEST_F(SegmentLinksTest, defaultScaleProperties_addWhatIsMissing_withWarning4Each)
{
    const struct {
        const char* name;
        std::vector<std::int32_t> own;
        bool geometricReference;
        std::vector<std::int32_t> added;
    } cases[] = {
        {"nothing there",
         {},
         false,
         {Param::SEW_SEGMENT_OFFSET_X, Param::SEW_SEGMENT_SCALE_X, Param::SEW_SEGMENT_SCALE_Y}},
        {"all there", {Param::SEW_SEGMENT_OFFSET_X, Param::SEW_SEGMENT_SCALE_X, Param::SEW_SEGMENT_SCALE_Y}, false, {}},
        {"X by references", {}, true, {Param::SEW_SEGMENT_SCALE_Y}},
        {"dynamic feed range",
         {Param::SEW_DYNAMIC_FEED_RANGE},
         false,
         {Param::SEW_SEGMENT_OFFSET_X, Param::SEW_SEGMENT_SCALE_X}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the round a new segment, since the properties added in one round would count as
        // present in the next.
        SetUp();
        errors.reports.clear();
        for (const std::int32_t id : c.own) {
            segment->addOwnParameter(makeFloatParameter(id, 0.5F));
        }
        if (c.geometricReference) {
            // An X offset reference alone is enough for X to count as given by references. Neither
            // the offset nor the X scale is then added, only the Y scale.
            segment->setRefOffX(constant(0.0));
        }
        segment->createDefaultScaleProperties();
        // The comparison fixes the order as well: X offset, X scale, Y scale.
        EXPECT_EQ(reportedIds(false, 4), c.added);
        for (const SReport& report : errors.reports) {
            EXPECT_EQ(report.text, segment->describeForMessage());
        }
        for (const std::int32_t id : c.added) {
            EXPECT_TRUE(segment->findOwnParameter(id)) << id;
        }
    }
    // The segment left from the last round has a dynamic feed range. The X offset and X scale were
    // added to it by the step, so their defaults can be read here and are not the 0.5 given to
    // owned properties.
    const PARI::CParameterRef offset = segment->findOwnParameter(Param::SEW_SEGMENT_OFFSET_X);
    ASSERT_TRUE(offset);
    EXPECT_EQ(valueAndLimits(offset), (std::vector<double>{0.0, -1.0, 1.0}));
    // The property may go up to 100, whereas the machine's X scale link made by
    // createGeometryControlLinks ends at 1.
    EXPECT_EQ(valueAndLimits(segment->findOwnParameter(Param::SEW_SEGMENT_SCALE_X)),
              (std::vector<double>{1.0, 0.0, 100.0}));
}

TEST_F(SegmentLinksTest, defaultScaleProperties_countAReferencedScaleAsPresent_andLinkTheDistortions)
{
    USP::CPattern& pattern = static_cast<USP::CPattern&>(*root->getChild(0));
    CSegment& referenced = addSegment(pattern, {1.0F});
    referenced.addOwnParameter(makeFloatParameter(Param::SEW_SEGMENT_SCALE_Y, 2.0F));
    // The reference makes the Y scale count as present: no warning is given for it and no own
    // parameter is made beside the reference.
    ASSERT_TRUE(segment->setRefProperty(Param::SEW_SEGMENT_SCALE_Y, referenceTo(0, 1, Param::SEW_SEGMENT_SCALE_Y)));
    segment->addOwnParameter(makeFloatParameter(Param::SEW_DISTORTION_Y, 0.1F));
    segment->createDefaultScaleProperties();
    EXPECT_EQ(reportedIds(false, 4),
              (std::vector<std::int32_t>{Param::SEW_SEGMENT_OFFSET_X, Param::SEW_SEGMENT_SCALE_X}));
    EXPECT_FALSE(segment->findOwnParameter(Param::SEW_SEGMENT_SCALE_Y));
    EXPECT_EQ(linkParameter(Param::SEW_DISTORTION_Y, false), segment->findOwnParameter(Param::SEW_DISTORTION_Y));
}

TEST_F(SegmentLinksTest, stitchCounter_linksTheAmountFromOne_andCountsFromOneTo9999)
{
    // Kept in a local variable so that the link outlives the tree and its observers can still be
    // counted after root is gone.
    const COperandRef mode = linkOn(makeLongParameter(Param::SEW_LENGTH_CONTROL_MODE, 2, 0, 6));
    root->addLink(Param::SEW_LENGTH_CONTROL_MODE, mode);
    segment->addOwnParameter(makeLongParameter(Param::SEW_STITCH_COUNTER_AMOUNT, 5, 0, 100));
    segment->createCounterControlLinks();
    segment->createCounterStateLinks();
    const PARI::CParameterRef amount = linkParameter(Param::SEW_STITCH_COUNTER_AMOUNT, false);
    EXPECT_EQ(amount, segment->findOwnParameter(Param::SEW_STITCH_COUNTER_AMOUNT));
    // The amount was made with a minimum of 0, and linking raises it to 1. The change is made on
    // the segment's own parameter, since the link holds that very object.
    EXPECT_EQ(valueAndLimits(amount), (std::vector<double>{5.0, 1.0, 100.0}));
    EXPECT_EQ(observersOf(segment->findLink(Param::SEW_STITCH_COUNTER_AMOUNT)), 1U);
    // The mode link belongs to the combination and not to the segment, yet the segment registers
    // with it. It therefore has to deregister before it dies, or the link would go on telling a
    // destroyed object.
    EXPECT_EQ(observersOf(mode), 1U);
    const PARI::CParameterRef count = linkParameter(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP, true);
    EXPECT_EQ(valueAndLimits(count), (std::vector<double>{1.0, 1.0, 9999.0}));
    // Each counter depends on its own amount. No millimetre amount is owned here, so no millimetre
    // count is made.
    EXPECT_FALSE(segment->findSecondaryLink(Param::SEW_MM_COUNTER_AMOUNT_TEMP));

    // The segment stops observing the combination's link when it goes.
    root.reset();
    EXPECT_EQ(observersOf(mode), 0U);
}

TEST_F(SegmentLinksTest, millimetreCounter_linksTheAmount_andObservesTheAccumulatedLength)
{
    segment->addOwnParameter(makeFloatParameter(Param::SEW_MM_COUNTER_AMOUNT, 30.0F));
    // Comes first because it makes the link for the accumulated length, which the counter steps
    // then observe.
    segment->createGeometryControlLinks();
    segment->createCounterControlLinks();
    segment->createCounterStateLinks();
    EXPECT_TRUE(segment->findLink(Param::SEW_MM_COUNTER_AMOUNT));
    EXPECT_EQ(valueAndLimits(linkParameter(Param::SEW_MM_COUNTER_AMOUNT_TEMP, true)),
              (std::vector<double>{0.0, -10000.0, 10000.0}));
    EXPECT_EQ(observersOf(segment->findLink(Param::SEW_SEGMENT_ACCUMULATED_LENGTH)), 1U)
        << "observed once though both steps ask";
}

TEST_F(SegmentLinksTest, lengthMeasurement_startsTheMeasuredLengthAtTheScaledExtent)
{
    segment->setMovement({0.0F, 4.0F});
    segment->setScalerY(constant(1.5));
    // The 9 is there to be overwritten: linking sets the default to 0 and the current value to the
    // scaled extent of 4 × 1.5 = 6.
    const PARI::CParameterRef length = makeFloatParameter(Param::SEW_LMS_CURRENT_LENGTH, 9.0F);
    segment->addOwnParameter(length);
    segment->addOwnParameter(makeFloatParameter(Param::SEW_DYNAMIC_FEED_RANGE, 1.0F));
    segment->createLengthMeasurementLinks();
    const PARI::CParameterRef linked = linkParameter(Param::SEW_LMS_CURRENT_LENGTH, false);
    ASSERT_EQ(linked, segment->findOwnParameter(Param::SEW_LMS_CURRENT_LENGTH));
    // Reads the default layer alone, while the next check reads the value in effect. The two
    // differ because the 6 is held above the default and not written into it.
    EXPECT_DOUBLE_EQ(linked->getValue(PARI::kLayerDefault, false)->getDouble(), 0.0);
    EXPECT_DOUBLE_EQ(linked->getValue()->getDouble(), 6.0);
    EXPECT_EQ(observersOf(segment->findLink(Param::SEW_LMS_CURRENT_LENGTH)), 1U);
    EXPECT_EQ(valueAndLimits(linkParameter(Param::SEW_LMS_CORRECTION, false)),
              (std::vector<double>{0.0, -1000.0, 1000.0}));
    EXPECT_TRUE(segment->findLink(Param::SEW_DYNAMIC_FEED_RANGE));
}

TEST_F(SegmentLinksTest, scalers_multiplyTheScaleStateWithMirrorsReverseAndZoom)
{
    segment->addSecondaryLink(Param::SEW_SEGMENT_SCALE_X, linkOn(makeFloatParameter(Param::SEW_SEGMENT_SCALE_X, 2.0F)));
    segment->addSecondaryLink(Param::SEW_SEGMENT_SCALE_Y, linkOn(makeFloatParameter(Param::SEW_SEGMENT_SCALE_Y, 1.5F)));
    segment->addSecondaryLink(Param::SEW_SEGMENT_OFFSET_X,
                              linkOn(makeFloatParameter(Param::SEW_SEGMENT_OFFSET_X, -0.25F)));
    // The scalers and the translator are made from the links present at this point. The test
    // therefore makes them again after each change of links before it reads a value.
    segment->createScalerX();
    segment->createScalerY();
    segment->createTranslatorX();
    EXPECT_DOUBLE_EQ(valueOf(segment->getScalerX()), 2.0);
    EXPECT_DOUBLE_EQ(valueOf(segment->getScalerY()), 1.5);
    EXPECT_DOUBLE_EQ(valueOf(segment->getTranslatorX()), -0.25);

    AElement& pattern = *root->getChild(0);
    // The three mirrors sit on three levels of the tree, and the segment's scaler has to collect
    // them from itself, its pattern and the combination. A mirror that is linked but false counts
    // as the factor 1.
    segment->addLink(Param::SEW_SEGMENT_MIRROR_HORIZONTAL,
                     linkOn(makeBoolParameter(Param::SEW_SEGMENT_MIRROR_HORIZONTAL, true)));
    pattern.addLink(Param::SEW_PATTERN_MIRROR_HORIZONTAL,
                    linkOn(makeBoolParameter(Param::SEW_PATTERN_MIRROR_HORIZONTAL, false)));
    root->addLink(Param::SEW_COMBINATION_MIRROR_HORIZONTAL,
                  linkOn(makeBoolParameter(Param::SEW_COMBINATION_MIRROR_HORIZONTAL, true)));
    pattern.addLink(Param::SEW_ZOOM_X, linkOn(makeFloatParameter(Param::SEW_ZOOM_X, 0.5F)));
    segment->createScalerX();
    EXPECT_DOUBLE_EQ(valueOf(segment->getScalerX()), 1.0) << "2 × -1 × 1 × -1 × 0.5";

    root->addLink(Param::SEW_TEMPORARY_REVERSE_Y, linkOn(makeBoolParameter(Param::SEW_TEMPORARY_REVERSE_Y, true)));
    root->addLink(Param::SEW_PERMANENT_REVERSE_Y, linkOn(makeBoolParameter(Param::SEW_PERMANENT_REVERSE_Y, true)));
    segment->createScalerY();
    EXPECT_DOUBLE_EQ(valueOf(segment->getScalerY()), 1.5) << "both reversals";
    // The prohibition is a secondary link on the combination. It takes the permanent reversal out
    // of the product although its link still says true, which leaves the temporary one alone: 1.5
    // × -1.
    root->addSecondaryLink(Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED,
                           linkOn(makeBoolParameter(Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED, true)));
    segment->createScalerY();
    EXPECT_DOUBLE_EQ(valueOf(segment->getScalerY()), -1.5) << "the permanent reversal is not allowed";

    // With the scale state gone and the temporary reversal removed, no factor is left, because the
    // permanent reversal is still forbidden. The scaler has to exist all the same and give the
    // neutral value 1.
    segment->removeSecondaryLink(Param::SEW_SEGMENT_SCALE_Y);
    root->removeLink(Param::SEW_TEMPORARY_REVERSE_Y);
    segment->createScalerY();
    EXPECT_DOUBLE_EQ(valueOf(segment->getScalerY()), 1.0) << "without a Y scale state";
}

TEST_F(SegmentLinksTest, programmingSequences_countDownAndTellTheLinksObservers)
{
    EXPECT_FALSE(segment->decrementProgrammingSequences()) << "without the link";
    const struct {
        std::int32_t count;
        std::int32_t stored;
        bool last;
    } rows[] = {{1, 0, true}, {3, 2, false}, {2, 1, false}, {0, 0, true}};
    // The answer is true once nothing is left to count: 1 goes to 0 and is the last, while 3 goes
    // to 2 and is not. A count of 0 stays at 0 and answers true again, so it does not run below
    // zero.
    for (const auto& row : rows) {
        const PARI::CParameterRef sequences =
            makeLongParameter(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES, row.count, 0, 10);
        const COperandRef link = linkOn(sequences);
        // The link is placed on the pattern while the segment does the counting, so the segment
        // has to find it one level up.
        root->getChild(0)->addLink(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES, link);
        CRecordingObserver observer;
        link->addControlLinkObserver(&observer);
        EXPECT_EQ(segment->decrementProgrammingSequences(), row.last) << row.count;
        EXPECT_EQ(sequences->getValue()->getLong(), row.stored);
        // Exactly one notification is expected in every row, including the one where 0 stays 0 and
        // the stored value does not change.
        EXPECT_EQ(observer.changed, std::vector<std::uint16_t>{Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES});
        // The observer is local to the round, but the link stays on the pattern. It must be taken
        // off before it goes out of scope, or the link would keep a pointer to a dead object.
        link->removeControlLinkObserver(&observer);
        segment->checkProgrammingSequences();
    }
}

TEST_F(SegmentLinksTest, thePatternsLayout_passesTheOffsetThroughItsSegments)
{
    AElement& pattern = *root->getChild(0);
    // The stitches stay inside the machine's X range, so the layout does not shift them.
    CSegment& second = addSegment(pattern, {0.5F, 0.5F});
    EXPECT_DOUBLE_EQ(pattern.placeChildren(0.0, false, false), 0.0);
    // The first segment closes its run; what it ran goes into the next first step.
    EXPECT_FLOAT_EQ(segment->getChild(2)->getX(), -2.0F);
    // The first segment's steps become 1, 1 and -2 and so return to 0. The 3 it ran before is
    // added to the own first step of 0.5, giving 3.5. The sum over both segments stays 4, as it
    // was before the layout.
    EXPECT_FLOAT_EQ(second.getChild(0)->getX(), 3.5F);
    EXPECT_FLOAT_EQ(second.getChild(1)->getX(), 0.5F);
    EXPECT_EQ(second.getWorkingActionCount(), 2);
}

}  // namespace
}  // namespace stitchmodeltest
