// The calibration, stepping-motor, firmware update and sensor pages of the service window in the running program:
// the shipped scripts they run, the test commands and answers they send in order, and their screens as the scripts,
// the simulated machine and the host change their parameters.
#include "ServicePageProgramTest.h"
#include "SandboxArchive.h"

#include "support/ScriptText.h"

#include <csignal>
#include <cstdint>
#include <optional>
#include <string>

namespace hostlinkbb {
namespace {

// A calibration that passes at once, for a part this machine lacks.
const std::string kPassing = "<root><CCmdComposite><Commands>" +
                             testsupport::element("CCmdTrace", "<Level>Info</Level><Text>Calibrated</Text>") +
                             "</Commands></CCmdComposite></root>";

class ServiceMotorSensorPagesProgram : public ServicePageProgramTest {
protected:
    static constexpr int kTestKey[] = {198 + 41, 48 + 29};
    static constexpr int kOk[] = {335 + 30, 228 + 20};
};

// "6h Calibrate Presser Foot Pressure" (this machine has no presser foot
// pressure motor, so a passing calibration is planted): OK answers, then
// marks the calibration done, then saves; "6l Calibrate Start-Stop
// Unit", confirmed twice with the foot control while the speed slider
// stayed where it was, fails: its ends are not apart. OK stays hidden and
// nothing is marked.
TEST_F(ServiceMotorSensorPagesProgram, pressureCalibration_okAnswersMarksDoneAndSaves_aFailedOneOffersNoOk)
{
    ASSERT_TRUE(putIntoArchive(m_link.run().dataDirectory(), "servicescriptsstandard.zip",
                               "CalibrationPresserFootPressure.xml", kPassing));
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgSRCTestCommand", "CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed", "CMsgPARSaveParameterSettings",
               "CMsgCMDOutput"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "CalibrationPresserFootPressure"));
    EXPECT_TRUE(silent(*host, "<Command>", 500));
    ASSERT_TRUE(m_screen->tap(kTestKey[0], kTestKey[1]));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(heard(*host, "<Response>3", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6h_pressure_passed.png"));
    ASSERT_TRUE(m_screen->tap(kOk[0], kOk[1]));
    // No component of the program keeps parameter 281, so its change request
    // reaches no one here: the answer, then the save.
    EXPECT_TRUE(heard(*host, "<Confirmation>0", 5000));
    EXPECT_TRUE(heard(*host, "CMsgPARSaveParameterSettings", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));

    // The start-stop unit's calibration starts as the page shows.
    ASSERT_EQ(changeMode(*host, "CalibrateStartStopUnit"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    for (const char* step : {"Lower end at", "The slider's ends are not apart"}) {
        ASSERT_TRUE(
            inject(*host, "CMsgPFEChangeItemValue", "<itemId>\"FootControlSensor\"</itemId><value>0.4 </value>"));
        EXPECT_TRUE(heard(*host, "Foot control pressed", 5000));
        ASSERT_TRUE(inject(*host, "CMsgPFEChangeItemValue", "<itemId>\"FootControlSensor\"</itemId><value>0 </value>"));
        EXPECT_TRUE(heard(*host, step, 5000));
    }
    EXPECT_TRUE(heard(*host, "<Response>4", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6l_failed.png"));
    ASSERT_TRUE(m_screen->tap(kOk[0], kOk[1]));
    EXPECT_TRUE(silent(*host, "<Confirmation>", 500));
    EXPECT_TRUE(silent(*host, "CMsgPARSaveParameterSettings", 100));
    // Shown again, it starts again.
    ASSERT_EQ(changeMode(*host, "Idle"), "onCmdExecuterSuccessful");
    ASSERT_EQ(changeMode(*host, "CalibrateStartStopUnit"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
}

// Switched off while "6l Calibrate Start-Stop Unit" reads the foot control
// every 50 ms: the program ends cleanly, every time, the page's reading
// stopped before the machine's points are gone.
TEST_F(ServiceMotorSensorPagesProgram, switchedOffWhileAPageReadsThePedalPermanently_endsCleanlyEveryTime)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({"CMsgSRCTestCommand", "CMsgCMDOutput"});
    ASSERT_NE(host, nullptr);
    for (int run = 0; run < 3; ++run) {
        if (run > 0) {
            host.reset();
            ASSERT_TRUE(m_link.restart());
            host = m_link.connectHost();
            ASSERT_NE(host, nullptr);
            for (const std::uint8_t channel : {1, 2, 5, 6, 85}) {
                ASSERT_TRUE(CHostLinkRun::waitForChannel(*host, channel));
            }
            m_screen = std::make_unique<CMachineScreen>(*host);
            ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
            ASSERT_TRUE(subscribe(*host, "CMsgSRCTestCommand") && subscribe(*host, "CMsgCMDOutput"));
        }
        ASSERT_TRUE(enterPage(*host, "CalibrateStartStopUnit")) << "run " << run;
        ASSERT_TRUE(heard(*host, "<Command>0", 5000)) << "run " << run;
        // The reading runs: a pressed pedal reaches the page's script.
        ASSERT_TRUE(
            inject(*host, "CMsgPFEChangeItemValue", "<itemId>\"FootControlSensor\"</itemId><value>0.4 </value>"));
        ASSERT_TRUE(heard(*host, "Foot control pressed", 5000)) << "run " << run;
        ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
        const std::optional<blackbox::CExitStatus> status = m_link.run().waitForExit();
        ASSERT_TRUE(status.has_value()) << "run " << run << " still running after SIGTERM";
        EXPECT_TRUE(status->exited) << "run " << run << " ended by signal " << status->signal;
        EXPECT_EQ(status->exitCode, 0) << "run " << run;
    }
}

// "6o Calibrate CNS": OK only answers; "5i Sideways Motion Motor": entering
// sends nothing, the first tap on its key sends command 0.
TEST_F(ServiceMotorSensorPagesProgram, cnsCalibrationOkOnlyAnswers_andAMotorPageWaitsForItsKey)
{
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgSRCTestCommand", "CMsgSRCTestUserConfirmed", "CMsgPARSaveParameterSettings"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "CalibrateHookUnlockPosition"));
    // The page listens for the module's answer once it is shown.
    ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6o_cns_waiting.png"));
    ASSERT_TRUE(inject(*host, "CMsgSRCTestResponse", "<Response>3 </Response>"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6o_cns_passed.png"));
    ASSERT_TRUE(m_screen->tap(kOk[0], kOk[1]));
    EXPECT_TRUE(heard(*host, "<Confirmation>0", 5000));
    EXPECT_TRUE(silent(*host, "CMsgPARSaveParameterSettings", 500));

    ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
    ASSERT_EQ(changeMode(*host, "TestSteppingMotorFFX"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_5i.png"));
    EXPECT_TRUE(silent(*host, "<Command>", 500));
    ASSERT_TRUE(m_screen->tap(kTestKey[0], kTestKey[1]));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
}

// "6o ZRG Firmware Update": entering starts nothing; a tap starts the
// update, which the page cannot make (the stitch regulator loads the foot's
// firmware itself): it ends failed, with ESC, and writes no firmware.
TEST_F(ServiceMotorSensorPagesProgram, firmwareUpdate_startsOnItsKey_andSaysItFailedWithoutWritingFirmware)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({"CMsgSRCTestCommand", "CMsgSRCTestResponse"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "ZRGFirmwareUpdate"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6o_update_idle.png"));
    EXPECT_TRUE(silent(*host, "<Command>", 500));
    ASSERT_TRUE(m_screen->tap(198 + 41, 69 + 29));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(heard(*host, "<Response>1", 5000));
    EXPECT_TRUE(heard(*host, "<Response>4", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6o_update_failed.png"));
    bool said = false;
    for (const std::string& line : m_link.run().lines()) {
        said = said || line.find("No firmware written: the ZRG presser foot is not attached") != std::string::npos;
    }
    EXPECT_TRUE(said);
}

// "3c Light Barrier Thread Tension": each showing starts the test; the
// signal panel follows the light barrier at the tension disc's open end as
// the disc moves: lit at step 0, dark at step 100.
TEST_F(ServiceMotorSensorPagesProgram, lightBarrier_startsOnEachShow_andTheSignalPanelFollowsTheDisc)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({"CMsgSRCTestCommand", "CMsgSRCTestResponse"});
    ASSERT_NE(host, nullptr);
    const auto moveDisc = [&](int step) {
        return script(
            *host,
            testsupport::element("CCmdSetVariable", "<Name>Step</Name><Value>" + std::to_string(step) + "</Value>") +
                testsupport::element("CCmdTTAStepperMoveToVariable", "<PositionSteps>Step</PositionSteps>"));
    };
    ASSERT_EQ(moveDisc(0), "onCmdExecuterSuccessful");
    ASSERT_TRUE(enterPage(*host, "SensorTTAPosition"));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_3c_barrier_one.png"));
    ASSERT_EQ(moveDisc(100), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_3c_barrier_zero.png"));
    ASSERT_EQ(moveDisc(0), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_3c_barrier_one.png"));
    ASSERT_EQ(changeMode(*host, "Idle"), "onCmdExecuterSuccessful");
    ASSERT_EQ(changeMode(*host, "SensorTTAPosition"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
}

// "Presser Foot Position": the foot up turns the panel green, down yellow;
// "3h Light Barrier Console Motor": the key starts the test, which fails at
// once, for the machine has no console motor; the signal field shows no
// reading, not what another test left in the value it would show.
TEST_F(ServiceMotorSensorPagesProgram, presserFootPositionFollowsTheFoot_andTheConsoleBarrierTestSaysThereIsNoMotor)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({"CMsgSRCTestCommand", "CMsgSRCTestResponse"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "SensorPFPPosition"));
    ASSERT_EQ(script(*host, testsupport::broadcast("VXK_PRESSER_FOOT_IS_UP", 1, "1", "0", "1")),
              "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_pfp_up.png"));
    ASSERT_EQ(script(*host, testsupport::broadcast("VXK_PRESSER_FOOT_IS_UP", 1, "0", "0", "1")),
              "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_pfp_down.png"));
    EXPECT_TRUE(silent(*host, "<Command>", 300));

    // A switch test's signal, on.
    ASSERT_EQ(script(*host, testsupport::broadcast("SRC_VALUE", 3, "1.0", "-1.0", "4.0")), "onCmdExecuterSuccessful");
    ASSERT_EQ(changeMode(*host, "SensorCNSPosition"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(silent(*host, "<Command>", 500));
    ASSERT_TRUE(m_screen->tap(kTestKey[0], kTestKey[1]));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(heard(*host, "<Response>4", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_3h_failed.png"));
}

}  // namespace
}  // namespace hostlinkbb
