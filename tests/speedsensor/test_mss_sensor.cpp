// The manual speed sensor's life: switched on by the upper-shaft control, started and stopped by the button without a foot control and by the pedal with one, kickbacks, holds and the needle-stop toggle.
#include "SpeedSensorFixture.h"

#include "support/CStateRecorder.h"
#include "MSSOM2/CFootControlConnectObserver.h"
#include "MSSOM2/CFootControlSensorObserver.h"
#include "MSSOM2/CStartStopSensorObserver.h"
#include "MSSOM2/CChangeNeedleStopPosition.h"
#include "MSSOM2/CVFMObserver.h"
#include "IOPI/IIOPointMGR.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace speedsensortest {
namespace {

using MSSOM2::CManualSpeedSensor;
using MSSOM2::CMSSState;

// Shares the two starting points of the tests: ready with the foot control plugged in, or ready on
// the button alone. In the records "set 1/49" is a request to the drive, a command code and a
// speed in percent. took() hands out what was recorded since its last call, so an expectation
// covers just the steps since then. The tests give the drive's answers themselves through
// result().
class MSSSensorLife : public SpeedSensorFixture {
protected:
    // Switched on with the foot control plugged in and resting for its
    // 500 ms: ready in runConnect_stop with the slider at 511 of 1023.
    void makeReadyWithFootControl()
    {
        // 511 of 1023 is 49.95 percent and is cut to 49, the figure behind the later "set 1/49".
        m_slider.set(511);
        ASSERT_TRUE(makeSensor());
        activate();
        // The 500 ms are the timeout of waitConnect, which has to run out before the sensor enters
        // runConnect.
        advance(500);
        ASSERT_TRUE(inState(CMSSState::kIdle));
        // Discards the records of switching on, so a test's first expectation begins with its own
        // steps.
        took();
    }
    // Switched on with the foot control unplugged: ready in stop.
    void makeReadyWithoutFootControl(std::int32_t state = CManualSpeedSensor::kActivate)
    {
        m_slider.set(511);
        // Has to be 0 before the sensor is made and activated, so that it comes up in stop without
        // waiting for a pedal's rest.
        m_connected.set(0);
        ASSERT_TRUE(makeSensor());
        activate(state);
        ASSERT_TRUE(inState(CMSSState::kStop));
        took();
    }
};

TEST_F(MSSSensorLife, switchedOnWithTheFootControl_waitsForItsRestThenPublishesItConnected)
{
    m_slider.set(511);
    ASSERT_TRUE(makeSensor());
    CStateRecorder recorder;
    // Watching begins after makeSensor(), which creates m_sensor, and before activate(), so that
    // the trace holds the way out of inactive.
    recorder.watch(*m_sensor);
    // The owner tells that the plug counts, the slider's calibration set is
    // published, nothing else before the sensor is on.
    EXPECT_EQ(took(), (Strings{"param 763=false", "param 271=0", "param 272=0"}));
    activate();
    EXPECT_EQ(took(), (Strings{"param 156=49", "set 0/0", "param 141=0"}));
    // The first 490 ms must stay silent and the next 10 ms complete the 500, which pins the
    // timeout from both sides.
    advance(490);
    EXPECT_EQ(took(), (Strings{}));
    advance(10);
    EXPECT_EQ(took(), (Strings{"param 765=true"}));
    // The slider value published at activation also reaches the state machine as an event; start
    // has no reaction to it, hence the Drop line. No result() is given here, yet waitStopConnect
    // and waitNullpass are passed through, so the one Timeout is that of waitConnect.
    EXPECT_EQ(recorder.take(), (Strings{"Transition inactive->active",
                                        "Exit inactive",
                                        "Enter active",
                                        "Enter start",
                                        "Drop toMSSSliderChange#31009",
                                        "Transition start->waitStopConnect",
                                        "Exit start",
                                        "Enter waitStopConnect",
                                        "Transition waitStopConnect->footControlConnected",
                                        "Exit waitStopConnect",
                                        "Enter footControlConnected",
                                        "Enter waitNullpass",
                                        "Transition waitNullpass->waitConnect",
                                        "Exit waitNullpass",
                                        "Enter waitConnect",
                                        "Timeout waitConnect@500",
                                        "Transition waitConnect->runConnect",
                                        "Exit waitConnect",
                                        "Enter runConnect",
                                        "Enter runConnect_stop",
                                        "Enter idle"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, pedal_startsRegulatesAndStops_thenWaitsForTheRestAfterAStop)
{
    makeReadyWithFootControl();
    CStateRecorder recorder;
    recorder.watch(*m_sensor);
    recorder.ignoreDrops();
    // 818 counts as fully pressed, 100 percent, and the drive gets that share of the slider's 49:
    // 100 * 49 / 100 = 49.
    pedal(818);
    EXPECT_EQ(took(), (Strings{"param 141=100", "set 1/49"}));
    // Answering the start changes no state; the self-transition of moving_run in the trace comes
    // from the pedal's move to 511.
    result(m_peer->lastRequestId(), CManualSpeedSensor::kStartFC);
    // Half way: a change; back to rest: a stop.
    pedal(511);
    // The pedal at 511 gives 23 percent, and 23 * 49 / 100 = 11.27 is cut to 11.
    EXPECT_EQ(took(), (Strings{"param 141=23", "set 3/11"}));
    pedal(0);
    EXPECT_EQ(took(), (Strings{"param 141=0", "set 0/0"}));
    // Forward again before the drive stopped: a change.
    pedal(818);
    // waitStopFC is left again without the drive's answer, so the request carries 3 for a change
    // and not 1 for a new start.
    EXPECT_EQ(took(), (Strings{"param 141=100", "set 3/49"}));
    pedal(0);
    took();
    // This answer takes the sensor out of waitStopFC. The pedal already rests, so testInactive is
    // passed straight through to runConnect_stop.
    result(m_peer->lastRequestId(), CManualSpeedSensor::kStop);
    EXPECT_EQ(recorder.take(), (Strings{"Transition runConnect_stop->runConnect_moving",
                                        "Exit idle",
                                        "Exit runConnect_stop",
                                        "Enter runConnect_moving",
                                        "Enter moving_run",
                                        "Transition moving_run->moving_run",
                                        "Exit moving_run",
                                        "Enter moving_run",
                                        "Transition moving_run->waitStopFC",
                                        "Exit moving_run",
                                        "Enter waitStopFC",
                                        "Transition waitStopFC->moving_run",
                                        "Exit waitStopFC",
                                        "Enter moving_run",
                                        "Transition moving_run->waitStopFC",
                                        "Exit moving_run",
                                        "Enter waitStopFC",
                                        "Transition runConnect_moving->testInactive",
                                        "Exit waitStopFC",
                                        "Exit runConnect_moving",
                                        "Enter testInactive",
                                        "Enter in",
                                        "Transition in->runConnect_stop",
                                        "Exit in",
                                        "Exit testInactive",
                                        "Enter runConnect_stop",
                                        "Enter idle"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, heel_kicksBackAfter250msAndEndsAtRest_evenWhenReleasedEarlier)
{
    makeReadyWithFootControl();
    // 306 lies in the heel range, which is published as -1 instead of a percentage. The drive
    // hears nothing until the heel has been held for 250 ms.
    pedal(306);
    EXPECT_EQ(took(), (Strings{"param 141=-1"}));
    advance(250);
    EXPECT_EQ(took(), (Strings{"set 6/1"}));
    // The return to rest sends the end of the kickback, "set 6/0", and the drive's stop then
    // leaves the sensor in idle.
    pedal(0);
    EXPECT_EQ(took(), (Strings{"param 141=0", "set 6/0"}));
    result(m_peer->lastRequestId(), CManualSpeedSensor::kStop);
    EXPECT_TRUE(inState(CMSSState::kIdle));

    // Released within the 250 ms: the kickback still comes; the drive's stop
    // ends it (the pedal rested before, so no rest ends it).
    m_footControl.set(306);
    // The reading was set without pedal(), so these 200 ms also cover the time until the sensor
    // notices it, and the limit of 250 ms is not reached by this step.
    advance(200);
    pedal(0);
    EXPECT_EQ(took(), (Strings{"param 141=-1", "param 141=0", "set 6/1"}));
    EXPECT_TRUE(inState(CMSSState::kRunConnectKickback));
    result(m_peer->lastRequestId(), CManualSpeedSensor::kStop);
    EXPECT_TRUE(inState(CMSSState::kIdle));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, heel_withAKeyCodeSendsTheKeyInstead)
{
    // The changed text has to be stored before makeSensor(), which reads the configuration. With
    // the key code 0 of the shipped text the heel goes to the drive as a kickback; with 12 no
    // "set" request appears.
    storeText(CManualSpeedSensor::kClassName,
              shippedSensorWith("<KickBackKeyCode>0</KickBackKeyCode>", "<KickBackKeyCode>12</KickBackKeyCode>"));
    makeReadyWithFootControl();
    // Held: the key stays pressed until the pedal rests.
    pedal(306);
    advance(250);
    EXPECT_EQ(took(), (Strings{"param 141=-1", "key 12 on"}));
    pedal(0);
    EXPECT_EQ(took(), (Strings{"param 141=0", "key 12 off"}));
    // Released early: a click.
    m_footControl.set(306);
    advance(200);
    pedal(0);
    // Both key records come after the pedal's 0: the press was not yet due at 200 ms and is made
    // up for at the release, with its "off" right behind it.
    EXPECT_EQ(took(), (Strings{"param 141=-1", "param 141=0", "key 12 on", "key 12 off"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, pedalForwardWithin250msOfTheHeel_startsWithoutAKickback)
{
    makeReadyWithFootControl();
    m_footControl.set(306);
    advance(200);
    pedal(818);
    // These 300 ms would complete the heel's 250 ms, but the forward move has cancelled the
    // pending kickback, so no "set 6/1" appears.
    advance(300);
    EXPECT_EQ(took(), (Strings{"param 141=-1", "param 141=100", "set 1/49"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, startCheck_refusesAStartAt1AsksFor3AndWantsTheRestFirst)
{
    makeReadyWithFootControl();
    // With the value 1 a pedal start is refused. The took() after it discards whatever the
    // broadcast itself recorded.
    broadcast(CManualSpeedSensor::kStartStopWithFCId, 1);
    took();
    pedal(818);
    // No "set" follows the pedal's value: the sensor asks for the value 3 instead and goes to wait
    // for the pedal's rest.
    EXPECT_EQ(took(), (Strings{"param 141=100", "change 827=3"}));
    EXPECT_TRUE(inState(CMSSState::kRunConnectWaitInactive));
    broadcast(CManualSpeedSensor::kStartStopWithFCId, 3);
    // The permission alone is not enough. 1000 is published as 100 again, but the pedal has not
    // been back at rest since the refusal, so no start is sent.
    pedal(1000);
    EXPECT_EQ(took(), (Strings{"param 141=100"}));
    pedal(0);
    pedal(818);
    EXPECT_EQ(took(), (Strings{"param 141=0", "param 141=100", "set 1/49"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, secondActivation_abortsWithTheSpeedAndChangesNoState)
{
    makeReadyWithFootControl();
    pedal(818);
    took();
    CStateRecorder recorder;
    recorder.watch(*m_sensor);
    // Activating a sensor that is already on does not restart it: it sends -1 with the current
    // speed of 49. The trace stays empty even of drops, which this recorder would show.
    activate(CManualSpeedSensor::kActivateUB);
    EXPECT_EQ(took(), (Strings{"set -1/49"}));
    EXPECT_EQ(recorder.take(), (Strings{}));
    EXPECT_TRUE(inState(CMSSState::kMovingRun));
}

TEST_F(MSSSensorLife, backKickButton_startsAtTheSlidersShare_theHeelClicksTheKeyOnce_theButtonStops)
{
    storeText(CManualSpeedSensor::kClassName,
              shippedSensorWith("<KickBackKeyCode>0</KickBackKeyCode>", "<KickBackKeyCode>12</KickBackKeyCode>"));
    makeReadyWithFootControl();
    CStateRecorder recorder;
    recorder.watch(*m_sensor);
    recorder.ignoreDrops();
    key(10, true);
    key(10, false);
    // Key 10 starts with request 2 at the slider's full 49, although the pedal rests at 0.
    EXPECT_EQ(took(), (Strings{"set 2/49"}));
    pedal(306);
    advance(250);
    pedal(0);
    // The first heel clicked the key at 250 ms, before the pedal's 0 was published. This second
    // one adds nothing but pedal values: the sensor is still in backKickConfirmed, so one run
    // gives one click.
    pedal(306);
    advance(250);
    pedal(0);
    EXPECT_EQ(took(),
              (Strings{"param 141=-1", "key 12 on", "key 12 off", "param 141=0", "param 141=-1", "param 141=0"}));
    // The back-kick key has no release of its own: the start/stop key's
    // release (function 33) ends its press before the next one counts.
    key(4, true);
    key(4, false);
    key(10, true);
    EXPECT_EQ(took(), (Strings{"set 0/0"}));
    // kStopNozero ends the wait for the stop just as kStop does in the pedal tests.
    result(m_peer->lastRequestId(), CManualSpeedSensor::kStopNozero);
    // The first transition leads straight into a nested state, so the exits run from the inside
    // out and the entries from the outside in: runConnect_moving, backKickStartStopRun,
    // backKickNotPressed.
    EXPECT_EQ(recorder.take(), (Strings{"Transition runConnect_stop->backKickStartStopRun",
                                        "Exit idle",
                                        "Exit runConnect_stop",
                                        "Enter runConnect_moving",
                                        "Enter backKickStartStopRun",
                                        "Enter backKickNotPressed",
                                        "Transition backKickNotPressed->backKickPressed",
                                        "Exit backKickNotPressed",
                                        "Enter backKickPressed",
                                        "Timeout backKickPressed@250",
                                        "Transition backKickPressed->backKickConfirmed",
                                        "Exit backKickPressed",
                                        "Enter backKickConfirmed",
                                        "Transition backKickStartStopRun->moving_waitStop",
                                        "Exit backKickConfirmed",
                                        "Exit backKickStartStopRun",
                                        "Enter moving_waitStop",
                                        "Transition moving_waitStop->testInactive",
                                        "Exit moving_waitStop",
                                        "Exit runConnect_moving",
                                        "Enter testInactive",
                                        "Enter in",
                                        "Transition in->runConnect_stop",
                                        "Exit in",
                                        "Exit testInactive",
                                        "Enter runConnect_stop",
                                        "Enter idle"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, observersAndToggle_holdPressesAndTimeTheNeedleButtonAsTheirStatesSay)
{
    makeReadyWithoutFootControl();
    CStateRecorder recorder;
    // Both state machines write into one list, so the labels tell them apart; the sensor's own
    // machine is not watched here.
    recorder.watch(*m_sensor->getStartStopObserver(), "button");
    recorder.watch(*m_sensor->getNeedleStopToggle(), "toggle");
    recorder.ignoreDrops();
    clock(false);
    // With the clock off the press stays in waitUss until clock(true) passes it on. The later
    // release finds the observer in idle and is a self-transition.
    key(4, true);
    clock(true);
    key(4, false);
    key(8, true);
    advance(1990);
    key(8, false);
    key(8, true);
    advance(2000);
    key(8, false);
    // The toggle goes through the same states after 1990 and after 2000 ms, and no Timeout line
    // appears: it judges the length of the press at the release. The difference shows only in the
    // "toggle" record, which the needle button test checks.
    EXPECT_EQ(recorder.take(),
              (Strings{"button: Transition idle->waitUss", "button: Exit idle",    "button: Enter waitUss",
                       "button: Transition waitUss->idle", "button: Exit waitUss", "button: Enter idle",
                       "button: Transition idle->idle",    "button: Exit idle",    "button: Enter idle",
                       "toggle: Transition idle->pressed", "toggle: Exit idle",    "toggle: Enter pressed",
                       "toggle: Transition pressed->idle", "toggle: Exit pressed", "toggle: Enter idle",
                       "toggle: Transition idle->pressed", "toggle: Exit idle",    "toggle: Enter pressed",
                       "toggle: Transition pressed->idle", "toggle: Exit pressed", "toggle: Enter idle"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, footControlObserver_waitsForTheClockWithThePress)
{
    makeReadyWithFootControl();
    CStateRecorder recorder;
    recorder.watch(*m_sensor->getFootControlObserver(), "pedal");
    clock(false);
    // This press is withdrawn by its release while it still waits, so clock(true) passes on the
    // second press alone: three pedal values are published, but a single start is sent.
    pedal(818);
    pedal(0);
    pedal(818);
    clock(true);
    EXPECT_EQ(recorder.take(),
              (Strings{"pedal: Transition idle->waitUSS", "pedal: Exit idle", "pedal: Enter waitUSS",
                       "pedal: Transition waitUSS->idle", "pedal: Exit waitUSS", "pedal: Enter idle",
                       "pedal: Transition idle->waitUSS", "pedal: Exit idle", "pedal: Enter waitUSS",
                       "pedal: Transition waitUSS->idle", "pedal: Exit waitUSS", "pedal: Enter idle"}));
    EXPECT_EQ(took(), (Strings{"param 141=100", "param 141=0", "param 141=100", "set 1/49"}));
}

TEST_F(MSSSensorLife, resultsAboveTheLastRequestAreNoAnswer)
{
    makeReadyWithFootControl();
    pedal(818);
    pedal(0);
    took();
    // An id one above the last request answers nothing that was asked, so this stop is ignored
    // although its code would fit.
    result(m_peer->lastRequestId() + 1, CManualSpeedSensor::kStop);
    EXPECT_TRUE(inState(CMSSState::kWaitStopFC));
    result(m_peer->lastRequestId(), CManualSpeedSensor::kStop);
    EXPECT_TRUE(inState(CMSSState::kIdle));
}

TEST_F(MSSSensorLife, withoutFootControl_theButtonHeld2000msStartsAtTheSlidersShare_1999msDoNothing)
{
    makeReadyWithoutFootControl();
    CStateRecorder recorder;
    recorder.watch(*m_sensor);
    key(4, true);
    // This is 10 ms short of the timeout of buttonPressed, so the release leads back to stop and
    // the drive hears nothing.
    advance(1990);
    key(4, false);
    EXPECT_EQ(took(), (Strings{}));
    EXPECT_EQ(recorder.take(), (Strings{"Transition stop->buttonPressed", "Exit stop", "Enter buttonPressed",
                                        "Transition buttonPressed->stop", "Exit buttonPressed", "Enter stop"}));

    key(4, true);
    advance(2000);
    EXPECT_EQ(took(), (Strings{"set 2/49"}));
    // The start came from the timeout and not from this release, which finds no reaction in run
    // and is dropped.
    key(4, false);
    // The slider changes the running speed; a move within the dead band does not.
    slider(1023);
    // While the drive runs, the new share goes out as a change before the slider's own value is
    // published.
    EXPECT_EQ(took(), (Strings{"set 3/100", "param 156=100"}));
    // 1021 of 1023 is cut to 99, one below the published 100, which is too little to be reported.
    slider(1021);
    EXPECT_EQ(took(), (Strings{}));
    // Pressed once more: a stop; the drive's answer makes it ready again.
    key(4, true);
    key(4, false);
    EXPECT_EQ(took(), (Strings{"set 0/0"}));
    result(m_peer->lastRequestId(), CManualSpeedSensor::kStopNozero);
    EXPECT_TRUE(inState(CMSSState::kStop));
    EXPECT_EQ(recorder.take(), (Strings{"Transition stop->buttonPressed",
                                        "Exit stop",
                                        "Enter buttonPressed",
                                        "Timeout buttonPressed@2000",
                                        "Transition buttonPressed->moving",
                                        "Exit buttonPressed",
                                        "Enter moving",
                                        "Enter run",
                                        "Drop toMSSButtonRelease#31001",
                                        "Transition run->run",
                                        "Exit run",
                                        "Enter run",
                                        "Transition run->waitStop",
                                        "Exit run",
                                        "Enter waitStop",
                                        "Drop toMSSButtonRelease#31001",
                                        "Transition moving->stop",
                                        "Exit waitStop",
                                        "Exit moving",
                                        "Enter stop"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, withoutFootControl_inEmbroideryTheButtonIsHeld200ms)
{
    // Run mode 1 shortens the hold from 2000 to 200 ms; it is set before the sensor is made and
    // activated.
    runMode(1);
    makeReadyWithoutFootControl();
    key(4, true);
    advance(190);
    EXPECT_EQ(took(), (Strings{}));
    advance(10);
    EXPECT_EQ(took(), (Strings{"set 2/49"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, buttonWithFootControl_showsTheMessageUnlessSwitchedOnForButtonStarts)
{
    makeReadyWithFootControl();
    key(4, true);
    // Even 3000 ms, well beyond the 2000 that start the drive without a foot control, bring up
    // just the message and no "set" request.
    advance(3000);
    key(4, false);
    EXPECT_EQ(took(), (Strings{"box 0 Footcontrol connected", "close"}));

    destroySensor();
    // makeSensor() registers the inputs under these names, so the entries of the first round are
    // removed before it is called again.
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("aiFootControl");
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("aiSsuSlider");
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("diFootControlConnected");
    ASSERT_TRUE(makeSensor());
    // kActivateUB lets the button start the drive although the foot control is plugged in. The 500
    // ms of the pedal's rest are still run through first.
    activate(CManualSpeedSensor::kActivateUB);
    advance(500);
    took();
    key(4, true);
    advance(1990);
    EXPECT_EQ(took(), (Strings{}));
    advance(10);
    EXPECT_EQ(took(), (Strings{"set 2/49"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, needleButton_kicksBackOnce_andHeld2000msTogglesTheNeedleStop)
{
    makeReadyWithoutFootControl();
    key(8, true);
    advance(1990);
    key(8, false);
    // A press of 1990 ms already gives the whole kickback, request 6 with 1 and then with 0; what
    // it must not give is a "toggle".
    EXPECT_EQ(took(), (Strings{"set 6/1", "set 6/0"}));
    result(m_peer->lastRequestId(), CManualSpeedSensor::kStop);
    key(8, true);
    advance(2000);
    key(8, false);
    // At 2000 ms the toggle comes on top of the kickback and not in its place.
    EXPECT_EQ(took(), (Strings{"set 6/1", "set 6/0", "toggle"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, pressesWhileTheClockIsOff_areHeldUntilItRuns_releasesPassAtOnce)
{
    makeReadyWithFootControl();
    clock(false);
    pedal(818);
    // The pedal's value is published at once even with the clock off; it is the start request that
    // waits.
    EXPECT_EQ(took(), (Strings{"param 141=100"}));
    clock(true);
    EXPECT_EQ(took(), (Strings{"set 1/49"}));
    pedal(0);
    took();
    result(m_peer->lastRequestId(), CManualSpeedSensor::kStop);
    // A release while the press waits reaches the sensor at once.
    clock(false);
    pedal(818);
    pedal(0);
    clock(true);
    // The withdrawn press leaves no "set" behind, not even after clock(true), and the sensor never
    // leaves idle for good.
    EXPECT_EQ(took(), (Strings{"param 141=100", "param 141=0"}));
    EXPECT_TRUE(inState(CMSSState::kIdle));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, unpluggedWhileRunning_stopsAtOnce_andTheButtonWorksAfterTheStop)
{
    makeReadyWithFootControl();
    pedal(818);
    result(m_peer->lastRequestId(), CManualSpeedSensor::kStartFC);
    took();
    // The pedal input still reads 818 and is not set back in this test, but without the plug it no
    // longer counts. The stop is requested before the loss of the plug is published.
    plug(false);
    EXPECT_EQ(took(), (Strings{"set 0/0", "param 765=false"}));
    EXPECT_TRUE(inState(CMSSState::kFootControlDisconnectedWaitStop));
    key(4, true);
    // A full hold starts nothing while the drive still owes its answer to the stop; the same hold
    // works after result().
    advance(2000);
    key(4, false);
    EXPECT_EQ(took(), (Strings{}));
    result(m_peer->lastRequestId(), CManualSpeedSensor::kStop);
    key(4, true);
    advance(2000);
    EXPECT_EQ(took(), (Strings{"set 2/49"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, ignoringTheConnectSignal_treatsTheFootControlAsPluggedIn)
{
    makeReadyWithoutFootControl();
    // m_connected stays 0 throughout, so this request alone moves the sensor to the plugged-in
    // states and the next one back. Both changes begin with a stop request.
    requestBool(CManualSpeedSensor::kIgnoreConnectId, true);
    EXPECT_EQ(took(), (Strings{"set 0/0", "param 763=true", "param 141=0"}));
    // Either state will do: both lie before runConnect, and the test does not fix how far the
    // sensor gets.
    EXPECT_TRUE(inState(CMSSState::kWaitNullpass) || inState(CMSSState::kWaitConnect));
    requestBool(CManualSpeedSensor::kIgnoreConnectId, false);
    EXPECT_EQ(took(), (Strings{"set 0/0", "param 763=false"}));
    EXPECT_TRUE(inState(CMSSState::kRunDisconnect));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, switchedOff_stopsListeningToKeysAndInputs)
{
    makeReadyWithoutFootControl();
    // Switching off from stop sends the drive nothing; the empty list expected below covers this
    // step too.
    activate(CManualSpeedSensor::kDeactivate);
    EXPECT_TRUE(inState(CMSSState::kInactive));
    key(4, true);
    advance(3000);
    key(4, false);
    slider(1023);
    EXPECT_EQ(took(), (Strings{}));
    // On again: the keys and the slider are back once the drive has answered
    // the stop (the switch-off was the last result).
    activate();
    // The slider's move made while the sensor was off is picked up now: 1023 is published as 100,
    // and the start further down uses it.
    EXPECT_EQ(took(), (Strings{"param 156=100", "set 0/0"}));
    EXPECT_TRUE(inState(CMSSState::kFootControlDisconnectedWaitStop));
    result(m_peer->lastRequestId(), CManualSpeedSensor::kStop);
    key(4, true);
    advance(2000);
    EXPECT_EQ(took(), (Strings{"set 2/100"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, sliderReadings_reportOnlyMovesBeyondTheDeadBand)
{
    // With a range of 0 to 100 a reading equals its percentage, so the dead band can be read
    // directly from the numbers.
    m_slider.setRange(0, 100);
    ASSERT_TRUE(makeSensor());
    took();
    // The observer is called directly, on a sensor that was not activated. 52 is only 2 away from
    // the published 50 and is held back. 54 is compared with 50 and not with 52, so its distance
    // of 4 is reported.
    runOn(m_mss, [&] {
        for (std::int32_t reading : {50, 52, 54}) {
            m_sensor->getSliderObserver()->inputValueChanged(reading);
        }
    });
    EXPECT_EQ(took(), (Strings{"param 156=50", "param 156=54"}));
}

TEST_F(MSSSensorLife, withoutSlider_theSliderCountsAsOpenAndIsPublishedOnce)
{
    m_registerSlider = false;
    ASSERT_TRUE(makeSensor());
    // The value 100 is published by makeSensor() already, while with a slider the first value
    // waits for activate().
    EXPECT_EQ(took(), (Strings{"param 763=false", "param 271=0", "param 272=0", "param 156=100"}));
    EXPECT_EQ(m_sensor->getSliderValue(), 100);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MSSSensorLife, missingOrRefusedConfiguration_isOneErrorLineAndTheDefaultsStay)
{
    // Neither value of this text may be taken over: both fields are compared below with a
    // default-constructed SRanges.
    storeText(MSSOM2::CManualSpeedSensor::CFootControlSensorObserver::kClassName,
              "<root><MSS_FootControlSensorObserver ID=\"1\" VERSION=\"0\"><Range4ForwardMin>420</Range4ForwardMin>"
              "<Range5ForwardPercentage>400</Range5ForwardPercentage></MSS_FootControlSensorObserver></root>");
    // The plug input is given the slider's name, which leaves the connect observer without an
    // input, as hasInput() checks below.
    storeText(MSSOM2::CManualSpeedSensor::kClassName, shippedSensorWith("diFootControlConnected", "aiSsuSlider"));
    // The failure is reported by the return value, but a sensor exists all the same and the checks
    // below use it.
    EXPECT_FALSE(makeSensor());
    const MSSOM2::CManualSpeedSensor::CFootControlSensorObserver::SRanges defaults;
    EXPECT_EQ(m_sensor->getFootControlObserver()->getRanges().forwardPercentage, defaults.forwardPercentage);
    EXPECT_EQ(m_sensor->getFootControlObserver()->getRanges().forwardMin, defaults.forwardMin);
    EXPECT_FALSE(m_sensor->getConnectObserver()->hasInput());
    activate();
    // Without the plug input the sensor can be switched on but gets no further than start. The
    // refused configuration raises no assertion either.
    EXPECT_TRUE(inState(CMSSState::kStart));
    EXPECT_TRUE(assertions().empty());

    destroySensor();
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("aiFootControl");
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("aiSsuSlider");
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("diFootControlConnected");
    storeText(MSSOM2::CManualSpeedSensor::kClassName, "");
    storeText(MSSOM2::CManualSpeedSensor::kParamSetName, "");
    EXPECT_FALSE(makeSensor());
    // Here too a sensor exists after the failure, and it answers with a polling rate of 200 ms.
    EXPECT_EQ(m_sensor->getPollingRateMs(), 200u);
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace speedsensortest
