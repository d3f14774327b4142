// The embroidery controller: its life cycle through its chart, its mode, the event operations, the stop reasons and
// hoop status of the embroidery component, skipping stitches, remaining minutes, basting, the callbacks, the one
// waiting design-changed event and the resume stitch index in the EEPROM.
#include "EbyControlFixture.h"

#include "UICEby/UICEbyEvents.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/IUIConfirmationCB.h"

#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYLoadStitchData.h"
#include "EBYI/CMsgEBYStitchingStarted.h"
#include "EBYI/CMsgEBYStitchingStatus.h"
#include "EBYI/CMsgEBYStitchingStopped.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PCC/CCatalogEntry.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>

namespace ebyctltest {
namespace {

using UICEby::CUICEbyControl;
using ERegion = CUICEbyControl::ERegion;

class EbyControl : public EbyControlFixture {};

// The module's stitching-started message, which has no sender of its own.
class CStartedSender : public MSGI::IMsgSender {
public:
    CStartedSender() : IMsgSender(&EBYI::CMsgEBYStitchingStarted::getClassChannel()) {}
    void sendStarted() { send(new EBYI::CMsgEBYStitchingStarted); }
};

// A reader that reads nothing.
class CNoReader : public SDDI::CDeviceCatalogReader {
public:
    using SDDI::CDeviceCatalogReader::read;
    bool read(SERI::IComplexType& /*object*/) override { return false; }
};

// Counts the completions of a step's token.
class CDoneCounter : public UICI::IUIConfirmationCB {
public:
    void onUIConfirmDone() override { ++done; }
    void onUIConfirmFailed() override { ++failed; }
    std::atomic<int> done{0};
    std::atomic<int> failed{0};
};

TEST_F(EbyControl, lifeCycle_runsThroughItsChart_andStartsInTheDesignChoice)
{
    CDoneCounter initialised;
    CDoneCounter deinitialised;
    auto* initToken = new UICI::CUIConfirmationToken(nullptr, &initialised);
    auto* deinitToken = new UICI::CUIConfirmationToken(nullptr, &deinitialised);
    // The fixture's own threads are left out.
    m_states.take();
    m_states.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CUICEbyControl" ? "control" : "";
    });
    runOn(m_ui, [&] {
        m_control = std::make_unique<CTestControl>(m_design, m_hoop, m_endless.get(), nullptr);
        EXPECT_EQ(m_control->getMode(), -1);
        m_control->isReady();
        m_control->attachThread(m_ui);
        m_states.note("initialize");
        initToken->addRef();
        m_control->initialize(initToken);
    });
    EXPECT_EQ(initialised.done, 1);
    EXPECT_TRUE(m_design->hasDesignObserver(m_control.get()));
    EXPECT_TRUE(m_hoop->hasHoopCB(m_control.get()));
    EXPECT_EQ(m_design->getNotificationThread(), m_ui);
    onControl([&](CTestControl& control) {
        m_states.note("stitch out before the start");
        control.genStitchOut();
    });
    onControl([&](CTestControl& control) {
        m_states.note("start");
        control.start();
    });
    onControl([&](CTestControl& control) {
        m_states.note("mode 6");
        control.genMode(6);
    });
    EXPECT_EQ(m_control->getMode(), 6);
    onControl([&](CTestControl& control) {
        m_states.note("deinitialize");
        deinitToken->addRef();
        control.deinitialize(deinitToken);
    });
    EXPECT_EQ(deinitialised.done, 1);
    EXPECT_FALSE(m_design->hasDesignObserver(m_control.get()));
    EXPECT_FALSE(m_hoop->hasHoopCB(m_control.get()));
    onControl([&](CTestControl& control) {
        m_states.note("terminate");
        control.terminate();
    });
    EXPECT_TRUE(m_control->isBehaviorEnded());
    EXPECT_EQ(m_states.take(), (Lines{"control: Enter EbyControl",
                                      "control: Enter uninitialized",
                                      "initialize",
                                      "control: Transition uninitialized->initialized",
                                      "control: Exit uninitialized",
                                      "control: Enter initialized",
                                      "control: Enter waitingForStart",
                                      "stitch out before the start",
                                      "control: Drop evUICEbyStitchOut#11208",
                                      "start",
                                      "control: Transition waitingForStart->EBYActivated",
                                      "control: Exit waitingForStart",
                                      "control: Enter EBYActivated",
                                      "control: Enter createDesign",
                                      "control: Enter selectDesign",
                                      "control: Enter newDesign",
                                      "control: Enter newDesign_select",
                                      "mode 6",
                                      "deinitialize",
                                      "control: Transition initialized->uninitialized",
                                      "control: Exit newDesign_select",
                                      "control: Exit newDesign",
                                      "control: Exit selectDesign",
                                      "control: Exit createDesign",
                                      "control: Exit EBYActivated",
                                      "control: Exit initialized",
                                      "control: Enter uninitialized",
                                      "terminate",
                                      "control: Exit uninitialized",
                                      "control: Exit EbyControl"}));
    runOn(m_ui, [this] { m_control.reset(); });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyControl, constructor_requiresTheDesignTheHoopAndTheEndlessEmbroidery)
{
    struct SCase {
        bool design;
        bool hoop;
        bool endless;
        std::int32_t assertion;
    };
    const SCase cases[] = {
        {false, true, true, CUICEbyControl::kAssertNoDesign},
        {true, false, true, CUICEbyControl::kAssertNoHoop},
        {true, true, false, CUICEbyControl::kAssertNoEndless},
    };
    for (const SCase& c : cases) {
        clearAssertions();
        runOn(m_ui, [&] {
            auto control = std::make_unique<CTestControl>(c.design ? m_design : nullptr, c.hoop ? m_hoop : nullptr,
                                                          c.endless ? m_endless.get() : nullptr, nullptr);
        });
        const auto failed = assertions();
        ASSERT_EQ(failed.size(), 1U) << c.assertion;
        EXPECT_EQ(failed[0].first, "CUICEbyControl");
        EXPECT_EQ(failed[0].second, c.assertion);
    }
    // The design and hoop were let go again (the fixture and its endless embroidery hold them).
    EXPECT_EQ(m_design->referenceCount(), 2);
    EXPECT_EQ(m_hoop->referenceCount(), 2);
}

