// The production-test models of the service screens: test-state buttons, the operator's confirmation and its 150 ms hand-back to the idle service mode, test status models, direction dials and foot-control displays.
#include "ServiceFixture.h"

#include "UICSrc/CTestModeHandler.h"
#include "UICSrc/CUICSrcModelFootControlKickBack.h"
#include "UICSrc/CUICSrcModelFootControlPosition.h"
#include "UICSrc/CUICSrcModelPTStatusFactory.h"
#include "UICSrc/CUICSrcModelState.h"
#include "UICSrc/CUICSrcModelZRGDirection.h"
#include "UICSrc/CUICSrcPTUserConfirmationFactory.h"

#include "support/CStateRecorder.h"

#include "SRCI/CMsgSRCProductionTestStatus.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"
#include "UICI/CUIParameters.h"
#include "UIF/IUIFTextProvider.h"

#include <gtest/gtest.h>

namespace uiservicetest {
namespace {

using Lines = std::vector<std::string>;

// Drives the service models with the messages a machine or host would send and checks both their
// state and the messages they send back. Models live on m_thread; a test sends a message, calls
// settle(), then reads the values, while m_peer->log shows the traffic seen on the other side.
// Observers are counters on the test's stack, so they are removed before the test ends. The mode
// handler tests also move the time on with advance(), and the dial and foot-control tests store
// parameters before they build their models.
class CCounter : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++changes; }
    int changes{0};
};

// Gives the response number and no page; the test that is about pages calls the sender itself.
void sendResponse(std::uint32_t response)
{
    SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender().sendMsgSRCTestResponse(response);
}

class UiServiceStateModels : public ServiceFixture {};

TEST_F(UiServiceStateModels, buttons_followTheResponses_andSendTheirCommands)
{
    auto state = makeOn<UICSrc::CUICSrcModelState>(m_thread);
    auto startStop = makeOn<UICSrc::CUICSrcModelStartStop>(m_thread);
    auto step = makeOn<UICSrc::CUICSrcModelStep>(m_thread);
    auto startStep = makeOn<UICSrc::CUICSrcModelStartStep>(m_thread);
    struct SCase {
        std::uint32_t response;
        float state, startStop, step, startStep;
        bool selected;
        Lines sent;  // start/stop set to 1, then to 0; step; start/step
    };
    // Responses 1 and 2 count as a running test: start/stop and step read 1, and start/step reads
    // 1 or 2 and is selected. For 0, 3 and 4 these three read 0, while the plain state model shows
    // the response number unchanged.
    const SCase cases[] = {
        {0, 0, 0, 0, 0, false, {"Command 0", "Command 2", "Command 1", "Command 0"}},
        {1, 1, 1, 1, 1, true, {"Command 0", "Command 2", "Command 1", "Command 1"}},
        {2, 2, 1, 1, 2, true, {"Command 0", "Command 2", "Command 1", "Command 1"}},
        {3, 3, 0, 0, 0, false, {"Command 0", "Command 2", "Command 1", "Command 0"}},
        {4, 4, 0, 0, 0, false, {"Command 0", "Command 2", "Command 1", "Command 0"}},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.response);
        sendResponse(entry.response);
        settle();
        EXPECT_EQ(state->value(), entry.state);
        EXPECT_EQ(startStop->value(), entry.startStop);
        EXPECT_EQ(step->value(), entry.step);
        EXPECT_EQ(startStep->value(), entry.startStep);
        EXPECT_EQ(startStep->isSelected(), entry.selected);
        EXPECT_FALSE(state->isSelected());
        // Taking the log here removes the response itself, so the check after the set calls sees
        // the commands alone.
        EXPECT_EQ(m_peer->log.take(), (Lines{"Response " + std::to_string(entry.response)}));
        runOn(m_thread, [&] {
            startStop->setValue(1.0f);
            startStop->setValue(0.0f);
            step->setValue(0.0f);
            // The value 5 is not what picks the command. The model's own state does: after
            // response 1 it sends Command 1, after response 3, when it is back at 0, it sends
            // Command 0.
            startStep->setValue(5.0f);
            // The plain state model sends nothing.
            state->setValue(1.0f);
        });
        EXPECT_EQ(m_peer->log.take(), entry.sent);
        // Setting changes no state.
        EXPECT_EQ(state->value(), entry.state);
    }
    EXPECT_EQ(startStep->maximum(), 2.0f);
    EXPECT_EQ(startStop->maximum(), 1.0f);
    CCounter counter;
    runOn(m_thread, [&] {
        state->addObserver(&counter);
        // The last case left the state at 4, so the first reset changes it to 0 and the second
        // finds it there already. Both notify, which gives the count of 2.
        state->resetTestState();
        state->resetTestState();
        state->removeObserver(&counter);
    });
    EXPECT_EQ(counter.changes, 2);
    EXPECT_EQ(state->value(), 0.0f);
    destroyOn(m_thread, startStep);
    destroyOn(m_thread, step);
    destroyOn(m_thread, startStop);
    destroyOn(m_thread, state);
}

