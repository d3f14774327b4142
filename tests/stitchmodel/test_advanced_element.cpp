// The element with children: child list and owner links, counts, traversals, extents, repeat and reverse queries.
#include "CElementTraceRecorder.h"
#include "ElementDoubles.h"

#include "USPModel/AAdvancedElement.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CRepeatConditionObserved.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

namespace stitchmodeltest {
namespace {

using USP::CElementRef;

// The elements' own steps, in the order they ran.
using CStepLog = std::vector<std::string>;

class CInnerElement : public USP::AAdvancedElement {
public:
    CInnerElement(USP::IElementFactory& factory, std::int32_t level, std::string title, CStepLog& log)
        : USP::AAdvancedElement(factory, 0.0F, 0.0F, std::move(title)), m_level(level), m_log(&log)
    {
    }
    using USP::AElement::unlinkAll;

    const char* getClassName() const override { return "Inner"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::int32_t getLevel() const override { return m_level; }
    bool isMirroredVertically() override { return false; }
    bool hasSidewayMotion() override { return false; }
    CElementRef makeDeepCopy() override { return {}; }
    bool isValid() override { return true; }
    bool linkAll() override
    {
        m_log->push_back("link " + getTitle());
        return !failing;
    }
    bool unlinkAll() override
    {
        m_log->push_back("unlink " + getTitle());
        return !failing;
    }

    CInnerElement& add(const std::string& title)
    {
        auto* child = new CInnerElement(getElementFactory(), m_level + 1, title, *m_log);
        addChild(CElementRef(child));
        return *child;
    }

    bool failing{false};

private:
    std::int32_t m_level;
    CStepLog* m_log;
};

class AdvancedElementTest : public ::testing::Test {
protected:
    // C > P0 (S00, S01), P1 (S10, S11); the unlink steps of the check cycle are left out of the log.
    void SetUp() override
    {
        root = CElementRef(new CInnerElement(factory, USP::kLevelCombination, "C", log));
        for (const std::string p : {"P0", "P1"}) {
            CInnerElement& pattern = combination().add(p);
            pattern.add("S" + p.substr(1) + "0");
            pattern.add("S" + p.substr(1) + "1");
        }
    }

    CInnerElement& combination() { return static_cast<CInnerElement&>(*root); }
    CInnerElement& child(USP::AElement* element) { return static_cast<CInnerElement&>(*element); }
    std::vector<std::string> links() const
    {
        std::vector<std::string> result;
        for (const std::string& step : log) {
            if (step.rfind("link ", 0) == 0) {
                result.push_back(step.substr(5));
            }
        }
        return result;
    }

