// The fade-and-break controller: fading only from regular running, one stop at a time, the operator's speed back whenever the machine runs normally again.
#include "CLockedTraceRecorder.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "SWC/CSwcFadeAndBreakController.h"
#include "SWC/SWCEvents.h"

#include "USCI/IUpperShaftControl.h"

#include "TCSI/ModuleChannels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace swctest {
namespace {

using Lines = std::vector<std::string>;

// Notes each call into the recorder's sequence, between the state lines.
class CNotingControl : public USCI::IUpperShaftControl {
public:
    // The recorder is held by reference, so it must outlive this object; the fixture declares
    // m_recorder before m_control for that reason.
    explicit CNotingControl(CStateRecorder& recorder) : m_recorder(recorder) {}
    void cancelFading() override { m_recorder.note("cancelFading"); }
    void disableStart() override {}
    void enableStart() override {}
    // The noted words differ from the method names: this call is noted as signalStartFading,
    // reduceToFadingSpeed as startFading and startKickback as toggleNeedle. The expected lists
    // below use the noted words, so a changed string here breaks them.
    void toStartFading() override { m_recorder.note("signalStartFading"); }
    void reduceToFadingSpeed() override { m_recorder.note("startFading"); }
    void startKickback() override { m_recorder.note("toggleNeedle"); }
    // The softStop argument becomes part of the line, so "stopAtBottom false" checks both which
    // stop was called and that it was asked for without a soft stop.
    void stopAtNeedleBottom(bool softStop) override { m_recorder.note(std::string("stopAtBottom ") + flag(softStop)); }
    void stopAtPreselectedNeedleStop(bool softStop) override
    {
        m_recorder.note(std::string("stopAtPreselected ") + flag(softStop));
    }
    void stop(bool softStop) override { m_recorder.note(std::string("stopAtTop ") + flag(softStop)); }

private:
    static const char* flag(bool value) { return value ? "true" : "false"; }
    CStateRecorder& m_recorder;
};

// Runs the controller on its own message thread and keeps state lines and control calls in one
// sequence, so a test can check in which order a call and a state change happen. Each test posts
// work through run() and then empties the sequence with take().
class SwcFadeAndBreak : public testsupport::MessageThreadsFixture {
protected:
    SwcFadeAndBreak() : MessageThreadsFixture(m_trace) {}
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("SWC", 13);
        // The first m_thread says where the object is built, the second is the argument of its
        // constructor.
        m_controller = makeOn<SWC::CSwcFadeAndBreakController>(m_thread, m_thread);
        m_recorder.watch(*m_controller);
        // Drops whatever was recorded up to here, so the first take() of a test begins with what
        // start() causes.
        m_recorder.take();
    }
    void TearDown() override
    {
        // The controller goes on its own thread and before the base tears down, while that thread
        // still exists.
        destroyOn(m_thread, m_controller);
        MessageThreadsFixture::TearDown();
    }
    void run(const std::function<void(SWC::CSwcFadeAndBreakController&)>& work)
    {
        // Work and controller are captured by reference, which holds because the call is finished
        // before run() returns. The tests also rely on the events queued by the work having been
        // handled by then, as they read the recorder straight afterwards.
        runOn(m_thread, [&] { work(*m_controller); });
    }
    void start(bool linked)
    {
        run([&](SWC::CSwcFadeAndBreakController& controller) {
            if (linked) {
                // The control must be linked before startBehavior(), because entering `running`
                // already calls cancelFading on it.
                controller.setUpperShaftControl(&m_control);
            }
            EXPECT_TRUE(controller.startBehavior());
        });
    }

    paramstest::CLockedTraceRecorder m_trace;
    CStateRecorder m_recorder;
    CNotingControl m_control{m_recorder};
    OMThread* m_thread{nullptr};
    std::unique_ptr<SWC::CSwcFadeAndBreakController> m_controller;
};

TEST_F(SwcFadeAndBreak, sequence_fadingThenABottomStop_keepsTheCapUntilTheStopPosition)
{
    start(true);
    // cancelFading comes between the entry of `running` and that of `regularRunning`, so it
    // belongs to entering the outer state and happens again whenever `running` is entered anew.
    EXPECT_EQ(m_recorder.take(), (Lines{"Enter main", "Enter running", "cancelFading", "Enter regularRunning"}));

    // Both requests go out before the first is taken: the second is refused at the call.
    run([](SWC::CSwcFadeAndBreakController& controller) {
        controller.receiveEvSWCStartFading();
        controller.receiveEvSWCStartFading();
    });
    EXPECT_EQ(m_recorder.take(),
              (Lines{"Transition regularRunning->fading", "Exit regularRunning", "startFading", "Enter fading"}));
    // A second request once the first is handled reaches `fading`, which drops it.
    run([](SWC::CSwcFadeAndBreakController& controller) { controller.receiveEvSWCStartFading(); });
    EXPECT_EQ(m_recorder.take(), (Lines{"Drop evSWCStartFading#3201"}));

    run([](SWC::CSwcFadeAndBreakController& controller) { controller.receiveEvSWCStopBottom(); });
    // The transition starts at the outer state `running`, so the inner `fading` is left first. No
    // cancelFading appears between the exits and the stop call, which is how the list shows that
    // the reduced speed is kept.
    EXPECT_EQ(m_recorder.take(), (Lines{"Transition running->waitingForStopped", "Exit fading", "Exit running",
                                        "stopAtBottom false", "Enter waitingForStopped"}));
    // The cap stays while the machine stops: another stop and a cancel change nothing.
    run([](SWC::CSwcFadeAndBreakController& controller) {
        controller.receiveEvSWCStopTop();
        controller.receiveEvSWCCancelFading();
        controller.receiveEvSWCStartFading();
    });
    EXPECT_EQ(m_recorder.take(),
              (Lines{"Drop evSWCStopTop#3204", "Drop evSWCCancelFading#3202", "Drop evSWCStartFading#3201"}));

    run([](SWC::CSwcFadeAndBreakController& controller) { controller.receiveEvSWCStopPositionReached(); });
    // cancelFading is expected twice: once on the way out of `waitingForStopped` and once on
    // entering `running`.
    EXPECT_EQ(m_recorder.take(), (Lines{"Transition waitingForStopped->running", "Exit waitingForStopped",
                                        "cancelFading", "Enter running", "cancelFading", "Enter regularRunning"}));
}