// Notes the confirmations the buttons send.
class CConfirmationLog : public SRCI::CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedReceiver {
public:
    // The log is held by reference and must outlive the receiver.
    explicit CConfirmationLog(testsupport::CLineLog& log) : m_log(log) {}
    void onMsgSRCTestUserConfirmed(const SRCI::CMsgSRCTestUserConfirmed& message) override
    {
        m_log.add("Confirmed " + std::to_string(message.getConfirmation()));
    }

private:
    testsupport::CLineLog& m_log;
};

class UiServiceConfirmation : public ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        m_factory = makeOn<UICSrc::CUICSrcPTUserConfirmationFactory>(m_thread);
        // The factory is made ready on its own thread before a test sends a response or presses a
        // button.
        runOn(m_thread, [&] { EXPECT_TRUE(m_factory->isReady()); });
    }
    void TearDown() override
    {
        // The factory is terminated and destroyed while the base fixture and its threads still
        // stand, so the base TearDown comes last.
        runOn(m_thread, [&] { m_factory->terminate(); });
        destroyOn(m_thread, m_factory);
        ServiceFixture::TearDown();
    }
    // Runs OK first and Cancel second, in one call on the model thread, so the order of the
    // confirmations they send is fixed.
    Lines pressBoth()
    {
        runOn(m_thread, [&] {
            m_factory->actionOK()->run(0.0f);
            m_factory->actionCancel()->run(0.0f);
        });
        return m_peer->log.take();
    }
    std::unique_ptr<UICSrc::CUICSrcPTUserConfirmationFactory> m_factory;
    testsupport::CLineLog m_confirmations;
};

TEST_F(UiServiceConfirmation, okShowsOnlyWhenPassed_cancelHidesWhileRunning_andARunModeChangeResetsThem)
{
    struct SCase {
        std::uint32_t response;
        bool ok, cancel;
    };
    // Response 3 is the one case that shows both buttons. While a test runs, 1 or 2, both are
    // hidden; before a test, 0, and after a failed one, 4, Cancel stands alone.
    for (const SCase& entry : {SCase{0, false, true}, SCase{1, false, false}, SCase{2, false, false},
                               SCase{3, true, true}, SCase{4, false, true}}) {
        SCOPED_TRACE(entry.response);
        sendResponse(entry.response);
        settle();
        EXPECT_EQ(m_factory->modelOK()->isVisible(), entry.ok);
        EXPECT_EQ(m_factory->modelCancel()->isVisible(), entry.cancel);
        EXPECT_TRUE(m_factory->modelOK()->isEnabled());
    }
    CCounter ok;
    CCounter cancel;
    // The observers are added after the loop so that its changes are not counted. The loop ended
    // with response 4, so the 4 sent next repeats the current state.
    runOn(m_thread, [&] {
        m_factory->modelOK()->addObserver(&ok);
        m_factory->modelCancel()->addObserver(&cancel);
    });
    sendResponse(4);
    settle();
    runOn(m_thread, [&] {
        m_factory->resetConfirmationModels();
        m_factory->resetConfirmationModels();
        m_factory->modelOK()->removeObserver(&ok);
        m_factory->modelCancel()->removeObserver(&cancel);
    });
    // The same state once more is no change; each reset to 0 notifies once.
    EXPECT_EQ(ok.changes, 1);
    EXPECT_EQ(cancel.changes, 1);
    EXPECT_FALSE(m_factory->modelOK()->isVisible());
    EXPECT_TRUE(m_factory->modelCancel()->isVisible());
}

