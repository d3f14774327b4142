// The last service pages in the running program: the thread tension measurements whose shipped stubs run on every
// showing, the tie-on test's steps, the feed dog indicator, the duration run's ESC while it runs and the reference
// point's hourglass, as a host sees the messages and the screen.
#include "SandboxArchive.h"
#include "ServicePageProgramTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

// A stub's step: the test response with `code`.
std::string response(int code)
{
    return testsupport::element(
        "CCmdMsg", "<Message TYPE=\"CMsgSRCTestResponse\"><Response>" + std::to_string(code) + "</Response></Message>");
}

// A measurement of "6r" that finds the difference OK: 12.5 g, result 1.
const char* const kWeightMeasured =
    "<root><CCmdComposite><Commands><Element v=\"CCmdTrace\"><Level>3</Level><Text>Difference weight measured</Text>"
    "</Element><Element v=\"CCmdMsg\"><Message TYPE=\"CMsgSRCTestResponse\"><Response>1</Response></Message></Element>"
    "<Element v=\"CCmdPARParameterChanged\"><ParamName>SRC_DIFFERENCE_IN_WEIGHT</ParamName><ParamValue v=\"VARIANT\">"
    "<VARIANT_TYPE>3</VARIANT_TYPE><VARIANT_VALUE>12.5</VARIANT_VALUE></ParamValue><ParamMinValue v=\"VARIANT\">"
    "<VARIANT_TYPE>3</VARIANT_TYPE><VARIANT_VALUE>0.0</VARIANT_VALUE></ParamMinValue><ParamMaxValue v=\"VARIANT\">"
    "<VARIANT_TYPE>3</VARIANT_TYPE><VARIANT_VALUE>100.0</VARIANT_VALUE></ParamMaxValue></Element>"
    "<Element v=\"CCmdWait\"><TimeoutMs>2000</TimeoutMs></Element><Element v=\"CCmdPARParameterChanged\">"
    "<ParamName>SRC_VALUE</ParamName><ParamValue v=\"VARIANT\"><VARIANT_TYPE>3</VARIANT_TYPE><VARIANT_VALUE>1.0"
    "</VARIANT_VALUE></ParamValue><ParamMinValue v=\"VARIANT\"><VARIANT_TYPE>3</VARIANT_TYPE><VARIANT_VALUE>0.0"
    "</VARIANT_VALUE></ParamMinValue><ParamMaxValue v=\"VARIANT\"><VARIANT_TYPE>3</VARIANT_TYPE><VARIANT_VALUE>4.0"
    "</VARIANT_VALUE></ParamMaxValue></Element><Element v=\"CCmdMsg\"><Message TYPE=\"CMsgSRCTestResponse\">"
    "<Response>3</Response></Message></Element></Commands></CCmdComposite></root>";
// A calibration of "6s" that ends with result code 1 ("Successful!") and 42 g.
const char* const kTensionCalibrated =
    "<root><CCmdComposite><Commands><Element v=\"CCmdMsg\"><Message TYPE=\"CMsgSRCTestResponse\"><Response>1"
    "</Response></Message></Element><Element v=\"CCmdPARParameterChanged\"><ParamName>"
    "VXK_THREAD_TENSION_AVERAGE_MEASURED</ParamName><ParamValue v=\"VARIANT\"><VARIANT_TYPE>3</VARIANT_TYPE>"
    "<VARIANT_VALUE>42.0</VARIANT_VALUE></ParamValue><ParamMinValue v=\"VARIANT\"><VARIANT_TYPE>3</VARIANT_TYPE>"
    "<VARIANT_VALUE>0.0</VARIANT_VALUE></ParamMinValue><ParamMaxValue v=\"VARIANT\"><VARIANT_TYPE>3</VARIANT_TYPE>"
    "<VARIANT_VALUE>200.0</VARIANT_VALUE></ParamMaxValue></Element><Element v=\"CCmdPARParameterChanged\"><ParamName>"
    "SRC_VALUE_LONG</ParamName><ParamValue v=\"VARIANT\"><VARIANT_TYPE>2</VARIANT_TYPE><VARIANT_VALUE>0"
    "</VARIANT_VALUE></ParamValue><ParamMinValue v=\"VARIANT\"><VARIANT_TYPE>2</VARIANT_TYPE><VARIANT_VALUE>0"
    "</VARIANT_VALUE></ParamMinValue><ParamMaxValue v=\"VARIANT\"><VARIANT_TYPE>2</VARIANT_TYPE><VARIANT_VALUE>4"
    "</VARIANT_VALUE></ParamMaxValue></Element><Element v=\"CCmdWait\"><TimeoutMs>2000</TimeoutMs></Element>"
    "<Element v=\"CCmdPARParameterChanged\"><ParamName>SRC_VALUE_LONG</ParamName><ParamValue v=\"VARIANT\">"
    "<VARIANT_TYPE>2</VARIANT_TYPE><VARIANT_VALUE>1</VARIANT_VALUE></ParamValue><ParamMinValue v=\"VARIANT\">"
    "<VARIANT_TYPE>2</VARIANT_TYPE><VARIANT_VALUE>0</VARIANT_VALUE></ParamMinValue><ParamMaxValue v=\"VARIANT\">"
    "<VARIANT_TYPE>2</VARIANT_TYPE><VARIANT_VALUE>4</VARIANT_VALUE></ParamMaxValue></Element><Element v=\"CCmdMsg\">"
    "<Message TYPE=\"CMsgSRCTestResponse\"><Response>3</Response></Message></Element></Commands></CCmdComposite>"
    "</root>";

