// The embroidery module, key-light, sewing light and calibration pages of the service window in the running program:
// the axis sensor deck by the module's report a host injects, the belt page's answers while its stub runs, the key
// LEDs a tap switches, and the messages OK and ESC send in their order.
#include "ServicePageProgramTest.h"
#include "SandboxArchive.h"

#include "support/ScriptText.h"

#include <string>

namespace hostlinkbb {
namespace {

// A belt test that drives the belt for two seconds and passes.
const std::string kDrivingTheBelt =
    "<root><CCmdComposite><Commands>" +
    testsupport::element("CCmdTrace", "<Level>3</Level><Text>Belt-X tension (stand-in): driving the X axis</Text>") +
    testsupport::element("CCmdWait", "<TimeoutMs>2000</TimeoutMs>") + "</Commands></CCmdComposite></root>";

class ServiceEmbroideryLightPagesProgram : public ServicePageProgramTest {
protected:
    static constexpr int kTestKey[] = {198 + 41, 48 + 29};
    static constexpr int kOk[] = {335 + 30, 228 + 20};
    static constexpr int kEsc[] = {410 + 30, 228 + 20};

    bool reportSensors(hostlink::CHostLinkClient& host, bool x, bool y)
    {
        return inject(host, "CMsgEBYModuleSensorsState",
                      std::string("<XSensorIsOk>") + (x ? "1" : "0") + " </XSensorIsOk><YSensorIsOk>" +
                          (y ? "1" : "0") + " </YSensorIsOk>");
    }
    static std::vector<std::string> led(int id, bool on)
    {
        return {"<LEDID>" + std::to_string(id) + " </LEDID>", std::string("<Activate>") + (on ? "1" : "0") + " "};
    }
};

// "7c Check Embroidery X-Axis": the module's report of the X sensor turns
// the card green, its loss yellow again; entering starts nothing.
TEST_F(ServiceEmbroideryLightPagesProgram, xAxisSensor_theModulesReportTurnsTheCardGreen_andItsLossYellow)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({"CMsgSRCTestCommand"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "SensorEbyXAxis"));
    EXPECT_TRUE(silent(*host, "<Command>", 500));
    ASSERT_TRUE(reportSensors(*host, true, false));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_7c_detected.png"));
    ASSERT_TRUE(reportSensors(*host, false, true));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_7c_not_detected.png"));
}

// "7o Belt Tension": while a test drives the belt (planted: the simulated
// module has no belt tension to measure) neither OK nor ESC can be tapped;
// afterwards ESC (and OK after the pass) show.
TEST_F(ServiceEmbroideryLightPagesProgram, beltTension_noAnswerWhileTheTestRuns_thenEscAndOk)
{
    ASSERT_TRUE(putIntoArchive(m_link.run().dataDirectory(), "servicescriptsstandard.zip", "EbyAdjustBeltXTension.xml",
                               kDrivingTheBelt));
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgSRCTestCommand", "CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "EbyAdjustBeltXTension"));
    ASSERT_TRUE(m_screen->tap(kTestKey[0], kTestKey[1]));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(heard(*host, "<Response>1", 5000));
    ASSERT_TRUE(m_screen->tap(kEsc[0], kEsc[1]));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_7o_running.png"));
    EXPECT_TRUE(silent(*host, "<Confirmation>", 100));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_7o_passed.png"));
    ASSERT_TRUE(m_screen->tap(kEsc[0], kEsc[1]));
    EXPECT_TRUE(heard(*host, "<Confirmation>1", 5000));
}