TEST_F(SwcFadeAndBreak, sequence_stopsFromRegularRunning_oneStopReachesTheControl_aStopPositionWhileRunningIsDropped)
{
    start(true);
    m_recorder.take();
    run([](SWC::CSwcFadeAndBreakController& controller) { controller.receiveEvSWCStopPositionReached(); });
    // In `regularRunning` a stop position has nothing to end, so the event is dropped without a
    // state change or a call to the control.
    EXPECT_EQ(m_recorder.take(), (Lines{"Drop evSWCStopPositionReached#3208"}));
    run([](SWC::CSwcFadeAndBreakController& controller) { controller.receiveEvSWCCancelFading(); });
    EXPECT_EQ(m_recorder.take(), (Lines{"Drop evSWCCancelFading#3202"}));

    struct Case {
        // A pointer to the member function lets one loop body post three different stop requests;
        // `call` is the line the control must then note.
        void (SWC::CSwcFadeAndBreakController::*request)();
        const char* call;
    };
    const Case cases[] = {{&SWC::CSwcFadeAndBreakController::receiveEvSWCStopTop, "stopAtTop false"},
                          {&SWC::CSwcFadeAndBreakController::receiveEvSWCStopPreselected, "stopAtPreselected false"},
                          {&SWC::CSwcFadeAndBreakController::receiveEvSWCStopBottom, "stopAtBottom false"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Two requests of one kind in a row: the second is refused at the call.
        run([&](SWC::CSwcFadeAndBreakController& controller) {
            (controller.*c.request)();
            (controller.*c.request)();
        });
        EXPECT_EQ(m_recorder.take(), (Lines{"Transition running->waitingForStopped", "Exit regularRunning",
                                            "Exit running", c.call, "Enter waitingForStopped"}));
        // Brings the controller back to `regularRunning`, from which the next case has to start.
        // The take() after it discards the lines of that return, so they don't leak into the next
        // comparison.
        run([](SWC::CSwcFadeAndBreakController& controller) { controller.receiveEvSWCStopPositionReached(); });
        m_recorder.take();
    }
}

TEST_F(SwcFadeAndBreak, toggleAndShaftFadingCallTheControlAtOnce_withoutAControlNothingButTheWarnings)
{
    start(true);
    m_recorder.take();
    run([](SWC::CSwcFadeAndBreakController& controller) {
        controller.toggleNeedle();
        controller.startShaftFading();
    });
    // No transition: the calls are direct.
    EXPECT_EQ(m_recorder.take(), (Lines{"toggleNeedle", "signalStartFading"}));

    // Lets info lines of the channel through for the unlinked part. The channel is not a member of
    // the fixture, so the level is set back to kWarning by hand further down.
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kInfo);
    run([](SWC::CSwcFadeAndBreakController& controller) {
        // The link is taken away while the controller is running, and the two direct calls that
        // follow must cope with a null control.
        controller.setUpperShaftControl(nullptr);
        controller.toggleNeedle();
        controller.startShaftFading();
        controller.receiveEvSWCStartFading();
    });
    run([](SWC::CSwcFadeAndBreakController& controller) { controller.receiveEvSWCStopTop(); });
    run([](SWC::CSwcFadeAndBreakController& controller) { controller.receiveEvSWCStopPositionReached(); });
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kWarning);
    // The transitions are still taken.
    EXPECT_EQ(m_recorder.take(), (Lines{"Transition regularRunning->fading", "Exit regularRunning", "Enter fading",
                                        "Transition running->waitingForStopped", "Exit fading", "Exit running",
                                        "Enter waitingForStopped", "Transition waitingForStopped->running",
                                        "Exit waitingForStopped", "Enter running", "Enter regularRunning"}));
    Lines lines;
    for (const paramstest::SRecordedLine& line : m_trace.getLines()) {
        if (line.text.find("itsIUpperShaftControl") != std::string::npos) {
            // Cuts off what precedes the arrow, so the comparison doesn't depend on the line's
            // prefix. Each line that names the control must contain " -", otherwise substr throws
            // std::out_of_range.
            lines.push_back(line.text.substr(line.text.find(" -")));
        }
    }
    // The two cancelFading lines match the two calls of a linked run: one on leaving
    // `waitingForStopped`, one on entering `running`.
    EXPECT_EQ(lines, (Lines{" --> CSwcFadeAndBreakController::startFading()  itsIUpperShaftControl  not available",
                            " --> itsIUpperShaftControl  not available",
                            " --> CSwcFadeAndBreakController::cancelFading()  itsIUpperShaftControl  not available",
                            " --> CSwcFadeAndBreakController::cancelFading()  itsIUpperShaftControl  not available"}));
}

}  // namespace
}  // namespace swctest
