// The connecting-stitches editor: a dragged pattern bridged to its neighbours, the first pattern's connection at the
// end, the multi-pattern move, dragging back home, balances, removal between two connections, and the stepping.
#include "SwcEditorTestSupport.h"

#include "USP/CSwcEditorConnectingStitches.h"
#include "USPModel/CCombination.h"

#include "PARI/CRwParamSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace swceditortest;
using USP::CElementRef;
using Types = std::vector<std::int32_t>;

// The length and angle of one connecting pattern, each read twice: as the plain value and as the
// value without the balance. After a drag of 3 mm and a balance of 1000 the length is 4.0 and
// lengthWithout stays 3.0.
struct SSeam {
    float length;
    float lengthWithout;
    float angle;
    float angleWithout;
};

// The tests build a tree with combination(), put the processor on one pattern with makeCurrent(),
// then call change(). That order matters because change() takes no pattern index: it acts on
// wherever the processor stands.
class SwcConnectingTest : public CSwcEditorFixture {
protected:
    // One pattern per type, each with one segment of two stitches and the
    // four change-offset properties at 0, as the combination of the tree
    // editor and of the processor.
    CElementRef combination(const Types& types)
    {
        CElementRef root(factory().createCombination());
        for (const std::int32_t type : types) {
            CElementRef pattern(factory().createPattern());
            pattern->addOwnParameter(longParameter(Param::SEW_PATTERN_TYPE, type));
            // With the properties present at 0, offset() can tell an offset that went back to 0
            // from one that is missing, which it reports as -99999.
            for (const std::int32_t id :
                 {Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_Y,
                  Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
                pattern->addOwnParameter(longParameter(id, 0));
            }
            pattern->addChild(makeSegment({0.0F, 1.0F}));
            root->addChild(pattern);
        }
        editor().setCombination(root);
        return root;
    }
    // The processor sews `root` and stands at the pattern `index`.
    void makeCurrent(const CElementRef& root, std::int32_t index)
    {
        // The ASSERT macros need a function that returns void, and a failing one leaves this
        // helper, not the calling test.
        processor().prepareLinks(false);
        ASSERT_TRUE(processor().setCombination(root));
        // The switch is static and so not tied to this processor; it is on for the sewing pass and
        // off again before the rewind.
        USP::CProcessor::setGlobalSwitch(true);
        ASSERT_TRUE(processor().process(false));
        USP::CProcessor::setGlobalSwitch(false);
        ASSERT_TRUE(processor().rewind(index, -1, -1, 0));
        // The position is read back since a rewind to a different pattern would make the following
        // change() drag the wrong one.
        ASSERT_EQ(processor().getElementPosition().getPatternNumber(), index);
    }
    void setMultiMove(bool on)
    {
        PARI::CRwParamSet inputs;
        PARI::CRwParamSet outputs;
        // The flag is handed over with the output parameters, the inputs staying empty. The links
        // are prepared again afterwards so that the processor works with the new defaults.
        outputs.insertParameter(boolParameter(Param::SEW_MULTI_PATTERN_MOVE, on));
        manager.getMachineDefaultFactory()->setMachineDefaults(inputs, outputs);
        processor().prepareLinks(false);
    }
    // Patterns are dragged in combination mode.
    std::unique_ptr<USP::CSwcEditorConnectingStitches> makeConnecting()
    {
        // Each call builds a fresh editor, so nothing a test sees after a second change can come
        // from state kept in the editor object; it has to be in the tree or the managers.
        return std::make_unique<USP::CSwcEditorConnectingStitches>(stitchManager().getCombiModeSupplier(),
                                                                   stitchManager(), manager);
    }

    // What changeParameter() answered. The indices start at -1, which is also what a test expects
    // where no connection was inserted, as for `after` in the multi-pattern move.
    struct SChange {
        bool result{true};
        bool countChanged{false};
        std::int32_t before{-1};
        std::int32_t after{-1};
        std::int32_t handedBack{-1};
    };
    // One change of the current pattern's property `id` to `value`.
    SChange change(std::int32_t id, std::int32_t value)
    {
        SChange made;
        PARI::CParameterRef changed = longParameter(id, value);
        // The parameter goes in as the changed offset and comes out replaced by the pattern index,
        // which is where the dragged pattern stands now. Dragging pattern 2 with a connection put
        // in before it hands back 3.
        made.result = makeConnecting()->changeParameter(changed, made.countChanged, made.before, made.after);
        EXPECT_EQ(changed->getId(), Param::SEW_ELEMENT_PATTERN_INDEX);
        made.handedBack = changed->getValue()->getLong();
        return made;
    }

    // The type of every child in order, which shows insertions and removals at a glance: 44 is a
    // connecting pattern. Each child must own the type property, as it is read without a check.
    static Types types(const CElementRef& root)
    {
        Types found;
        for (std::int32_t i = 0; i < root->getChildCount(); ++i) {
            found.push_back(root->getChild(i)->findOwnParameter(Param::SEW_PATTERN_TYPE)->getValue()->getLong());
        }
        return found;
    }
    // -99999 without the pattern or the property.
    static std::int32_t offset(const CElementRef& root, std::int32_t pattern, std::int32_t id)
    {
        const USP::AElement* element = pattern < root->getChildCount() ? root->getChild(pattern) : nullptr;
        const PARI::CParameterRef parameter = element != nullptr ? element->findOwnParameter(id) : nullptr;
        return PARI::isParameterValueSet(parameter) ? parameter->getValue()->getLong() : -99999;
    }
    static SSeam seam(const CElementRef& root, std::int32_t pattern)
    {
        // The length sits on the connection's first segment and the angle on the connecting
        // pattern itself. A missing pattern or segment gives -1 and a missing property -2, so a
        // failed comparison tells which of the two it was.
        const USP::AElement* connecting = pattern < root->getChildCount() ? root->getChild(pattern) : nullptr;
        if (connecting == nullptr || connecting->getChildCount() == 0) {
            return {-1.0F, -1.0F, -1.0F, -1.0F};
        }
        const PARI::CParameterRef length = connecting->getChild(0)->findOwnParameter(Param::SEW_MM_COUNTER_AMOUNT);
        const PARI::CParameterRef angle = connecting->findOwnParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE);
        if (!PARI::isParameterValueSet(length) || !PARI::isParameterValueSet(angle)) {
            return {-2.0F, -2.0F, -2.0F, -2.0F};
        }
        return {length->getValue()->getFloat(), length->getValue(PARI::kLayerDefault, false)->getFloat(),
                angle->getValue()->getFloat(), angle->getValue(PARI::kLayerDefault, false)->getFloat()};
    }
    static void expectSeam(const CElementRef& root, std::int32_t pattern, const SSeam& expected)
    {
        // Names the pattern index in the failure output, since one test often checks two seams
        // through this helper.
        SCOPED_TRACE(pattern);
        const SSeam found = seam(root, pattern);
        EXPECT_NEAR(found.length, expected.length, 1e-4);
        EXPECT_NEAR(found.lengthWithout, expected.lengthWithout, 1e-4);
        EXPECT_NEAR(found.angle, expected.angle, 1e-4);
        EXPECT_NEAR(found.angleWithout, expected.angleWithout, 1e-4);
    }