    CInstalledTraceRecorder trace;
    CTestElementFactory factory;
    CStepLog log;
    CElementRef root;
};

TEST_F(AdvancedElementTest, childrenAndCounts)
{
    USP::AElement* pattern = root->getChild(0);
    EXPECT_EQ(root->getChild(2), nullptr);
    EXPECT_EQ(root->indexOfChild(nullptr), -1);
    EXPECT_EQ(root->indexOfChild(root->getChild(1)), 1);
    EXPECT_EQ(pattern->getOwner(), root.get());
    child(pattern).add("S02");
    EXPECT_EQ(static_cast<USP::AAdvancedElement*>(pattern)->getElementCount(true), 4);
    EXPECT_EQ(static_cast<USP::AAdvancedElement*>(pattern)->getElementCount(false), 1);
    EXPECT_EQ(root->findElement(pattern), pattern);
    EXPECT_EQ(root->findElement(pattern->getChild(0)), nullptr);
}

TEST_F(AdvancedElementTest, descendantCount_ofTwoPatternsOfTwoSegmentsOfThreeActions_is18)
{
    for (std::int32_t p = 0; p < 2; ++p) {
        for (std::int32_t s = 0; s < 2; ++s) {
            auto& segment = child(root->getChild(p)->getChild(s));
            for (int a = 0; a < 3; ++a) {
                segment.addChild(CElementRef(new CTestElement(factory, USP::kLevelAction)));
            }
        }
    }
    EXPECT_EQ(root->getDescendantCount(), 18);
    std::vector<CElementRef> actions;
    root->collectActions(actions);
    EXPECT_EQ(actions.size(), 12U);
    EXPECT_EQ(actions[3]->getOwner(), root->getChild(0)->getChild(1));
}

TEST_F(AdvancedElementTest, refusedChildren_getNoOwnerLink)
{
    USP::AElement* pattern = root->getChild(0);
    const CElementRef action(new CTestElement(factory, USP::kLevelAction));
    // A child of the wrong level asserts; the list refuses another level than its first.
    EXPECT_FALSE(pattern->addChild(action));
    EXPECT_EQ(action->getOwner(), nullptr);
    EXPECT_GE(trace.takeAssertionsOf("AAdvancedElement"), 1U);

    const CElementRef segment(new CInnerElement(factory, USP::kLevelSegment, "S", log));
    EXPECT_FALSE(pattern->insertChild(segment, 3));
    EXPECT_EQ(segment->getOwner(), nullptr);
    EXPECT_TRUE(pattern->insertChild(segment, 2));
    EXPECT_EQ(segment->getOwner(), pattern);

    CInnerElement stranger(factory, USP::kLevelSegment, "X", log);
    EXPECT_FALSE(pattern->removeChild(&stranger));
    EXPECT_TRUE(pattern->removeChild(segment.get()));
    EXPECT_EQ(segment->getOwner(), nullptr);
    EXPECT_EQ(segment->getRefCount(), 1);
    EXPECT_TRUE(trace.getAssertions().empty());
}

TEST_F(AdvancedElementTest, destroyedParent_clearsTheOwnerLinksOfChildrenHeldElsewhere)
{
    const CElementRef kept(root->getChild(1));
    root.reset();
    EXPECT_EQ(kept->getOwner(), nullptr);
}

TEST_F(AdvancedElementTest, process_childrenFirst_stopsAtTheFirstFailure)
{
    auto& engine = static_cast<USP::AAdvancedElement&>(*root);
    EXPECT_TRUE(engine.process(true, true, true));
    EXPECT_EQ(links(), (std::vector<std::string>{"S00", "S01", "P0", "S10", "S11", "P1", "C"}));

    log.clear();
    child(root->getChild(0)->getChild(1)).failing = true;
    EXPECT_FALSE(engine.process(true, true, true));
    EXPECT_EQ(links(), (std::vector<std::string>{"S00", "S01"}));

    log.clear();
    child(root->getChild(0)->getChild(1)).failing = false;
    EXPECT_TRUE(engine.process(true, true, false));
    EXPECT_EQ(links(), (std::vector<std::string>{"C", "P0", "S00", "S01", "P1", "S10", "S11"}));
}

TEST_F(AdvancedElementTest, rewind_asksEveryoneEvenAfterAFailure)
{
    auto& engine = static_cast<USP::AAdvancedElement&>(*root);
    child(root->getChild(0)).failing = true;
    EXPECT_FALSE(engine.rewind(true, true));
    EXPECT_EQ(log, (std::vector<std::string>{"unlink S00", "unlink S01", "unlink P0", "unlink S10", "unlink S11",
                                             "unlink P1", "unlink C"}));
}

TEST_F(AdvancedElementTest, roundingSettersAndMarkers)
{
    auto& element = static_cast<USP::AAdvancedElement&>(*root);
    EXPECT_TRUE(element.isMaxStepUndefined());
    element.setMaxStepX(0.0004);
    EXPECT_EQ(element.getMaxStepX(), 0.0F);
    element.setMaxStepX(0.0005);
    EXPECT_FLOAT_EQ(element.getMaxStepX(), 0.001F);
    element.setMaxStepY(2.0);
    EXPECT_FALSE(element.isMaxStepUndefined());
    element.invalidateMaxSteps();
    EXPECT_TRUE(element.isMaxStepUndefined());
    EXPECT_EQ(element.getSmallestLimitValue(), 2147483647);
    EXPECT_DOUBLE_EQ(element.getMaxNegativeCoordinateX(), -100.0);
    EXPECT_DOUBLE_EQ(element.getMinPositiveCoordinateY(), 100.0);

    element.setBoundingBox(USP::CElementExtent(-1.0F, 3.0F, 1.0F, 2.0F));
    const USP::CElementExtent box = element.getBoundingBox();
    EXPECT_EQ(box, USP::CElementExtent(2.0F, 1.0F, 3.0F, -1.0F));
}

TEST_F(AdvancedElementTest, reverseY_followsTheStateLinkUpwards)
{
    auto& segment = static_cast<USP::AAdvancedElement&>(*root->getChild(0)->getChild(0));
    EXPECT_TRUE(segment.isReverseYAllowed(30));
    EXPECT_TRUE(segment.isReverseYAllowed(USP::Param::SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED));
    const PARI::CParameterRef forbidden(new PARI::CParameter(
        static_cast<std::uint16_t>(USP::Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED), new PARI::CVariant(true)));
    root->addSecondaryLink(USP::Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED,
                           USP::COperandRef(new USP::CControlLink(forbidden)));
    EXPECT_FALSE(segment.isReverseYAllowed(USP::Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED));
    EXPECT_TRUE(segment.isReverseYAllowed(30));
    forbidden->setBool(false);
    EXPECT_TRUE(segment.isReverseYAllowed(USP::Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED));
}

TEST_F(AdvancedElementTest, repeatQueries)
{
    auto& element = static_cast<USP::AAdvancedElement&>(*root);
    EXPECT_FALSE(element.isRepeated());
    EXPECT_FALSE(element.isRepeatPending());
    element.setRepeatCondition(USP::CRepeatConditionRef(
        new USP::CRepeatConditionObserved(USP::COperandRef(new USP::CConstantOperation(0.0)), "OBSERVED")));
    EXPECT_TRUE(element.isRepeated());
    EXPECT_TRUE(element.isRepeatPending());
    EXPECT_TRUE(element.isRepeatPendingForLength());
    EXPECT_EQ(element.getMyRepeatCondition()->getRefCount(), 1);
}

TEST_F(AdvancedElementTest, notifierReachesTheWholeSubtree)
{
    CRecordingNotifier notifier;
    root->setParameterNotifier(&notifier);
    EXPECT_EQ(root->getChild(1)->getChild(1)->getParameterNotifier(), &notifier);
}

TEST_F(AdvancedElementTest, innerElements_refuseTheSegmentOnlyQueries)
{
    double value = 0.5;
    EXPECT_FALSE(root->getCurrentLength(value));
    EXPECT_FALSE(root->getScaledExtendY(value));
    EXPECT_EQ(trace.takeAssertionsOf("AAdvancedElement"), 2U);
    EXPECT_EQ(trace.countErrors("getCurrentLength( 0.5"), 1U);
}

// An action with references: it answers the dependency and resolution it is given, and logs the calls.
class CReferencingAction : public CTestElement {
public:
    CReferencingAction(USP::IElementFactory& factory, std::string name, CStepLog& log)
        : CTestElement(factory, USP::kLevelAction), m_name(std::move(name)), m_log(&log)
    {
    }
    bool findReferenceDependency(const USP::CElementPointer& /*pointer*/, bool /*flag*/) override
    {
        m_log->push_back("depends " + m_name);
        return dependsOn;
    }
    bool updateReverseReferences(const USP::CElementPointer& /*pointer*/, bool /*first*/, bool /*second*/) override
    {
        m_log->push_back("update " + m_name);
        return resolves;
    }
    bool resolveReverseReferences() override
    {
        m_log->push_back("resolve " + m_name);
        return resolves;
    }
    void initializeElement() override { m_log->push_back("init " + m_name); }