TEST_F(EbyControl, valueModel_isTheMode_andNotifiesOnlyChanges)
{
    makeControl();
    CNotificationCounter observer;
    onControl([&](CTestControl& control) {
        control.addObserver(&observer);
        control.setValue(12.7f);
        control.setValue(12.0f);
    });
    EXPECT_EQ(m_control->getMode(), 12);
    EXPECT_FLOAT_EQ(m_control->value(), 12.0f);
    EXPECT_EQ(observer.count, 1);
    onControl([&](CTestControl& control) {
        for (UIF::IUIFActionCB* const action : {static_cast<UIF::IUIFActionCB*>(control.createActionSetPendingMode(30)),
                                                static_cast<UIF::IUIFActionCB*>(control.createActionSetMode(31))}) {
            action->retain();
            action->execute(nullptr);
            action->release();
        }
    });
    settle();
    EXPECT_EQ(m_control->getPendingMode(), 30);
    EXPECT_EQ(m_control->getMode(), 31);
    EXPECT_EQ(observer.count, 2);
    onControl([&](CTestControl& control) { control.removeObserver(&observer); });
}

TEST_F(EbyControl, eventOperations_queueTheirEvent)
{
    struct SCase {
        void (CUICEbyControl::*operation)();
        const char* event;
    };
    const SCase cases[] = {
        {&CUICEbyControl::genAddDesign, "evUICEbyAddDesign"},
        {&CUICEbyControl::genAdjustThreadTension, "evUICEbyAdjustThreadTension"},
        {&CUICEbyControl::genChangeStitchSettings, "evUICEbyChangeStitchSettings"},
        {&CUICEbyControl::genChangeThreadBrand, "evUICEbyChangeThreadBrand"},
        {&CUICEbyControl::genCheckDesignBottomLeft, "evUICEbyCheckDesignBottomLeft"},
        {&CUICEbyControl::genCheckDesignBottomRight, "evUICEbyCheckDesignBottomRight"},
        {&CUICEbyControl::genCheckDesignCenter, "evUICEbyCheckDesignCenter"},
        {&CUICEbyControl::genCheckDesignOutline, "evUICEbyCheckDesignOutline"},
        {&CUICEbyControl::genCheckDesignTopLeft, "evUICEbyCheckDesignTopLeft"},
        {&CUICEbyControl::genCheckDesignTopRight, "evUICEbyCheckDesignTopRight"},
        {&CUICEbyControl::genDeleteDesign, "evUICEbyDeleteDesign"},
        {&CUICEbyControl::genEditDesign, "evUICEbyEditDesign"},
        {&CUICEbyControl::genEndlessEbyFillHoop, "evUICEbyEndlessEbyFillHoop"},
        {&CUICEbyControl::genEscape, "evUICEbyEscape"},
        {&CUICEbyControl::genMoveHoop, "evUICEbyMoveHoop"},
        {&CUICEbyControl::genMoveHoopToThreadingPosition, "evUICEbyMoveHoopToThreadingPosition"},
        {&CUICEbyControl::genNewDesign, "evUICEbyNewDesign"},
        {&CUICEbyControl::genOK, "evUICEbyOK"},
        {&CUICEbyControl::genPositionDesign, "evUICEbyPositionDesign"},
        {&CUICEbyControl::genRemoveBastingStitches, "evUICEbyRemoveBastingStitches"},
        {&CUICEbyControl::genSaveDesign, "evUICEbySaveDesign"},
        {&CUICEbyControl::genSelectDesignByNumber, "evUICEbySelectDesignByNumber"},
        {&CUICEbyControl::genSelectTestDesign, "evUICEbySelectTestDesign"},
        {&CUICEbyControl::genStartShaper, "evUICEbyStartShaper"},
        {&CUICEbyControl::genStitchOut, "evUICEbyStitchOut"},
        {&CUICEbyControl::genUndoSkipStitches, "evUICEbyUndoSkipStitches"},
        {&CUICEbyControl::genWait, "evUICEbyWait"},
        {&CUICEbyControl::genInitStitchData, "evUICEbyInitStitchData"},
    };
    // Waiting for its start, the chart drops them all.
    makeControl(false);
    for (const SCase& c : cases) {
        onControl([&](CTestControl& control) { (control.*c.operation)(); });
        EXPECT_EQ(takeDroppedEvents(), Lines{c.event});
    }
    onControl([](CTestControl& control) {
        control.genAddBastingStitches(1);
        control.genSkipStitches(-4);
    });
    EXPECT_EQ(takeDroppedEvents(), (Lines{"evUICEbyAddBastingStitches", "evUICEbySkipStitches"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyControl, anOperationAfterTheEnd_isDropped_withoutTheAssertion)
{
    makeControl();
    // Ended but not yet deleted: its message endpoints may still be called.
    onControl([](CTestControl& control) { control.terminate(); });
    onControl([](CTestControl& control) {
        control.genOK();
        control.genSkipStitches(3);
    });
    EXPECT_TRUE(takeDroppedEvents().empty());
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyControl, checkOperations_setTheirCheckKindFirst)
{
    makeControl();
    EXPECT_EQ(m_control->getCheckKind(), -1);
    onControl([](CTestControl& control) { control.genCheckDesignOutline(); });
    EXPECT_EQ(m_control->getCheckKind(), 12);
    onControl([](CTestControl& control) { control.genPositionDesign(); });
    EXPECT_EQ(m_control->getCheckKind(), 33);
    onControl([](CTestControl& control) { control.genCheckDesignCenter(); });
    EXPECT_EQ(m_control->getCheckKind(), 33);
}

TEST_F(EbyControl, stitchingStopped_queuesTheEventOfItsStopReason)
{
    struct SCase {
        std::int32_t reason;
        float stopLayer;
        float lastStopLayer;
        std::vector<std::int32_t> inHoop;
        Lines events;
    };
    const SCase cases[] = {
        {0, 1.0f, 3.0f, {}, {"evUICEbyStitchingStoppedLayerFinished"}},
        {1, 2.0f, 3.0f, {}, {"evUICEbyStitchingStoppedLayerFinished"}},
        {0, 3.0f, 3.0f, {}, {"evUICEbyStitchingStoppedDesignFinished"}},
        {1, 3.0f, 3.0f, {}, {"evUICEbyStitchingStoppedDesignFinished"}},
        {2, 0.0f, 0.0f, {}, {"evUICEbyStitchingStoppedBeginSecured"}},
        {3, 0.0f, 0.0f, {}, {"evUICEbyStitchingStoppedByUser"}},
        {4, 0.0f, 0.0f, {}, {"evUICEbyThreadBreakage"}},
        // The current stitch is 40: only stitches before it are in the hoop.
        {5, 0.0f, 0.0f, {10, 40}, {"evUICEbyStitchingStoppedDesignFinished"}},
        {5, 0.0f, 0.0f, {10, 40, 55}, {"evUICEbyStitchingStoppedNextStitchOutOfHoop"}},
        {7, 0.0f, 0.0f, {}, {}},
        {9, 0.0f, 0.0f, {}, {}},
        {-1, 0.0f, 0.0f, {}, {}},
    };
    makeControl();
    m_design->UICEby::CUICEbyCombinedDesign::setCurrentStitch(40);
    EBYI::CMsgEBYStitchingStopped::CMsgEBYStitchingStoppedSender module;
    for (const SCase& c : cases) {
        m_design->inHoop = c.inHoop;
        m_design->stopLayerCount = static_cast<std::int32_t>(c.lastStopLayer) + 1;
        m_design->selectedStopLayer = static_cast<std::int32_t>(c.stopLayer);
        runOn(m_module, [&] { module.sendMsgEBYStitchingStopped(c.reason); });
        EXPECT_EQ(takeDroppedEvents(), c.events) << "stop reason " << c.reason;
    }
    EXPECT_TRUE(takeSent().empty());
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyControl, stopReason6_asksTheUserUnderTheModeLock)
{
    struct SCase {
        std::int32_t answer;
        Lines sent;
        Lines events;
    };
    const SCase cases[] = {
        {0, {"lock 1", "lock 0", "defined 3"}, {"evUICEbyStitchingStoppedByUser"}},
        {1, {"lock 1", "lock 0"}, {"evUICEbyThreadBreakage"}},
    };
    makeControl();
    CBoxFactory boxes;
    UICUtil::IUIWinMsgBox::IFactory* const previous = UICUtil::IUIWinMsgBox::factory();
    UICUtil::IUIWinMsgBox::setFactory(&boxes);
    EBYI::CMsgEBYStitchingStopped::CMsgEBYStitchingStoppedSender module;
    for (const SCase& c : cases) {
        boxes.answer = c.answer;
        boxes.shown.clear();
        runOn(m_module, [&] { module.sendMsgEBYStitchingStopped(6); });
        EXPECT_EQ(boxes.shown, Lines{"2 htm://m2.htm"});
        EXPECT_EQ(takeSent(), c.sent) << "answer " << c.answer;
        EXPECT_EQ(takeDroppedEvents(), c.events) << "answer " << c.answer;
    }
    UICUtil::IUIWinMsgBox::setFactory(previous);
}

TEST_F(EbyControl, stitchingMessages_reachTheChartAsEvents)
{
    // Waiting for its start, the chart drops them all.
    makeControl(false);
    CStartedSender started;
    EBYI::CMsgEBYStitchingStatus::CMsgEBYStitchingStatusSender status;
    EBYI::CMsgEBYLoadStitchData::CMsgEBYLoadStitchDataSender host;
    runOn(m_module, [&] {
        started.sendStarted();
        status.sendMsgEBYStitchingStatus(7, 1, 3, 12);
        host.sendMsgEBYLoadStitchData(SDDI::CDeviceCatalogReaderRef(new CNoReader),
                                      PCC::CCatalogEntryRef(new PCC::CCatalogEntry("Pushed", nullptr)));
    });
    EXPECT_EQ(takeDroppedEvents(),
              (Lines{"evUICEbyStitchingStarted", "evUICEbyStitchingStatus", "evUICEbyLoadDesign"}));
    EXPECT_EQ(m_control->getCurrentStitchIndex(), 0);

    // Ready to stitch, the chart takes the status: stitch, layer time, total time.
    onControl([](CTestControl& control) { control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(7, 1, 3, 12)); });
    EXPECT_EQ(m_control->getCurrentStitchIndex(), 7);
    EXPECT_EQ(m_design->getCurrentStitch(), 7);
    EXPECT_EQ(m_control->getModelLayerRemainingStitchingTime()->text(), "3 min.");
    EXPECT_EQ(m_control->getModelTotalRemainingStitchingTime()->text(), "12 min.");
}

TEST_F(EbyControl, hoopStatus_opensTheHoopBoxOnlyWhileTheDesignPositionsAreChecked)
{
    struct SCase {
        bool checking;
        std::uint16_t hoopType;
        std::int32_t movingStatus;
        Lines sent;
    };
    const SCase cases[] = {
        {false, 5, 2, {}}, {true, 5, 2, {"box 1 htm://m31.htm"}}, {true, 0, 2, {}}, {true, 5, 1, {}}, {true, 5, 0, {}},
    };
    makeControl();
    EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender module;
    for (const SCase& c : cases) {
        onControl([&](CTestControl& control) {
            control.active.clear();
            if (c.checking) {
                control.active.insert(ERegion::checkDesignPositions);
            }
        });
        runOn(m_module, [&] { module.sendMsgEBYHoopStatus(c.hoopType, c.movingStatus, 0, 0); });
        EXPECT_EQ(takeSent(), c.sent) << c.checking << " " << c.hoopType << " " << c.movingStatus;
    }
    // The controller queues nothing of its own for a hoop status; what the
    // hoop model tells it (no hoop of its list, moving not allowed) waits
    // for the chart's hoop states.
    for (const std::string& event : takeDroppedEvents()) {
        EXPECT_TRUE(event == "evUICEbyNoHoopAttached" || event == "evUICEbyHoopMovingNotAllowed") << event;
    }
}

TEST_F(EbyControl, skipStitches_movesTheHoopToTheStitchInTheHoop_andTheNextStatusCountsIt)
{
    makeControl();
    m_design->inHoop = {0, 3, 10, 12, 15, 20};
    onControl([](CTestControl& control) { control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(10, 0, 5, 9)); });
    EXPECT_EQ(m_control->getCurrentStitchIndex(), 10);
    m_design->takeCalls();

    // Nothing for no stitch, and nothing beyond the last stitch in the hoop.
    onControl([](CTestControl& control) {
        control.skipStitches(0);
        control.skipStitches(11);
    });
    EXPECT_FALSE(m_control->isSkipPending());
    EXPECT_TRUE(takeSent().empty());

    // Forwards to the first stitch in the hoop from 14; a second skip waits.
    onControl([](CTestControl& control) {
        control.skipStitches(4);
        control.skipStitches(3);
        control.undoSkipStitches();
    });
    EXPECT_TRUE(m_control->isSkipPending());
    EXPECT_EQ(takeSent(), Lines{"move 150 151 15"});

    // The status that follows completes the skip and counts what was skipped.
    onControl([](CTestControl& control) { control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(15, 1, 4, 8)); });
    EXPECT_FALSE(m_control->isSkipPending());
    EXPECT_EQ(m_control->getSkipCount(), 5);
    EXPECT_EQ(m_control->getModelSkipStitches()->text(), "5");
    EXPECT_EQ(m_control->getCurrentStitchIndex(), 15);
    EXPECT_EQ(m_design->takeCalls(), Lines{"current 15"});

    // A status without a skip changes the stitch only.
    onControl([](CTestControl& control) { control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(16, 1, 4, 8)); });
    EXPECT_EQ(m_control->getSkipCount(), 5);

    // Backwards below the first stitch starts at 0.
    onControl([](CTestControl& control) { control.skipStitches(-40); });
    EXPECT_EQ(takeSent(), Lines{"move 0 1 0"});
    onControl([](CTestControl& control) { control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(0, 0, 4, 8)); });
    EXPECT_EQ(m_control->getSkipCount(), -11);
    EXPECT_EQ(m_control->getModelSkipStitches()->text(), "-11");
}