    // Pattern 2 of four dragged 3 mm along X.
    CElementRef dragSecond()
    {
        const CElementRef root = combination({4, 4, 4, 4});
        makeCurrent(root, 2);
        // Offsets count thousandths of a millimetre, so 3000 becomes a seam of 3.0. The dragged
        // pattern ends at index 3 and its follower at index 5.
        m_drag = change(Param::SEW_CHANGE_PATTERN_OFFSET_X, 3000);
        return root;
    }

    // The answer of the drag made by dragSecond(), kept here because that helper returns the tree.
    SChange m_drag;
};

// The connection before lands at 2 and moves the dragged pattern to 3; the one after lands at 4
// and moves the follower to 5. The follower gets -3000 to cancel the 3000 in front of it, and the
// two seams point in opposite directions, 270 and 90.
TEST_F(SwcConnectingTest, aDraggedPattern_isBridgedBeforeAndAfter_andTheNextKeepsItsPlace)
{
    const CElementRef root = dragSecond();
    // A drag that was carried out answers false, just as a refused one does; countChanged and the
    // tree tell them apart.
    EXPECT_FALSE(m_drag.result);
    EXPECT_EQ(types(root), (Types{4, 4, 44, 4, 44, 4}));
    EXPECT_TRUE(m_drag.countChanged);
    EXPECT_EQ(m_drag.before, 2);
    EXPECT_EQ(m_drag.after, 4);
    EXPECT_EQ(m_drag.handedBack, 3);
    EXPECT_EQ(offset(root, 3, Param::SEW_CHANGE_PATTERN_OFFSET_X), 3000);
    EXPECT_EQ(offset(root, 5, Param::SEW_CHANGE_PATTERN_OFFSET_X), -3000);
    expectSeam(root, 2, {3.0F, 3.0F, 270.0F, 270.0F});
    expectSeam(root, 4, {3.0F, 3.0F, 90.0F, 90.0F});
    EXPECT_EQ(editor().getCombination(), root) << "the tree editor has its combination back";
}