    bool dependsOn{false};
    bool resolves{true};

private:
    std::string m_name;
    CStepLog* m_log;
};

class AdvancedElementReferenceTest : public AdvancedElementTest {
protected:
    static USP::COperandRef controlLink(std::int32_t id)
    {
        return USP::COperandRef(new USP::CControlLink(makeFloatParameter(id, 1.0F)));
    }

    void SetUp() override
    {
        AdvancedElementTest::SetUp();
        for (const std::int32_t p : {0, 1}) {
            auto& segment = child(root->getChild(p)->getChild(0));
            auto* action = new CReferencingAction(factory, "A" + std::to_string(p), log);
            segment.addChild(CElementRef(action));
            actions.push_back(action);
        }
        log.clear();
    }

    std::vector<CReferencingAction*> actions;
};

TEST_F(AdvancedElementReferenceTest, dependencyAndResolution_askEveryAction)
{
    const USP::CElementPointer pointer(root.get(), false);
    EXPECT_FALSE(root->findReferenceDependency(pointer, false));
    actions[0]->dependsOn = true;
    EXPECT_TRUE(root->findReferenceDependency(pointer, false));
    actions[0]->resolves = false;
    EXPECT_FALSE(root->updateReverseReferences(pointer, true, false));
    EXPECT_FALSE(root->resolveReverseReferences());
    EXPECT_EQ(log, (CStepLog{"depends A0", "depends A1", "depends A0", "depends A1", "update A0", "update A1",
                             "resolve A0", "resolve A1"}));
}

TEST_F(AdvancedElementReferenceTest, initialize_bindsEveryChildParentFirst)
{
    USP::AElement* pattern = root->getChild(1);
    pattern->setOwner(nullptr);
    actions[1]->setOwner(nullptr);
    root->initialize();
    EXPECT_EQ(pattern->getOwner(), root.get());
    EXPECT_EQ(actions[1]->getOwner(), pattern->getChild(0));
    EXPECT_EQ(log, (CStepLog{"init A0", "init A1"}));
}

TEST_F(AdvancedElementReferenceTest, keysAndProperties_ofTheSubtree)
{
    root->getChild(1)->addLink(USP::Param::SEW_BALANCE_X, controlLink(USP::Param::SEW_BALANCE_X));
    actions[0]->addSecondaryLink(USP::Param::SEW_BALANCE_Y, controlLink(USP::Param::SEW_BALANCE_Y));
    root->addLink(USP::Param::SEW_MAX_SPEED, controlLink(USP::Param::SEW_MAX_SPEED));
    PARI::CParamIdKeySet inputs;
    root->acquireControlInputKeys(inputs, false);
    std::vector<std::int32_t> ids;
    inputs.toVector(ids);
    EXPECT_EQ(ids, std::vector<std::int32_t>{USP::Param::SEW_MAX_SPEED});
    root->acquireControlInputKeys(inputs, true);
    ids.clear();
    inputs.toVector(ids);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{USP::Param::SEW_MAX_SPEED, USP::Param::SEW_BALANCE_X}));
    PARI::CParamIdKeySet outputs;
    root->acquireStateOutputKeys(outputs, true);
    ids.clear();
    outputs.toVector(ids);
    EXPECT_EQ(ids, std::vector<std::int32_t>{USP::Param::SEW_BALANCE_Y});

    EXPECT_FALSE(root->hasPropertyInSubtree(USP::Param::SEW_MANUAL_IS_ACTIVE));
    actions[1]->addOwnParameter(makeFloatParameter(USP::Param::SEW_MANUAL_IS_ACTIVE, 1.0F));
    EXPECT_TRUE(root->hasPropertyInSubtree(USP::Param::SEW_MANUAL_IS_ACTIVE));
    EXPECT_FALSE(root->getChild(0)->hasPropertyInSubtree(USP::Param::SEW_MANUAL_IS_ACTIVE));
}

}  // namespace
}  // namespace stitchmodeltest
