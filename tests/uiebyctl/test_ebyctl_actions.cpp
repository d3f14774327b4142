// The embroidery screens' actions: each queues its controller event (or sends its module message), the skip step of a
// value, the actions that look at the chart's state first, and the go-to-stitch number box under the mode lock.
#include "EbyControlFixture.h"

#include "UICEby/CUIActionEbyAddDesign.h"
#include "UICEby/CUIActionEbyAdjustThreadTension.h"
#include "UICEby/CUIActionEbyCalibrate.h"
#include "UICEby/CUIActionEbyChangeStitchSettings.h"
#include "UICEby/CUIActionEbyChangeThreadBrand.h"
#include "UICEby/CUIActionEbyCheckDesignBottomLeft.h"
#include "UICEby/CUIActionEbyCheckDesignBottomRight.h"
#include "UICEby/CUIActionEbyCheckDesignCenter.h"
#include "UICEby/CUIActionEbyCheckDesignOutline.h"
#include "UICEby/CUIActionEbyCheckDesignTopLeft.h"
#include "UICEby/CUIActionEbyCheckDesignTopRight.h"
#include "UICEby/CUIActionEbyDeleteDesign.h"
#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyEndlessFillHoop.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUIActionEbyGoToUserStitch.h"
#include "UICEby/CUIActionEbyInitStitchData.h"
#include "UICEby/CUIActionEbyMoveHoop.h"
#include "UICEby/CUIActionEbyMoveHoopToDefinedPosition.h"
#include "UICEby/CUIActionEbyMoveHoopToThreadingPosition.h"
#include "UICEby/CUIActionEbyNewDesign.h"
#include "UICEby/CUIActionEbyOK.h"
#include "UICEby/CUIActionEbyParkModule.h"
#include "UICEby/CUIActionEbyPositionDesign.h"
#include "UICEby/CUIActionEbySaveDesign.h"
#include "UICEby/CUIActionEbySelectDesignByNumber.h"
#include "UICEby/CUIActionEbySkipStitches.h"
#include "UICEby/CUIActionEbyStartShaper.h"
#include "UICEby/CUIActionEbyStitchOut.h"
#include "UICEby/CUIActionEbyUndoSkipStitches.h"
#include "UICEby/CUIActionEbyWait.h"
#include "UICEby/UICEbyEvents.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ebyctltest {
namespace {

using ERegion = UICEby::CUICEbyControl::ERegion;

// Runs the screens' actions against a controller whose chart has not been started, so an event an
// action queues is dropped and its class name can be read back. An action runs on the window
// thread through onControl, which returns when all is idle; after that the dropped events and the
// sent messages are complete. Both records are emptied by reading them, so a test must read one
// before the next action if it wants to tell their results apart. Actions that depend on the
// chart's state get it from the region set of CTestControl, and the number box is replaced by a
// factory that answers from a table.
class EbyActions : public EbyControlFixture {
protected:
    // The chart waits for its start: every queued event is dropped and noted.
    void SetUp() override
    {
        EbyControlFixture::SetUp();
        // A started chart would take the events it has a transition for, and those would be
        // missing from the dropped ones that the tests compare.
        makeControl(false);
    }
    // Runs the action on the window thread and answers the events it queued.
    Lines eventsOf(UICI::IUIAction& action, float value = 0.0f)
    {
        // Capturing by reference holds because onControl waits for the work to end; the action and
        // the value outlive it.
        onControl([&](CTestControl& /*c*/) { action.run(value); });
        return takeDroppedEvents();
    }
};

TEST_F(EbyActions, eachControlAction_queuesItsEvent)
{
    // The actions get a plain pointer while the fixture keeps the ownership; they are destroyed at
    // the end of the test body, before TearDown.
    CTestControl* const c = m_control.get();
    struct SCase {
        std::unique_ptr<UICI::IUIAction> action;
        const char* event;
    };
    SCase cases[] = {
        {std::make_unique<UICEby::CUIActionEbyAddDesign>(c), "evUICEbyAddDesign"},
        {std::make_unique<UICEby::CUIActionEbyAdjustThreadTension>(c), "evUICEbyAdjustThreadTension"},
        {std::make_unique<UICEby::CUIActionEbyChangeStitchSettings>(c), "evUICEbyChangeStitchSettings"},
        {std::make_unique<UICEby::CUIActionEbyChangeThreadBrand>(c), "evUICEbyChangeThreadBrand"},
        {std::make_unique<UICEby::CUIActionEbyCheckDesignBottomLeft>(c), "evUICEbyCheckDesignBottomLeft"},
        {std::make_unique<UICEby::CUIActionEbyCheckDesignBottomRight>(c), "evUICEbyCheckDesignBottomRight"},
        {std::make_unique<UICEby::CUIActionEbyCheckDesignTopLeft>(c), "evUICEbyCheckDesignTopLeft"},
        {std::make_unique<UICEby::CUIActionEbyCheckDesignTopRight>(c), "evUICEbyCheckDesignTopRight"},
        {std::make_unique<UICEby::CUIActionEbyDeleteDesign>(c), "evUICEbyDeleteDesign"},
        {std::make_unique<UICEby::CUIActionEbyEditDesign>(c), "evUICEbyEditDesign"},
        {std::make_unique<UICEby::CUIActionEbyEndlessFillHoop>(c), "evUICEbyEndlessEbyFillHoop"},
        {std::make_unique<UICEby::CUIActionEbyEscape>(c), "evUICEbyEscape"},
        {std::make_unique<UICEby::CUIActionEbyInitStitchData>(c), "evUICEbyInitStitchData"},
        {std::make_unique<UICEby::CUIActionEbyMoveHoop>(c), "evUICEbyMoveHoop"},
        {std::make_unique<UICEby::CUIActionEbyMoveHoopToThreadingPosition>(c), "evUICEbyMoveHoopToThreadingPosition"},
        {std::make_unique<UICEby::CUIActionEbyNewDesign>(c), "evUICEbyNewDesign"},
        {std::make_unique<UICEby::CUIActionEbyOK>(c), "evUICEbyOK"},
        {std::make_unique<UICEby::CUIActionEbyPositionDesign>(c), "evUICEbyPositionDesign"},
        {std::make_unique<UICEby::CUIActionEbySaveDesign>(c), "evUICEbySaveDesign"},
        {std::make_unique<UICEby::CUIActionEbySelectDesignByNumber>(c), "evUICEbySelectDesignByNumber"},
        {std::make_unique<UICEby::CUIActionEbyStartShaper>(c), "evUICEbyStartShaper"},
        {std::make_unique<UICEby::CUIActionEbyStitchOut>(c), "evUICEbyStitchOut"},
        {std::make_unique<UICEby::CUIActionEbyUndoSkipStitches>(c), "evUICEbyUndoSkipStitches"},
        {std::make_unique<UICEby::CUIActionEbyWait>(c), "evUICEbyWait"},
    };
    for (SCase& test : cases) {
        // The whole list is compared, so an action that queues nothing or queues a second event
        // fails too.
        EXPECT_EQ(eventsOf(*test.action), Lines{test.event});
    }
    // Read once after the loop, this covers the messages of all the actions above together.
    EXPECT_EQ(takeSent(), Lines{});
}

// The size is judged before the fraction is cut off: 10.0 still steps by 1, while 10.5 is above
// the limit and gives 10. Larger values are cut towards zero, so 25.7 gives 25. Zero, a NaN and
// 1.0e12, which does not fit into 32 bits, give no step.
TEST_F(EbyActions, skip_aValueUpTo10EitherWayStepsOne_aLargerOneItsWholePart)
{
    struct SCase {
        float value;
        std::int32_t count;
    };
    const SCase cases[] = {{10.0f, 1},  {10.5f, 10}, {-10.0f, -1},    {0.0f, 0},          {0.3f, 1},
                           {-0.3f, -1}, {25.7f, 25}, {-100.0f, -100}, {std::nanf(""), 0}, {1.0e12f, 0}};
    for (const SCase& test : cases) {
        EXPECT_EQ(UICEby::CUIActionEbySkipStitches::stepOf(test.value), test.count) << test.value;
    }
    // The step is what the queued event carries: skipping from stitch 0 moves to it.
    m_design->inHoop = {0, 1, 2, 10, 20};
    // Stitch 10 has to be in the hoop list for this step, and stitch 1 is there too, so that a
    // wrong step of one would show as a move to stitch 1.
    UICEby::CUIActionEbySkipStitches skip(m_control.get());
    onControl([&](CTestControl& control) {
        skip.run(10.5f);
        // The unstarted chart drops the event that run() queued, so the movement comes from this
        // direct call with the same step.
        control.skipStitches(UICEby::CUIActionEbySkipStitches::stepOf(10.5f));
    });
    EXPECT_EQ(takeDroppedEvents(), Lines{"evUICEbySkipStitches"});
    // The fake design puts stitch 10 at (10 * 10, 10 * 10 + 1), which is the 100 and 101 before
    // the stitch number.
    EXPECT_EQ(takeSent(), Lines{"move 100 101 10"});
}

TEST_F(EbyActions, theStateQueries_centreNotWhileRunningOrSkipping_outlineOnlyWhileEditing_definedNotWhileRunning)
{
    UICEby::CUIActionEbyCheckDesignCenter centre(m_control.get());
    UICEby::CUIActionEbyCheckDesignOutline outline(m_control.get());
    // The number given here comes back in the message as "defined 1".
    UICEby::CUIActionEbyMoveHoopToDefinedPosition defined(m_control.get(), 1);
    struct SCase {
        std::optional<ERegion> active;
        Lines centre;
        Lines outline;
        Lines sent;
    };
    const SCase cases[] = {
        {std::nullopt, {"evUICEbyCheckDesignCenter"}, {}, {"defined 1"}},
        {ERegion::stitchRunning, {}, {}, {}},
        {ERegion::skippingStitches, {}, {}, {"defined 1"}},
        {ERegion::editDesign, {"evUICEbyCheckDesignCenter"}, {"evUICEbyCheckDesignOutline"}, {"defined 1"}},
    };
    for (const SCase& test : cases) {
        onControl([&](CTestControl& control) {
            // The set is changed on the window thread, where the actions read it, and emptied
            // first so that the region of the previous case does not stay active.
            control.active.clear();
            if (test.active.has_value()) {
                control.active.insert(*test.active);
            }
        });
        EXPECT_EQ(eventsOf(centre), test.centre);
        EXPECT_EQ(eventsOf(outline), test.outline);
        // This action sends its message directly instead of queuing an event, so its effect shows
        // in the sent messages.
        EXPECT_EQ(eventsOf(defined), Lines{});
        // The messages of all three actions are collected here; the expected lists therefore also
        // show that the centre and outline checks sent none.
        EXPECT_EQ(takeSent(), test.sent);
    }
}

TEST_F(EbyActions, calibrateAndPark_sendTheirModuleMessages)
{
    UICEby::CUIActionEbyCalibrate calibrate;
    UICEby::CUIActionEbyParkModule park;
    // Neither action takes a controller, but they still run on its thread, one after the other, so
    // the order of the two messages is fixed.
    onControl([&](CTestControl& /*c*/) {
        calibrate.run(0.0f);
        park.run(0.0f);
    });
    EXPECT_EQ(takeSent(), (Lines{"calibrate", "park"}));
    EXPECT_EQ(takeDroppedEvents(), Lines{});
}

// Confirms the number box with `entry` (none: cancelled) and notes what it was shown.
class CNumberBox : public UICUtil::IUIWinMsgBox::IFactory {
public:
    std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowed*/) override
    {
        // Noted before the answer is written, so the line holds the number the box offered and not
        // the one entered; a missing parameter is noted as -1.
        shown.push_back(std::to_string(boxType) + " " + text + " " +
                        std::to_string(value.isNull() ? -1 : value->getValue()->getLong()));
        // Cancelling leaves the offered value in the parameter, so the caller has to go by the
        // result.
        if (!entry.has_value()) {
            return UICUtil::IUIWinMsgBox::kNotConfirmed;
        }
        value->setValue(new PARI::CVariant(*entry));
        return UICUtil::IUIWinMsgBox::kConfirmed;
    }
    std::optional<std::int32_t> entry;
    Lines shown;
};