class ServiceLastPagesProgram : public ServicePageProgramTest {
protected:
    static constexpr int kOk[] = {335 + 30, 228 + 20};
    static constexpr int kEsc[] = {410 + 30, 228 + 20};
};

// "6r Difference Weight Measurement": its script runs at every showing; a
// measurement that finds the difference OK shows "Difference is OK", and OK
// answers, then saves.
TEST_F(ServiceLastPagesProgram, weightMeasurement_runsItsScriptOnEachShow_andOkAnswersThenSaves)
{
    ASSERT_TRUE(putIntoArchive(m_link.run().dataDirectory(), "servicescriptsstandard.zip",
                               "DifferenceWeightMeasurementTest.xml", kWeightMeasured));
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgCMDOutput", "CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed", "CMsgPARSaveParameterSettings"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "DifferenceWeightMeasurement"));
    EXPECT_TRUE(heard(*host, "Difference weight measured", 5000));
    EXPECT_TRUE(heard(*host, "<Response>3", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6r_passed.png"));
    ASSERT_TRUE(m_screen->tap(kOk[0], kOk[1]));
    EXPECT_TRUE(heard(*host, "<Confirmation>0", 5000));
    EXPECT_TRUE(heard(*host, "CMsgPARSaveParameterSettings", 5000));
    ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
    ASSERT_EQ(changeMode(*host, "DifferenceWeightMeasurement"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(heard(*host, "Difference weight measured", 5000));
}

// "6s CalibrateThread Tension": a calibration's code 1 shows "Successful!";
// ESC answers and clears the TEMP layer instead of saving.
TEST_F(ServiceLastPagesProgram, tensionCalibration_showsTheCalibrationsResult_andEscClearsTemp)
{
    ASSERT_TRUE(putIntoArchive(m_link.run().dataDirectory(), "servicescriptsstandard.zip",
                               "CalibrateThreadTensionTest.xml", kTensionCalibrated));
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed", "CMsgPARSaveParameterSettings",
               "CMsgPARClearParameterLayer"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "CalibrateThreadTension"));
    EXPECT_TRUE(heard(*host, "<Response>3", 5000));
    // The result line shows the code's card alone, no number of the code
    // behind its text.
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6s_passed.png"));
    ASSERT_TRUE(m_screen->tap(kEsc[0], kEsc[1]));
    EXPECT_TRUE(heard(*host, "<Confirmation>1", 5000));
    EXPECT_TRUE(heardAll(*host, {"CMsgPARClearParameterLayer", "<Layer>2 "}, 5000));
    EXPECT_TRUE(silent(*host, "CMsgPARSaveParameterSettings", 500));
}

// As shipped, "6r" has no thread tension gauge to read: it says so and fails
// at every showing, and ESC answers.
TEST_F(ServiceLastPagesProgram, weightMeasurement_asShipped_failsForWantOfAGauge_andEscAnswers)
{
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgCMDOutput", "CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed"});
    ASSERT_NE(host, nullptr);
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        ASSERT_TRUE(enterPage(*host, "DifferenceWeightMeasurement"));
        EXPECT_TRUE(heard(*host, "<Response>1", 5000));
        EXPECT_TRUE(heard(*host, "No thread tension gauge", 5000));
        EXPECT_TRUE(heard(*host, "<Response>4", 5000));
        ASSERT_TRUE(m_screen->tap(kEsc[0], kEsc[1]));
        EXPECT_TRUE(heard(*host, "<Confirmation>1", 5000));
        ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
    }
}

// As shipped, "6s" starts the tension actuator's calibration at every
// showing: with no gauge answering for five seconds the calibration fails
// with its communication timeout, which the page's result line shows, and
// ESC answers.
TEST_F(ServiceLastPagesProgram, tensionCalibration_asShipped_runsTheCalibration_andShowsTheGaugesTimeout)
{
    std::unique_ptr<hostlink::CHostLinkClient> host =
        start({"CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed", "CMsgTTASetApparatusMode"});
    ASSERT_NE(host, nullptr);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        ASSERT_TRUE(enterPage(*host, "CalibrateThreadTension"));
        EXPECT_TRUE(heard(*host, "<Response>1", 5000));
        EXPECT_TRUE(heard(*host, "<Response>4", 15000));
        EXPECT_EQ(m_link.run().waitForLines("FAILED! Communication timeout to sensor!",
                                            static_cast<std::size_t>(showing), std::chrono::milliseconds(5000)),
                  static_cast<std::size_t>(showing));
        EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6s_gauge_timeout.png"));
        ASSERT_TRUE(m_screen->tap(kEsc[0], kEsc[1]));
        EXPECT_TRUE(heard(*host, "<Confirmation>1", 5000));
        ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
    }
}