TEST_F(SwcConnectingTest, aDragToTheEndOfTheRange_pushesTheNextPatternBackAsFarAsAnOffsetReaches)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (const std::int32_t id : {Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_Y}) {
        SCOPED_TRACE(id);
        const CElementRef root = combination({4, 4, 4, 4});
        makeCurrent(root, 2);
        // The follower needs the negated offset, but the negation of -2147483648 is 2147483648,
        // one more than an int32 holds. The expected value is therefore the limit 2147483647; a
        // wrapped negation would give kMin again.
        change(id, kMin);
        ASSERT_EQ(types(root), (Types{4, 4, 44, 4, 44, 4}));
        EXPECT_EQ(offset(root, 3, id), kMin);
        EXPECT_EQ(offset(root, 5, id), kMax) << "not wrapped round to the other end";
    }
}

TEST_F(SwcConnectingTest, anOffsetThatIsNoNumber_isRefused_andTheCombinationStays)
{
    const CElementRef root = combination({4, 4, 4, 4});
    makeCurrent(root, 2);
    const std::int32_t before = offset(root, 2, Param::SEW_CHANGE_PATTERN_OFFSET_X);
    // The value is a string, although it reads like a number. The editor is called directly here
    // because change() expects the parameter to come back as a pattern index, which a refusal does
    // not promise.
    PARI::CParameterRef changed(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_CHANGE_PATTERN_OFFSET_X),
                                                     new PARI::CVariant("3000")));
    SChange made;
    EXPECT_FALSE(makeConnecting()->changeParameter(changed, made.countChanged, made.before, made.after));
    EXPECT_FALSE(made.countChanged);
    EXPECT_EQ(types(root), (Types{4, 4, 4, 4}));
    EXPECT_EQ(offset(root, 2, Param::SEW_CHANGE_PATTERN_OFFSET_X), before);
}

// Nothing stands before pattern 0, so its connection goes where the sequence turns back to it. In
// {4, 4, 35, 4} the connection after takes index 1 and the type 35 pattern moves to 3, which is
// where the other connection is put. The dragged pattern keeps index 0, as nothing is inserted
// ahead of it.
TEST_F(SwcConnectingTest, theFirstPatternsConnection_goesToTheEnd_orBeforeTheFirstTurningPattern)
{
    struct SCase {
        Types before;
        Types after;
        std::int32_t connectionBefore;
    };
    for (const SCase& c :
         {SCase{{4, 4, 4, 4}, {4, 44, 4, 4, 4, 44}, 5}, SCase{{4, 4, 35, 4}, {4, 44, 4, 44, 35, 4}, 3}}) {
        const CElementRef root = combination(c.before);
        makeCurrent(root, 0);
        const SChange made = change(Param::SEW_CHANGE_PATTERN_OFFSET_X, 3000);
        EXPECT_EQ(types(root), c.after);
        EXPECT_EQ(made.before, c.connectionBefore);
        EXPECT_EQ(made.after, 1);
        EXPECT_EQ(made.handedBack, 0);
        expectSeam(root, c.connectionBefore, {3.0F, 3.0F, 270.0F, 270.0F});
    }
}

TEST_F(SwcConnectingTest, aMultiPatternMove_insertsOnlyTheConnectionBefore_andMovesNothingElse)
{
    const CElementRef root = combination({4, 4, 4, 4});
    // This comes before makeCurrent() so that the processor already sews with the flag set.
    setMultiMove(true);
    makeCurrent(root, 2);
    const SChange made = change(Param::SEW_CHANGE_PATTERN_OFFSET_Y, 2000);
    EXPECT_EQ(types(root), (Types{4, 4, 44, 4, 4}));
    EXPECT_EQ(made.before, 2);
    EXPECT_EQ(made.after, -1);
    EXPECT_EQ(made.handedBack, 3);
    // The follower keeps offset 0 and so travels with the dragged pattern; without a
    // counter-offset there is no gap after it to bridge.
    EXPECT_EQ(offset(root, 4, Param::SEW_CHANGE_PATTERN_OFFSET_Y), 0);
    expectSeam(root, 2, {2.0F, 2.0F, 0.0F, 0.0F});
}

TEST_F(SwcConnectingTest, draggedBackHome_bothConnectionsGo_andTheNextPatternsOffsetsAreZero)
{
    const CElementRef root = dragSecond();
    makeCurrent(root, 3);
    // The value is the new offset itself and not a step, so 0 means home and -3000 would mean the
    // other side. Pattern 3 returns to index 2 when the connection before it goes.
    const SChange made = change(Param::SEW_CHANGE_PATTERN_OFFSET_X, 0);
    EXPECT_EQ(types(root), (Types{4, 4, 4, 4}));
    EXPECT_TRUE(made.countChanged);
    EXPECT_EQ(made.handedBack, 2);
    for (std::int32_t pattern = 0; pattern < 4; ++pattern) {
        EXPECT_EQ(offset(root, pattern, Param::SEW_CHANGE_PATTERN_OFFSET_X), 0) << pattern;
    }
}