TEST_F(UiServiceStateModels, aPageTakesTheResponsesOfItsOwnTest_andOfAHost_butNotOfAnotherPageOrOneLeft)
{
    auto state = makeOn<UICSrc::CUICSrcModelState>(m_thread);
    auto factory = makeOn<UICSrc::CUICSrcPTUserConfirmationFactory>(m_thread);
    runOn(m_thread, [&] { factory->isReady(); });
    constexpr std::int32_t kShown = 77;
    constexpr std::int32_t kAny = SRCI::CMsgSRCTestResponse::kAnyPage;
    constexpr std::int32_t kLeft = SRCI::CMsgSRCTestResponse::kLeftPage;
    struct SCase {
        std::int32_t shownPage;
        std::int32_t responsePage;
        bool taken;
    };
    // A response is taken when its page equals the shown one or when either side is kAnyPage.
    // kLeftPage is the exception: it is refused even by a screen of no page, as the last row
    // shows.
    const SCase cases[] = {
        {kShown, kShown, true},  // the page's own test
        {kShown, kAny, true},    // a host or a script
        {kShown, 80, false},     // another page's test
        {kShown, kLeft, false},  // a test whose page was left
        {kAny, 80, true},        // a screen of no page
        {kAny, kLeft, false},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(std::to_string(entry.shownPage) + " " + std::to_string(entry.responsePage));
        // The reset does two things for each row: it sets the shown page and puts the state back
        // to 0. Without it a refused response would still read 3 from the row before.
        runOn(m_thread, [&] {
            state->resetTestState(entry.shownPage);
            factory->resetConfirmationModels(entry.shownPage);
        });
        // Response 3 is used because it is the one that makes OK visible, so one message tests
        // both the state model and the confirmation factory.
        SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender().sendMsgSRCTestResponse(3, entry.responsePage);
        settle();
        EXPECT_EQ(state->testState(), entry.taken ? 3 : 0);
        // OK shows only once the page's test passed.
        EXPECT_EQ(factory->modelOK()->isVisible(), entry.taken);
    }
    runOn(m_thread, [&] { factory->terminate(); });
}

TEST_F(UiServiceConfirmation, actions_sendOnlyInServiceAndProductionTest)
{
    struct SCase {
        std::int32_t runMode;
        Lines sent;
    };
    // Run modes 2 and 4 let the confirmations out, 0 and 3 hold them back. OK sends 0 and Cancel
    // sends 1, in the order pressBoth runs them.
    for (const SCase& entry : {SCase{0, {}}, SCase{3, {}}, SCase{2, {"Confirmed 0", "Confirmed 1"}},
                               SCase{4, {"Confirmed 0", "Confirmed 1"}}}) {
        SCOPED_TRACE(entry.runMode);
        announceMode(entry.runMode, 1);
        // Drops whatever was noted earlier, so that the comparison below covers this run mode
        // alone.
        m_confirmations.take();
        // The receiver is made and destroyed on the peer thread for each run mode, and it writes
        // into m_confirmations, which belongs to the fixture and outlives it.
        auto receiver = makeOn<CConfirmationLog>(m_peerThread, m_confirmations);
        pressBoth();
        settle();
        EXPECT_EQ(m_confirmations.take(), entry.sent);
        destroyOn(m_peerThread, receiver);
    }
}

class UiServiceStatusModels : public ServiceFixture {};

TEST_F(UiServiceStatusModels, aNewTestMakesAModel_aRepeatedStatusDoesNotNotify_andDeinitialisingDropsThem)
{
    auto factory = makeOn<UICSrc::CUICSrcModelPTStatusFactory>(m_thread);
    SRCI::CMsgSRCProductionTestStatus::CMsgSRCProductionTestStatusSender sender;
    sender.sendMsgSRCProductionTestStatus(98, true, 1);
    settle();
    ASSERT_NE(factory->statusModel(98), nullptr);
    // This reference points to a model the factory holds. It must not be used once deinitialize
    // has dropped the models, which is why the observer is removed before that.
    UICSrc::CUICSrcModelPTStatusFactory::CUICSrcModelPTStatus& model = *factory->statusModel(98);
    EXPECT_EQ(model.value(), 1.0f);
    EXPECT_TRUE(model.isSelected());
    EXPECT_FALSE(model.isPressed());
    EXPECT_TRUE(model.isVisible());
    CCounter counter;
    runOn(m_thread, [&] { model.addObserver(&counter); });
    // The first message repeats the known status and the second changes it, so the two together
    // give one notice. After the second the model is pressed and hidden, where status 1 had it
    // selected and visible.
    sender.sendMsgSRCProductionTestStatus(98, true, 1);
    sender.sendMsgSRCProductionTestStatus(98, false, 2);
    settle();
    EXPECT_EQ(counter.changes, 1);
    EXPECT_TRUE(model.isPressed());
    EXPECT_FALSE(model.isVisible());
    runOn(m_thread, [&] { model.removeObserver(&counter); });
    EXPECT_EQ(factory->modelCount(), 1u);
    runOn(m_thread, [&] { factory->deinitialize(nullptr); });
    EXPECT_EQ(factory->modelCount(), 0u);
    destroyOn(m_thread, factory);
}