TEST_F(EbyControl, undoSkipStitches_returnsToTheStitchBeforeTheSkips)
{
    makeControl();
    m_design->inHoop = {0, 10, 15, 20};
    onControl([](CTestControl& control) {
        control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(10, 0, 5, 9));
        control.skipStitches(5);
        control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(15, 0, 5, 9));
    });
    takeSent();
    ASSERT_EQ(m_control->getSkipCount(), 5);
    CNotificationCounter skipObserver;
    onControl([&](CTestControl& control) {
        control.getModelSkipStitches()->addObserver(&skipObserver);
        control.undoSkipStitches();
    });
    EXPECT_EQ(m_control->getSkipCount(), 0);
    EXPECT_EQ(m_control->getModelSkipStitches()->text(), "0");
    EXPECT_EQ(skipObserver.count, 1);
    EXPECT_EQ(takeSent(), Lines{"move 100 101 10"});
    // Nothing left to undo.
    onControl([&](CTestControl& control) {
        control.undoSkipStitches();
        control.getModelSkipStitches()->removeObserver(&skipObserver);
    });
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(EbyControl, valuesFromOutside_areCutToTheRange_neverOverflow)
{
    makeControl();
    m_design->inHoop = {0, 5};
    onControl([](CTestControl& control) {
        control.setValue(7.0f);
        control.setValue(std::nanf(""));
        control.getModelSkipStitches()->setValue(std::nanf(""));
    });
    EXPECT_EQ(m_control->getMode(), 7);
    EXPECT_TRUE(takeDroppedEvents().empty());
    // A status beyond the 32-bit range after a skip.
    onControl([](CTestControl& control) {
        control.skipStitches(5);
        control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(0xFFFFFFFFU, 0, 1, 1));
    });
    EXPECT_EQ(m_control->getCurrentStitchIndex(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(m_control->getSkipCount(), std::numeric_limits<std::int32_t>::max());
    takeSent();
    onControl([](CTestControl& control) { control.skipStitches(std::numeric_limits<std::int32_t>::max()); });
    EXPECT_FALSE(m_control->isSkipPending());
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(EbyControl, remainingMinutes_showMinutesOrUnderOneMinute)
{
    struct SCase {
        std::int32_t minutes;
        const char* text;
    };
    const SCase cases[] = {{3, "3 min."}, {0, "<1 min."}, {61, "61 min."}, {-2, "<1 min."}};
    makeControl();
    CNotificationCounter layerObserver;
    CNotificationCounter totalObserver;
    onControl([&](CTestControl& control) {
        control.getModelLayerRemainingStitchingTime()->addObserver(&layerObserver);
        control.getModelTotalRemainingStitchingTime()->addObserver(&totalObserver);
    });
    int changes = 0;
    for (const SCase& c : cases) {
        onControl([&](CTestControl& control) {
            control.setLayerRemainingMinutes(c.minutes);
            control.setTotalRemainingMinutes(c.minutes + 1);
        });
        ++changes;
        EXPECT_EQ(m_control->getModelLayerRemainingStitchingTime()->text(), c.text) << c.minutes;
        EXPECT_EQ(m_control->getLayerRemainingMinutes(), c.minutes);
        EXPECT_EQ(m_control->getTotalRemainingMinutes(), c.minutes + 1);
    }
    EXPECT_EQ(m_control->getModelTotalRemainingStitchingTime()->text(), "<1 min.");
    // The same value again changes nothing.
    onControl([](CTestControl& control) { control.setLayerRemainingMinutes(-2); });
    EXPECT_EQ(layerObserver.count, changes);
    EXPECT_EQ(totalObserver.count, changes);
    // A status sets both.
    onControl([&](CTestControl& control) {
        control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(0, 0, 7, 42));
        control.getModelLayerRemainingStitchingTime()->removeObserver(&layerObserver);
        control.getModelTotalRemainingStitchingTime()->removeObserver(&totalObserver);
    });
    EXPECT_EQ(m_control->getModelLayerRemainingStitchingTime()->text(), "7 min.");
    EXPECT_EQ(m_control->getModelTotalRemainingStitchingTime()->text(), "42 min.");
}

TEST_F(EbyControl, bastingStitches_restartTheDesignFromItsFirstStitch_butNotInSetup)
{
    makeControl();
    m_design->inHoop = {0, 10, 12};
    m_design->stitchCount = 30;
    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender modes;
    onControl([](CTestControl& control) {
        control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(10, 0, 5, 9));
        control.skipStitches(2);
        control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(12, 0, 5, 9));
    });
    takeSent();
    m_design->takeCalls();

    runOn(m_module, [&] { modes.sendMsgMACSystemModeChanged(3, 0); });
    onControl([](CTestControl& control) { control.addBastingStitches(1); });
    EXPECT_TRUE(m_design->takeCalls().empty());
    EXPECT_EQ(m_control->getCurrentStitchIndex(), 12);

    runOn(m_module, [&] { modes.sendMsgMACSystemModeChanged(1, 0); });
    onControl([](CTestControl& control) { control.addBastingStitches(1); });
    EXPECT_EQ(m_design->takeCalls(), (Lines{"insert 1", "select -1", "current 0", "stopLayerMode 1", "send 0"}));
    EXPECT_EQ(m_control->getCurrentStitchIndex(), 0);
    EXPECT_EQ(m_control->getSkipCount(), 0);
    EXPECT_EQ(m_control->getModelSkipStitches()->text(), "0");
    EXPECT_EQ(m_control->getTotalRemainingMinutes(), 0);
    EXPECT_EQ(m_control->getLayerRemainingMinutes(), 0);
    EXPECT_EQ(m_control->getModelTotalRemainingStitches()->text(), "1 / 30");

    // Removing them does not ask for the run mode.
    runOn(m_module, [&] { modes.sendMsgMACSystemModeChanged(3, 0); });
    onControl([](CTestControl& control) { control.removeBastingStitches(); });
    EXPECT_EQ(m_design->takeCalls(), (Lines{"remove", "select -1", "current 0", "stopLayerMode 1", "send 0"}));
    MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
}