TEST_F(SwcConnectingTest, aBalanceOfADraggedPattern_changesOnlyTheSeamBefore)
{
    const CElementRef root = dragSecond();
    makeCurrent(root, 3);
    // The balance adds to the plain length: 3.0 + 1.0 = 4.0. The value without it, the seam after
    // and the follower's offset stay as the drag left them.
    const SChange made = change(Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, 1000);
    EXPECT_FALSE(made.countChanged);
    EXPECT_EQ(types(root), (Types{4, 4, 44, 4, 44, 4}));
    expectSeam(root, 2, {4.0F, 3.0F, 270.0F, 270.0F});
    expectSeam(root, 4, {3.0F, 3.0F, 90.0F, 90.0F});
    EXPECT_EQ(offset(root, 5, Param::SEW_CHANGE_PATTERN_OFFSET_X), -3000);
    EXPECT_EQ(offset(root, 3, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X), 1000);
}

TEST_F(SwcConnectingTest, removingAPatternBetweenTwoConnections_namesTheOneBefore_andReAimsTheOther)
{
    const CElementRef root = dragSecond();
    std::int32_t toRemove = -1;
    // Removing pattern 3 leaves its two connections facing each other. The one before is named for
    // removal too, and the one after shrinks to length 0 because the follower's counter-offset is
    // cleared in the same step.
    EXPECT_TRUE(makeConnecting()->prepareRemoval(3, toRemove));
    EXPECT_EQ(toRemove, 2);
    EXPECT_EQ(offset(root, 5, Param::SEW_CHANGE_PATTERN_OFFSET_X), 0);
    expectSeam(root, 4, {0.0F, 0.0F, 180.0F, 180.0F});
    EXPECT_EQ(types(root), (Types{4, 4, 44, 4, 44, 4})) << "the caller removes";
}

TEST_F(SwcConnectingTest, activation_aimsEveryDraggedPatternsConnectionBefore)
{
    const CElementRef root = combination({4, 44, 4, 4});
    // combination() gives a type 44 pattern no length or angle, and seam() would report -2 without
    // them. They start at 0 so that the 4.0 and 90 can only come from the update.
    root->getChild(1)->getChild(0)->addOwnParameter(floatParameter(Param::SEW_MM_COUNTER_AMOUNT, 0.0F));
    root->getChild(1)->addOwnParameter(floatParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE, 0.0F));
    root->getChild(2)->addOwnParameter(longParameter(Param::SEW_CHANGE_PATTERN_OFFSET_X, -4000));
    EXPECT_TRUE(makeConnecting()->updateAllConnections(root));
    expectSeam(root, 1, {4.0F, 4.0F, 90.0F, 90.0F});
}

// The combination has type 31 at index 1 and type 35 at index 3. The index goes in and out through
// one reference and stays as it is when it lies outside the tree. Previous from 2 gives 1, the
// type 31 pattern, so the skipping holds for next but not for previous.
TEST_F(SwcConnectingTest, stepping_skipsSpecialPatterns_andTurnsBackAtType35)
{
    const CElementRef root = combination({4, 31, 4, 35, 4});
    // From here on the local name hides the fixture's editor(), so the tree has to be built
    // before.
    const auto editor = makeConnecting();
    struct SCase {
        const char* what;
        std::int32_t from;
        std::int32_t to;
        bool answer;
    };
    using Step = bool (USP::CSwcEditorConnectingStitches::*)(std::int32_t&, const CElementRef&);
    // The three methods share one signature, so a member pointer lets a single loop run them all.
    // A search that finds no type 35 leaves the index at the child count, here 5.
    const std::vector<std::pair<Step, std::vector<SCase>>> steps = {
        {&USP::CSwcEditorConnectingStitches::nextPatternIndex,
         {{"next skips 31", 0, 2, false},
          {"next before 35 turns back to the start", 2, 0, false},
          {"next of the last turns back at 35 and steps on", 4, 4, true},
          {"next outside", 7, 7, false}}},
        {&USP::CSwcEditorConnectingStitches::previousPatternIndex,
         {{"previous", 2, 1, false},
          {"previous of the first finds 35", 0, 3, true},
          {"previous after 35 without a further 35", 4, 4, false},
          {"previous outside", -1, -1, false}}},
        {&USP::CSwcEditorConnectingStitches::findPatternOfType35,
         {{"found", 0, 3, true}, {"none after", 4, 5, false}, {"outside", 9, 9, false}}},
    };
    for (const auto& [step, cases] : steps) {
        for (const SCase& c : cases) {
            std::int32_t idx = c.from;
            EXPECT_EQ(((*editor).*step)(idx, root), c.answer) << c.what;
            EXPECT_EQ(idx, c.to) << c.what;
        }
    }
}

}  // namespace