// "6k Test Tie On": "Press Thread Cutter" with ESC before any response, then
// the stub's steps, and OK on "Test done".
TEST_F(ServiceLastPagesProgram, tieOn_theStubStepsTheLines_andOkAnswersOnTestDone)
{
    // The shipped stub's steps, the first after the time scale's seconds: the
    // picture before any response must come before it (a capture under a
    // sanitizer on a loaded machine can take longer than the stub's 1 s).
    const int firstStepMs = 1000 * blackbox::timeScale();
    const std::string stub =
        "<root><CCmdComposite><Commands>" +
        testsupport::element("CCmdWait", "<TimeoutMs>" + std::to_string(firstStepMs) + "</TimeoutMs>") + response(1) +
        testsupport::element("CCmdWait", "<TimeoutMs>2000</TimeoutMs>") + response(2) +
        testsupport::element("CCmdWait", "<TimeoutMs>2000</TimeoutMs>") + response(3) +
        "</Commands></CCmdComposite></root>";
    ASSERT_TRUE(putIntoArchive(m_link.run().dataDirectory(), "servicescriptsstandard.zip", "TestTieOn.xml", stub));
    std::unique_ptr<hostlink::CHostLinkClient> host = start({"CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "TestTieOn"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6k_press_cutter.png"));
    EXPECT_TRUE(heard(*host, "<Response>1", 5000 + firstStepMs));
    EXPECT_TRUE(heard(*host, "<Response>2", 5000));
    EXPECT_TRUE(heard(*host, "<Response>3", 5000));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_6k_done.png"));
    ASSERT_TRUE(m_screen->tap(335 + 30, 226 + 2 + 20));
    EXPECT_TRUE(heard(*host, "<Confirmation>0", 5000));
}

// "3d Feed Dog Drop": "ON" on green while the feed dog is down, "OFF" on
// pale yellow while it is up; "7n Duration Run": ESC answers while the run
// reports running; the reference point shows its hourglass until the hoop
// is centred.
TEST_F(ServiceLastPagesProgram, feedDogDurationRunAndReferencePoint_asTheHostDrivesThem)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = start({"CMsgSRCTestUserConfirmed"});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(enterPage(*host, "SensorFeedDogPosition"));
    ASSERT_EQ(script(*host, testsupport::broadcast("VXK_FEED_DOG_IS_UP", 1, "0", "0", "1")), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_3d_down.png"));
    ASSERT_EQ(script(*host, testsupport::broadcast("VXK_FEED_DOG_IS_UP", 1, "1", "0", "1")), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_3d_up.png"));

    ASSERT_EQ(changeMode(*host, "TestEbyStepperMotorsDurationRun"), "onCmdExecuterSuccessful");
    // The service screen takes the new mode a moment after the machine did,
    // and starts the page's test state afresh as it does: the run's answer
    // belongs to the page shown, so it comes once the page is.
    ASSERT_TRUE(m_screen->waitForLeaving(VXK_PROGRAM_REF_DIR, "service_page_3d_up.png"));
    ASSERT_TRUE(inject(*host, "CMsgSRCTestResponse", "<Response>1 </Response>"));
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_7n_running.png"));
    ASSERT_TRUE(m_screen->tap(kEsc[0], kEsc[1]));
    EXPECT_TRUE(heard(*host, "<Confirmation>1", 5000));

    ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png"));
    ASSERT_EQ(changeMode(*host, "CalibrateEbyReferencePoint"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_page_reference_point_waiting.png"));
}

}  // namespace
}  // namespace hostlinkbb