// Confirming the offered 1 means staying where the stitching is, and cancelling does the same; 8
// differs from it and queues the skip.
TEST_F(EbyActions, goToStitch_asksFrom1UnderTheModeLock_andSkipsOnlyByAnotherNumber)
{
    CNumberBox box;
    // The factory is shared beyond this test and the box is a local object, so the previous one is
    // kept and put back before the box is destroyed.
    UICUtil::IUIWinMsgBox::IFactory* const previous = UICUtil::IUIWinMsgBox::factory();
    UICUtil::IUIWinMsgBox::setFactory(&box);
    UICEby::CUIActionEbyGoToUserStitch go(m_control.get());
    struct SCase {
        std::optional<std::int32_t> entry;
        Lines events;
    };
    // The current stitch is 0: the box offers 1.
    const SCase cases[] = {{1, {}}, {std::nullopt, {}}, {8, {"evUICEbySkipStitches"}}};
    for (const SCase& test : cases) {
        box.entry = test.entry;
        box.shown.clear();
        EXPECT_EQ(eventsOf(go), test.events);
        EXPECT_EQ(box.shown, Lines{"6 # 1"});
        // The calls nest: the lock goes on before running is switched off and comes off after it
        // is switched on again. The same four messages are expected for a cancelled box, so no
        // path may leave the mode locked.
        EXPECT_EQ(takeSent(), (Lines{"lock 1", "running 0", "running 1", "lock 0"}));
    }
    // The loop uses EXPECT and not ASSERT, so a failed case still reaches this line.
    UICUtil::IUIWinMsgBox::setFactory(previous);
}

}  // namespace
}  // namespace ebyctltest