TEST_F(EbyControl, designChanged_keepsAtMostOneEventWaiting)
{
    makeControl();
    MMU::CUntypedMemPool& pool = UICEby::evUICEbyDesignChanged::getClassPool();
    const std::uint32_t usedBefore = pool.getUsedCount();
    // Three changes before the chart takes one: one event.
    onControl([&](CTestControl& control) {
        control.onDesignChanged(true, 0);
        control.onDesignChanged(false, 1);
        control.onDesignChanged(true, 4);
        EXPECT_TRUE(control.isDesignChangedPending());
        EXPECT_EQ(pool.getUsedCount(), usedBefore + 1);
    });
    settle();
    EXPECT_EQ(m_control->designChangedEvents, 1);
    EXPECT_FALSE(m_control->isDesignChangedPending());
    // A change while the chart takes the event queues the next one.
    onControl([](CTestControl& control) {
        control.changeDuringDispatch = true;
        control.onDesignChanged(true, 0);
    });
    settle();
    EXPECT_EQ(m_control->designChangedEvents, 3);
    EXPECT_FALSE(m_control->isDesignChangedPending());
    EXPECT_EQ(pool.getUsedCount(), usedBefore);
}

TEST_F(EbyControl, callbacks_queueTheirEvents)
{
    // Waiting for its start, the chart drops them all.
    makeControl(false);
    onControl([](CTestControl& control) {
        control.onHoopAttached();
        control.onAttachedHoopChanged();
        control.onHoopDataChanged();
        control.onHoopPositionReport();
        control.onHoopMovingNotAllowed();
        control.onNoHoopAttached();
        control.onHoopPosChanged();
        control.onHoopReport();
        control.onCatalogError();
        control.onCatalogChanged();
        control.onUniqueEntryName("Design 2");
        control.onCurrentStitchMoved(3, 9, 6);
        control.onReaderReceived({}, {});
        control.onWriterReceived({}, {});
    });
    EXPECT_EQ(takeDroppedEvents(),
              (Lines{"evUICEbyHoopAttached", "evUICEbyHoopDataChanged", "evUICEbyHoopMovingNotAllowed",
                     "evUICEbyNoHoopAttached", "evUICEbyHoopPosChanged", "evUICEbyError", "evUICEbyUniqueEntryName",
                     "evUICEbyNearestStitchSelected", "evUICEbyLoadDesign", "evUICEbyWriteDesign"}));
    onControl([](CTestControl& control) { control.onSelectedHoopChanged(); });
    EXPECT_EQ(m_design->takeCalls(), Lines{"hoopChanged"});
    // The stop layer only while ready to stitch.
    onControl([](CTestControl& control) {
        control.onStopLayerChanged(0, 1);
        control.active.insert(ERegion::readyToStitch);
        control.onStopLayerChanged(1, 2);
    });
    EXPECT_EQ(takeDroppedEvents(), Lines{"evUICEbyStopLayerSelected"});
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyControl, moveHoopWhileEditing_movesOrParksTheHoopOnlyWhileEditing)
{
    struct SCase {
        std::int32_t id;
        bool editing;
        PARI::CVariant* value;
        int moves;
        Lines sent;
    };
    const SCase cases[] = {
        {384, true, new PARI::CVariant(true), 1, {}},
        {384, true, new PARI::CVariant(false), 0, {"defined 3"}},
        {384, false, new PARI::CVariant(true), 0, {}},
        {384, true, nullptr, 0, {}},
        {384, true, new PARI::CVariant(std::string("yes")), 0, {}},
        {778, true, new PARI::CVariant(std::int32_t{1}), 0, {}},
    };
    makeControl();
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender broadcaster;
    for (const SCase& c : cases) {
        onControl([&](CTestControl& control) {
            control.active.clear();
            if (c.editing) {
                control.active.insert(ERegion::editDesign);
            }
            control.moveHoopCalls = 0;
        });
        PARI::CParameterRef parameter(new PARI::CParameter(static_cast<std::uint16_t>(c.id)));
        if (c.value != nullptr) {
            parameter->setValue(c.value);
        }
        runOn(m_module, [&] { broadcaster.sendMsgPARParameterChanged(parameter); });
        EXPECT_EQ(m_control->moveHoopCalls, c.moves) << c.id << " " << c.editing;
        EXPECT_EQ(takeSent(), c.sent) << c.id << " " << c.editing;
    }
}