class UiServiceTestModeHandler : public ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        // The first m_thread says where the handler is made, the second is the handler's
        // constructor argument.
        m_handler = makeOn<UICSrc::CUICSrcApp::CTestModeHandler>(m_thread, m_thread);
        m_recorder.watch(*m_handler);
        // The behaviour starts with the handler, before it could be watched.
        const Lines started = m_recorder.take();
        // Taking the lines here also empties the recorder, so a test sees just the transitions it
        // causes itself.
        EXPECT_EQ(started.back(), "Enter CTestModeHandler_waitingForUserConfirmation");
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_handler);
        ServiceFixture::TearDown();
    }
    // Settles after sending, so the handler has entered its timed state before the caller moves
    // the time on.
    static void confirm(std::int32_t confirmation)
    {
        SRCI::CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedSender().sendMsgSRCTestUserConfirmed(confirmation);
        settle();
    }
    CStateRecorder m_recorder;
    std::unique_ptr<UICSrc::CUICSrcApp::CTestModeHandler> m_handler;
};

TEST_F(UiServiceTestModeHandler, confirmationWithoutModeRequest_requestsIdleServiceOnce_after150ms)
{
    confirm(0);
    advance(140);
    settle();
    // A second confirmation while the time runs changes nothing.
    confirm(1);
    EXPECT_EQ(m_peer->log.take(), Lines{});
    advance(10);
    settle();
    // Another 500 ms would bring out a second request if the handler repeated itself; the log
    // still holds the single mode message.
    advance(500);
    settle();
    EXPECT_EQ(m_peer->log.take(), Lines{"Mode 2,1"});
    EXPECT_EQ(m_recorder.take(),
              (Lines{"Transition CTestModeHandler_waitingForUserConfirmation->CTestModeHandler_userConfirmed",
                     "Exit CTestModeHandler_waitingForUserConfirmation", "Enter CTestModeHandler_userConfirmed",
                     "Drop OMEvent#31001", "Timeout CTestModeHandler_userConfirmed@150",
                     "Transition CTestModeHandler_userConfirmed->CTestModeHandler_systemModeNotReset",
                     "Exit CTestModeHandler_userConfirmed", "Enter CTestModeHandler_systemModeNotReset",
                     "Transition CTestModeHandler_systemModeNotReset->CTestModeHandler_waitingForUserConfirmation",
                     "Exit CTestModeHandler_systemModeNotReset", "Enter CTestModeHandler_waitingForUserConfirmation"}));
}

TEST_F(UiServiceTestModeHandler, modeRequestWithin150ms_leavesTheModeAlone)
{
    confirm(1);
    advance(100);
    settle();
    // This arrives at 100 ms, inside the 150 ms window, and takes the place of the handler's own
    // request.
    MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender().sendMsgMACChangeSystemMode(2, 98);
    settle();
    advance(500);
    settle();
    // The one line is the message the test sent itself. The 500 ms advanced above run well past
    // the 150 ms limit, so a timer still running would have added Mode 2,1.
    EXPECT_EQ(m_peer->log.take(), Lines{"Mode 2,98"});
    const Lines lines = m_recorder.take();
    // The handler returns to waiting without passing through the state that asks for the idle
    // mode.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Enter CTestModeHandler_systemModeNotReset"), 0);
    EXPECT_EQ(lines.back(), "Enter CTestModeHandler_waitingForUserConfirmation");
}

class UiServiceDials : public ServiceFixture {};

TEST_F(UiServiceDials, handEnd_pointsRightAtZero_downAtMinus90_andUpAt450)
{
    struct SCase {
        float degrees;
        std::int32_t x, y;
    };
    // The centre is (100, 100), the hand 50 long, and y grows downwards. At 45 degrees both
    // offsets are about 35.4, which gives 135 and 65. At 90.9 the exact end lies near (99.2,
    // 50.0), yet x stays 100, the same point as for 90 degrees.
    for (const SCase& entry : {SCase{0, 150, 100}, SCase{-90, 100, 150}, SCase{450, 100, 50}, SCase{90.9f, 100, 50},
                               SCase{180, 50, 100}, SCase{45, 135, 65}}) {
        SCOPED_TRACE(entry.degrees);
        std::int32_t x = 0;
        std::int32_t y = 0;
        UICSrc::CUICSrcModelZRGDirection::handEnd(100, 100, 50, entry.degrees, x, y);
        EXPECT_EQ(x, entry.x);
        EXPECT_EQ(y, entry.y);
    }
}