// "2f Keyboard Lights": showing puts LED 4, then LED 3 out, not LED 2; a tap
// on the green start/stop key lights LED 4 on the press and puts it out on
// the release, and the key and LED control keeps it out.
TEST_F(ServiceEmbroideryLightPagesProgram, keyboardLights_showPutsLeds4Then3Out_andATapSwitchesLed4OnThenOff)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({"CMsgKICActivateLED"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "TestKeyboardLights"));
    EXPECT_TRUE(heardAll(*host, led(4, false), 5000));
    EXPECT_TRUE(heardAll(*host, led(3, false), 5000));
    EXPECT_TRUE(silent(*host, "<LEDID>2 ", 500));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_2f.png"));
    ASSERT_TRUE(m_screen->tap(269 + 37, 45 + 83 + 29));
    EXPECT_TRUE(heardAll(*host, led(4, true), 5000));
    EXPECT_TRUE(heardAll(*host, led(4, false), 5000));
    EXPECT_EQ(script(*host, element("CCmdKICCheckLEDState",
                                    "<TimeoutMs>2000</TimeoutMs><LEDID>4</LEDID><Activated>0</Activated>")),
              "onCmdExecuterSuccessful");
    // The pattern-end key: LED 2 on and off.
    ASSERT_TRUE(m_screen->tap(126 + 37, 45 + 83 + 29));
    EXPECT_TRUE(heardAll(*host, led(2, true), 5000));
    EXPECT_TRUE(heardAll(*host, led(2, false), 5000));
}

// "2h Light": OK sends the answer and one save request, ESC the answer only.
TEST_F(ServiceEmbroideryLightPagesProgram, sewingLight_okSavesOnce_escDoesNotSave)
{
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgSRCTestUserConfirmed", "CMsgPARSaveParameterSettings"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "AVSewingLight"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_2h.png"));
    ASSERT_TRUE(m_screen->tap(kOk[0], kOk[1]));
    EXPECT_TRUE(heard(*host, "<Confirmation>0", 5000));
    EXPECT_TRUE(heard(*host, "CMsgPARSaveParameterSettings", 5000));
    EXPECT_TRUE(silent(*host, "CMsgPARSaveParameterSettings", 500));
    ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
    ASSERT_EQ(changeMode(*host, "AVSewingLight"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_2h.png"));
    ASSERT_TRUE(m_screen->tap(kEsc[0], kEsc[1]));
    EXPECT_TRUE(heard(*host, "<Confirmation>1", 5000));
    EXPECT_TRUE(silent(*host, "CMsgPARSaveParameterSettings", 500));
}

// "6h Calibrate TTA": the calibration finds the light barrier's edge at
// step 10 and the disc's end at step 800, shows them and passes; ESC after the pass
// answers and clears the TEMP layer instead of saving; "6h Calibrate Presser Foot
// Height": OK after a pass answers, then saves.
TEST_F(ServiceEmbroideryLightPagesProgram, calibrations_escOfTheTensionActuatorClearsTemp_okOfTheFootHeightSaves)
{
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgSRCTestCommand", "CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed", "CMsgPARSaveParameterSettings",
               "CMsgPARClearParameterLayer"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "CalibrateTTA"));
    ASSERT_TRUE(m_screen->tap(kTestKey[0], kTestKey[1]));
    EXPECT_TRUE(heard(*host, "<Command>0", 5000));
    EXPECT_TRUE(heard(*host, "<Response>3", 15000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6h_tta_passed.png"));
    ASSERT_TRUE(m_screen->tap(kEsc[0], kEsc[1]));
    EXPECT_TRUE(heard(*host, "<Confirmation>1", 5000));
    EXPECT_TRUE(heardAll(*host, {"CMsgPARClearParameterLayer", "<Layer>2 "}, 5000));
    EXPECT_TRUE(silent(*host, "CMsgPARSaveParameterSettings", 500));

    ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
    // The page shows once the window took the mode, which resets the test
    // state: a response before it would be reset.
    ASSERT_TRUE(enterPage(*host, "CalibrationPresserFootHeight"));
    ASSERT_TRUE(inject(*host, "CMsgSRCTestResponse", "<Response>3 </Response>"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6h_height_passed.png"));
    ASSERT_TRUE(m_screen->tap(kOk[0], kOk[1]));
    EXPECT_TRUE(heard(*host, "<Confirmation>0", 5000));
    EXPECT_TRUE(heard(*host, "CMsgPARSaveParameterSettings", 5000));
}

}  // namespace
}  // namespace hostlinkbb
