// The service test pages of the buttonhole calibration, the operator inputs, the thread sensors, the optical foot sensor and the thread cutter in the running program: the scripts they run, the test
// commands and answers they send, and their screens as a host drives keys, knobs and parameters.
#include "ServicePageProgramTest.h"

#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

class ServiceTestPagesProgram : public ServicePageProgramTest {};

// "6c Adjustments": the length sensor's script runs on each showing; OK
// answers, then marks the calibration done and saves, also before a result;
// the result line follows the response.
TEST_F(ServiceTestPagesProgram, buttonholeCalibration_runsItsScriptOnEachShow_andOkAnswersMarksDoneAndSaves)
{
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgCMDOutput", "CMsgSRCTestUserConfirmed", "CMsgPARSaveParameterSettings"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "CalibrationButtonhole"));
    // The shipped machine starts with its presser foot up.
    EXPECT_TRUE(heard(*host, "Buttonhole calibration: lower the presser foot", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6c_idle.png"));

    ASSERT_TRUE(m_screen->tap(335 + 30, 228 + 20));
    EXPECT_TRUE(heard(*host, "<Confirmation>0", 5000));
    EXPECT_TRUE(heard(*host, "CMsgPARSaveParameterSettings", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));

    // Shown again with the foot lowered: the preparation asks for the
    // start/stop button; a response above 4 reads as a failure, 0 leaves the
    // line empty.
    ASSERT_TRUE(inject(*host, "CMsgPFEChangeItemValue", "<itemId>\"PresserfootSensor\"</itemId><value>1 </value>"));
    ASSERT_EQ(changeMode(*host, "CalibrationButtonhole"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(heard(*host, "Buttonhole calibration: press the start/stop button", 5000));
    // The screens forget the last test's state as they take the mode.
    ASSERT_TRUE(m_screen->waitForLeaving(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
    ASSERT_TRUE(inject(*host, "CMsgSRCTestResponse", "<Response>5 </Response>"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6c_failed.png"));
    ASSERT_TRUE(inject(*host, "CMsgSRCTestResponse", "<Response>0 </Response>"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6c_idle.png"));
}

// "6i Test Threader": the readings the machine has; the presser foot's
// stepper, which this machine lacks, shows its position as missing (no bare
// number in its field).
TEST_F(ServiceTestPagesProgram, threader_showsTheMachinesReadings_andTheMissingFootStepperAsMissing)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "TestThreader"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6i.png"));
}

// "4b Buttons": a mapped key lights its field while it is held; two keys
// held light both.
TEST_F(ServiceTestPagesProgram, buttons_aHeldKeyLightsItsField_andTwoKeysLightBoth)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "SensorKeyboard"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4b_idle.png"));
    // Key 7 serves machine function 47, key 8 function 30.
    ASSERT_TRUE(key(*host, 7, true));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4b_one_key.png"));
    ASSERT_TRUE(key(*host, 8, true));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4b_two_keys.png"));
    ASSERT_TRUE(key(*host, 7, false));
    ASSERT_TRUE(key(*host, 8, false));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4b_idle.png"));
}

// "4a Signals": knob 2 fills the vertical bar; each visit starts empty; the
// menus take the knob back.
TEST_F(ServiceTestPagesProgram, knobs_knob2FillsTheVerticalBar_andEachVisitStartsEmpty)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "SensorKnobs"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4a_empty.png"));
    ASSERT_TRUE(inject(*host, "CMsgMIEEncoderValueChanged",
                       "<EncoderCode>2 </EncoderCode><Delta>1 </Delta><TicksPerRotation>4 </TicksPerRotation>"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4a_knob2.png"));

    ASSERT_EQ(changeMode(*host, "Idle"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
    ASSERT_TRUE(inject(*host, "CMsgMIEEncoderValueChanged",
                       "<EncoderCode>2 </EncoderCode><Delta>1 </Delta><TicksPerRotation>4 </TicksPerRotation>"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
    ASSERT_EQ(changeMode(*host, "SensorKnobs"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4a_empty.png"));
}

// "4d Foot Control": a kick-back (141 negative) shows the travel at 0 and
// the kick-back field cyan.
TEST_F(ServiceTestPagesProgram, footControl_aKickBackShowsNoTravel_andACyanField)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({"CMsgSRCTestCommand"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "SensorFootControl"));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    ASSERT_EQ(broadcastLong(*host, "SRC_FOOT_CONTROL_POSITION", 60, -100, 100), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4d_travel.png"));
    ASSERT_EQ(broadcastLong(*host, "SRC_FOOT_CONTROL_POSITION", -5, -100, 100), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4d_kick_back.png"));
}

// "3c Lower Bobbin" and "4f Upper Thread" start their test on show. The
// machine has no lower thread monitor: 3c fails at once and says so. 4f
// shows the upper thread's detector until it is answered, and passes as it
// was seen with and without thread.
TEST_F(ServiceTestPagesProgram, lowerBobbinAndUpperThread_startTheirTestOnShow)
{
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgSRCTestCommand", "CMsgSRCTestResponse", "CMsgCMDOutput"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "SensorLowerBobbin"));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(heard(*host, "<Response>4", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_3c_failed.png"));
    ASSERT_EQ(changeMode(*host, "SensorUpperThread"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(heard(*host, "<Response>1", 5000));
    EXPECT_TRUE(silent(*host, "<Response>3", 500));
    for (const char* thread : {"0", "1"}) {
        ASSERT_TRUE(inject(*host, "CMsgPFEChangeItemValue",
                           std::string("<itemId>\"UpperThreadSensor\"</itemId><value>") + thread + " </value>"));
        EXPECT_TRUE(heard(*host, std::string("Signal ") + thread, 5000));
    }
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4f.png"));
    ASSERT_TRUE(m_screen->tap(335 + 30, 228 + 20));
    EXPECT_TRUE(heard(*host, "<Response>3", 5000));
}

// "3b Overlift Presser Foot Switch" starts its test on show; the machine has
// no presser foot pressure motor: the test fails at once and the status line
// says why, and the fields show no readings (not a signal another test left).
TEST_F(ServiceTestPagesProgram, overlift_startsOnShow_andSaysOnTheStatusLineWhyItFailed)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({"CMsgSRCTestCommand", "CMsgSRCTestResponse"});
    ASSERT_NE(host, nullptr);
    // A switch test's signal, on.
    ASSERT_EQ(script(*host, testsupport::broadcast("SRC_VALUE", 3, "1.0", "-1.0", "4.0")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(enterPage(*host, "SensorPFPOverlift"));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(heard(*host, "<Response>4", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_3b_failed.png"));
}

// "4g ZRG Sensor" with the stitch regulator's foot attached before the
// service mode (attached later, the foot check's box covers the page): the
// regulator answers the test with "running" only (the page's script
// follows its readings until the page is answered), so the host adds the
// ends it never reports: the key starts, steps while the test runs, and
// starts again after a pass.
TEST_F(ServiceTestPagesProgram, zrgSensor_withTheFootAttached_theKeyStartsStepsAndStartsAgain)
{
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgSRCTestCommand", "CMsgSRCTestResponse", "CMsgMACSystemModeChanged"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(inject(*host, "CMsgPFEChangeItemValue", "<itemId>\"ZrgFootSensor\"</itemId><value>1 </value>"));
    // The foot is known once the machine is in the regulator's run mode.
    ASSERT_TRUE(heard(*host, "<RunMode>6 ", 5000));
    ASSERT_TRUE(enterPage(*host, "SensorZRG"));
    constexpr int kKey[] = {198 + 41, 48 + 29};
    EXPECT_TRUE(silent(*host, "<Command>", 500));
    ASSERT_TRUE(m_screen->tap(kKey[0], kKey[1]));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(heard(*host, "<Response>1", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4g_running.png"));
    // Running or waiting for the next step, the key asks for a step; the
    // regulator answers the step by running on.
    ASSERT_TRUE(inject(*host, "CMsgSRCTestResponse", "<Response>2 </Response>"));
    ASSERT_TRUE(m_screen->tap(kKey[0], kKey[1]));
    EXPECT_TRUE(heard(*host, "<Command>1", 5000));
    EXPECT_TRUE(heard(*host, "<Response>1", 5000));
    EXPECT_TRUE(heard(*host, "<Response>1", 5000));
    ASSERT_TRUE(inject(*host, "CMsgSRCTestResponse", "<Response>3 </Response>"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4g_passed.png"));
    ASSERT_TRUE(m_screen->tap(kKey[0], kKey[1]));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
}

// "4l Optical Foot Sensor": parameter 355 from 0 to 10; outside 1 to 9 the
// grey deck is empty.
TEST_F(ServiceTestPagesProgram, opticalFoot_theDiagramFollowsParameter355)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({});
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(broadcastLong(*host, "VXK_PRESSER_FOOT_OPTIC_RECOGNIZED", 0, 0, 10), "onCmdExecuterSuccessful");
    ASSERT_TRUE(enterPage(*host, "SensorButtonHoleFoot"));
    for (int value = 0; value <= 10; ++value) {
        SCOPED_TRACE(value);
        ASSERT_EQ(broadcastLong(*host, "VXK_PRESSER_FOOT_OPTIC_RECOGNIZED", value, 0, 10), "onCmdExecuterSuccessful");
        const std::string place = value == 10 ? "0" : std::to_string(value);
        EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_4l_" + place + ".png"));
    }
}

// "6e Test Thread Cutter": each showing starts the test, leaving stops it;
// two presses of the reverse key (the thread cutter's answer) cut twice, then "Test done" shows
// with OK and ESC.
TEST_F(ServiceTestPagesProgram, threadCutter_startsOnEachShow_stopsOnLeave_andShowsTestDone)
{
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgSRCTestCommand", "CMsgSRCTestResponse", "CMsgCMDOutput"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "TestThreadCutting"));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(heard(*host, "<Response>0", 5000));
    // The key is held until the test took it, as a finger holds it.
    constexpr int kCutterKey = 1;
    for (const char* after : {"<Response>2", "<Response>3"}) {
        ASSERT_TRUE(key(*host, kCutterKey, true));
        EXPECT_TRUE(heard(*host, "Reverse key pressed for the thread cutter", 5000));
        ASSERT_TRUE(key(*host, kCutterKey, false));
        EXPECT_TRUE(heard(*host, after, 5000));
    }
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6e_done.png"));
    ASSERT_EQ(changeMode(*host, "Idle"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(heard(*host, "<Command>2", 5000));
    ASSERT_EQ(changeMode(*host, "TestThreadCutting"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(silent(*host, "<Command>2", 300));
}

}  // namespace
}  // namespace hostlinkbb