TEST_F(UiServiceDials, directionAndFootControls_showTheirParameters_andANullSetAsserts)
{
    storeCurrent(
        new PARI::CParameter(680, new PARI::CVariant(-90.0f), new PARI::CVariant(-180.0f), new PARI::CVariant(180.0f)));
    // The value -5 lies below zero but inside the range of -10 to 100, which is what makes this a
    // kickback.
    storeCurrent(new PARI::CParameter(141, new PARI::CVariant(std::int32_t{-5}), new PARI::CVariant(std::int32_t{-10}),
                                      new PARI::CVariant(std::int32_t{100})));
    auto parameters = makeOn<UICI::CUIParameters>(m_thread);
    auto direction = makeOn<UICSrc::CUICSrcModelZRGDirection>(m_thread, parameters.get(), 1);
    auto position = makeOn<UICSrc::CUICSrcModelFootControlPosition>(m_thread, parameters.get());
    auto kickBack = makeOn<UICSrc::CUICSrcModelFootControlKickBack>(m_thread, parameters.get());
    runOn(m_thread, [&] {
        direction->retain();
        position->retain();
        kickBack->retain();
        EXPECT_TRUE(direction->isReady());
        EXPECT_TRUE(position->isReady());
        EXPECT_TRUE(kickBack->isReady());
        position->initialize(nullptr);
        kickBack->initialize(nullptr);
    });
    EXPECT_EQ(direction->parameterId(), 680);
    EXPECT_EQ(direction->value(), -90.0f);
    EXPECT_NE(direction->bitmapProvider(), nullptr);
    // Kickback: the position shows 0 without text, the kickback display is selected.
    EXPECT_EQ(position->value(), 0.0f);
    EXPECT_EQ(position->textProvider(), nullptr);
    // The maximum is the upper limit stored with parameter 141, not a fixed number of the model.
    EXPECT_EQ(position->maximum(), 100.0f);
    EXPECT_TRUE(kickBack->isSelected());
    CCounter counter;
    runOn(m_thread, [&] { position->addObserver(&counter); });
    // Moving from -5 to 40 turns both displays round: the position shows the value and has a text,
    // and the kickback display is no longer selected.
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(141, new PARI::CVariant(std::int32_t{40}), new PARI::CVariant(std::int32_t{-10}),
                             new PARI::CVariant(std::int32_t{100}))));
    settle();
    // At least one notice is asked for; the exact number is left open.
    EXPECT_GE(counter.changes, 1);
    EXPECT_EQ(position->value(), 40.0f);
    EXPECT_NE(position->textProvider(), nullptr);
    EXPECT_FALSE(kickBack->isSelected());
    runOn(m_thread, [&] {
        position->removeObserver(&counter);
        position->deinitialize(nullptr);
        // After deinitialize the position reads 0 again although the parameter still stands at 40.
        EXPECT_EQ(position->value(), 0.0f);
        direction->terminate();
        position->terminate();
        kickBack->terminate();
        // Each unique_ptr gives up its model before the model's reference is dropped, so the
        // object is not deleted a second time when the pointer goes out of scope.
        direction.release()->release();
        position.release()->release();
        kickBack.release()->release();
    });
    // Shows that nothing above raised an assertion, so the three counted below come from the null
    // constructions alone.
    EXPECT_TRUE(assertions().empty());
    runOn(m_thread, [&] {
        UICSrc::CUICSrcModelZRGDirection nullDirection(nullptr, 0);
        UICSrc::CUICSrcModelFootControlPosition nullPosition(nullptr);
        UICSrc::CUICSrcModelFootControlKickBack nullKickBack(nullptr);
    });
    const auto failed = assertions();
    // Each constructor given a null parameter set adds one entry, in the order the three models
    // are built.
    ASSERT_EQ(failed.size(), 3u);
    EXPECT_EQ(failed[0].second, 107);
    EXPECT_EQ(failed[1].second, 35);
    EXPECT_EQ(failed[2].second, 35);
    // The three entries were provoked on purpose and are cleared so that they do not stay in the
    // list.
    clearAssertions();
    destroyOn(m_thread, parameters);
}

}  // namespace
}  // namespace uiservicetest