TEST_F(EbyControl, resumeStitchOut_finishesTheRecalculation_andPreparesOnlyAStitchOut)
{
    makeControl();
    m_control->preparing = false;
    onControl([](CTestControl& control) { control.resumeStitchOut(); });
    EXPECT_EQ(m_design->takeCalls(), Lines{"finish"});
    EXPECT_EQ(m_control->prepareCalls, 0);
    onControl([](CTestControl& control) {
        control.active.insert(ERegion::stitchOut);
        control.resumeStitchOut();
    });
    EXPECT_EQ(m_design->takeCalls(), Lines{"finish"});
    EXPECT_EQ(m_control->prepareCalls, 1);
}

TEST_F(EbyControl, tutorial_isClearedByTheLifeCycleSteps_andSwitchedByItsModel)
{
    makeControl();
    CNotificationCounter observer;
    onControl([&](CTestControl& control) {
        control.getModelTutorialIsActive()->addObserver(&observer);
        control.getModelTutorialIsActive()->setValue(1.0f);
    });
    EXPECT_TRUE(m_control->isTutorialActive());
    onControl([](CTestControl& control) { control.getModelTutorialIsActive()->setValue(1.0f); });
    EXPECT_FALSE(m_control->isTutorialActive());
    onControl([](CTestControl& control) {
        control.getModelTutorialIsActive()->setValue(1.0f);
        control.deinitialize(nullptr);
    });
    EXPECT_FALSE(m_control->isTutorialActive());
    EXPECT_EQ(observer.count, 4);
    onControl([&](CTestControl& control) { control.getModelTutorialIsActive()->removeObserver(&observer); });
}

}  // namespace
}  // namespace ebyctltest
