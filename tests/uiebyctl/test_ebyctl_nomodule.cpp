// The two hoop detections of the embroidery controller's chart (the stitch-out and the check of the design against
// the hoop) without the embroidery module: nothing is asked of a module that is not there, the screen says that none
// is attached, and after a while editing comes back, from where the next detection asks the module again once it is
// attached.
#include "EbyChartFixture.h"

#include "UICEby/UICEbyEvents.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/ConditionItems.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ebyctltest {
namespace {

using UICEby::CUICEbyControl;

constexpr std::int32_t kModeEditDesign = 6;
constexpr std::int32_t kModeNoModuleAttached = 9;
constexpr std::int32_t kModeDetectHoop = 10;

// A way into a hoop detection from editing.
struct SDetection {
    const char* name;
    std::function<void(CTestControl&)> begin;
};

const std::vector<SDetection>& detections()
{
    static const std::vector<SDetection> all{
        {"stitch-out", [](CTestControl& c) { c.genStitchOut(); }},
        {"outline check", [](CTestControl& c) { c.genCheckDesignOutline(); }},
    };
    return all;
}

using EbyNoModule = EbyChartFixture;

TEST_F(EbyNoModule, eachDetection_withoutTheModule_asksNothing_showsNoModuleFor4000ms_andEditingComesBack)
{
    for (const SDetection& detection : detections()) {
        SCOPED_TRACE(detection.name);
        start(1);
        publishAttached(false);
        takeSent();
        step(detection.begin);
        EXPECT_EQ(mode(), kModeNoModuleAttached);
        EXPECT_FALSE(m_control->chart().editDesign.isActive());
        EXPECT_EQ(takeSent(), Lines{});
        advance(3990);
        settle();
        EXPECT_EQ(mode(), kModeNoModuleAttached);
        advance(10);
        settle();
        EXPECT_EQ(mode(), kModeEditDesign);
        EXPECT_TRUE(m_control->chart().editDesign.isActive());
        EXPECT_EQ(m_control->getCheckKind(), CUICEbyControl::kNoCheckKind);
        EXPECT_EQ(takeDroppedEvents(), Lines{});

        // Attached, the same request detects the hoop.
        publishAttached(true);
        step(detection.begin);
        EXPECT_EQ(mode(), kModeDetectHoop);
        EXPECT_EQ(takeSent(), Lines{"detect"});
        endControl();
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
    }
}

// The states crossed without the module: each detection is entered as with it, shows the message, and when the
// message's 4000 ms are over leaves as a report of no hoop does: the stitch-out through its chain of transient states
// with the edit request queued, the check of the design against the hoop straight back to editing. Nothing is asked.
TEST_F(EbyNoModule, withoutTheModule_eachDetectionLeavesAsForNoHoop_throughItsStates)
{
    start(1);
    publishAttached(false);
    EXPECT_EQ(step([](CTestControl& c) { c.genCheckDesignOutline(); }),
              (Lines{"c: Transition editDesign->checkDesignOutlineOrBoundingBox", "c: Exit editDesign",
                     "c: Enter checkDesignOutlineOrBoundingBox", "c: Enter detectHoop"}));
    EXPECT_EQ(mode(), kModeNoModuleAttached);
    advance(4000);
    settle();
    // The message's time, then out of the check to editing (the check's end clears its kind).
    Lines left = m_states.take();
    ASSERT_EQ(left.size(), 5U) << ::testing::PrintToString(left);
    EXPECT_TRUE(left[1].starts_with("c: Transition ") && left[1].ends_with("->editDesign")) << left[1];
    left.erase(left.begin() + 1);
    EXPECT_EQ(left, (Lines{"c: Timeout detectHoop@4000", "c: Exit detectHoop",
                           "c: Exit checkDesignOutlineOrBoundingBox", "c: Enter editDesign"}));
    EXPECT_EQ(m_control->getCheckKind(), CUICEbyControl::kNoCheckKind);

    const Lines entered = step([](CTestControl& c) { c.genStitchOut(); });
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.back(), "c: Enter detectingHoop");
    EXPECT_EQ(mode(), kModeNoModuleAttached);
    advance(4000);
    settle();
    EXPECT_EQ(
        m_states.take(),
        (Lines{
            "c: Timeout detectingHoop@4000", "c: Transition detectingHoop->stitchOut_NO_HOOP_ATTACHEDHelperState",
            "c: Exit detectingHoop", "c: Enter stitchOut_NO_HOOP_ATTACHEDHelperState",
            "c: Transition stitchOut_NO_HOOP_ATTACHEDHelperState->stitchOut_stitchOut_NO_HOOP_ATTACHEDHelperState",
            "c: Exit stitchOut_NO_HOOP_ATTACHEDHelperState", "c: Enter stitchOut_stitchOut_NO_HOOP_ATTACHEDHelperState",
            "c: Transition stitchOut_stitchOut_NO_HOOP_ATTACHEDHelperState->createDesign_NO_HOOP_ATTACHEDHelperState",
            "c: Exit stitchOut_stitchOut_NO_HOOP_ATTACHEDHelperState", "c: Exit stitchOut", "c: Enter createDesign",
            "c: Enter createDesign_NO_HOOP_ATTACHEDHelperState",
            "c: Transition createDesign_NO_HOOP_ATTACHEDHelperState->NO_HOOP_ATTACHEDHelperState",
            "c: Exit createDesign_NO_HOOP_ATTACHEDHelperState", "c: Enter NO_HOOP_ATTACHEDHelperState",
            "c: Transition NO_HOOP_ATTACHEDHelperState->editDesign", "c: Exit NO_HOOP_ATTACHEDHelperState",
            "c: Enter editDesign"}));
    EXPECT_EQ(mode(), kModeEditDesign);
    EXPECT_EQ(takeDroppedEvents(), Lines{});
    EXPECT_EQ(takeSent(), Lines{});
}

// The module put on while the message shows: the message goes at once, as when its time is up, and its time-out
// later finds nothing to end; the next request detects the hoop.
TEST_F(EbyNoModule, theModuleAttachedWhileTheMessageShows_endsItAtOnce)
{
    for (const SDetection& detection : detections()) {
        SCOPED_TRACE(detection.name);
        start(1);
        publishAttached(false);
        step(detection.begin);
        ASSERT_EQ(mode(), kModeNoModuleAttached);
        advance(1000);
        settle();
        // Still off (another item's news): the message stays.
        publishAttached(false);
        EXPECT_EQ(mode(), kModeNoModuleAttached);
        publishAttached(true);
        EXPECT_EQ(mode(), kModeEditDesign);
        EXPECT_TRUE(m_control->chart().editDesign.isActive());
        m_states.take();
        advance(4000);
        settle();
        EXPECT_EQ(m_states.take(), Lines{});
        EXPECT_EQ(mode(), kModeEditDesign);
        EXPECT_EQ(takeDroppedEvents(), Lines{});
        takeSent();
        step(detection.begin);
        EXPECT_EQ(mode(), kModeDetectHoop);
        EXPECT_EQ(takeSent(), Lines{"detect"});
        endControl();
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
    }
}

TEST_F(EbyNoModule, theMessageLeftEarly_andShownAgain_hasItsFullTimeAgain)
{
    start(1);
    publishAttached(false);
    step([](CTestControl& c) { c.genStitchOut(); });
    ASSERT_EQ(mode(), kModeNoModuleAttached);
    advance(2000);
    settle();
    // Left for editing before its time, then shown again: only the second message's time counts.
    step([](CTestControl& c) { c.genEditDesign(); });
    ASSERT_EQ(mode(), kModeEditDesign);
    step([](CTestControl& c) { c.genStitchOut(); });
    ASSERT_EQ(mode(), kModeNoModuleAttached);
    advance(2000);
    settle();
    EXPECT_EQ(mode(), kModeNoModuleAttached);
    advance(2000);
    settle();
    EXPECT_EQ(mode(), kModeEditDesign);
    EXPECT_EQ(takeDroppedEvents(), Lines{});
}

TEST_F(EbyNoModule, neverPublished_countsAsAttached_andTheHoopIsDetected)
{
    start(1);
    takeSent();
    step([](CTestControl& c) { c.genStitchOut(); });
    EXPECT_EQ(mode(), kModeDetectHoop);
    EXPECT_EQ(takeSent(), Lines{"detect"});
}

}  // namespace
}  // namespace ebyctltest
