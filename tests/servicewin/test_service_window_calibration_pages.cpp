// The calibration, stepping-motor, firmware update and sensor pages of the service page deck: their transcribed
// rows, the messages OK and ESC send in their order, the test commands that entering and the test keys send, the
// firmware update's progress line, and the readings that follow their parameters.
#include "ServiceWinFixture.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFWidget.h"

namespace servicewintest {
namespace {

constexpr std::int32_t kPressureCalibrationDoneId = 281;
constexpr std::int32_t kStartStopCalibrationDoneId = 270;
constexpr std::int32_t kSpringRateId = 331;
constexpr std::int32_t kSignalValueId = 175;
constexpr std::int32_t kFootUpId = 54;
constexpr std::int32_t kFootPositionId = 313;
constexpr std::int32_t kFootResolutionId = 500;
constexpr int kOkTap[] = {335 + 30, 228 + 20};
constexpr int kEscTap[] = {410 + 30, 228 + 20};
constexpr int kTestKeyTap[] = {198 + 41, 48 + 29};

class ServiceCalibrationPages : public ServicePageFixture {
protected:
    std::vector<std::int32_t> servedParameters() const override
    {
        return {kPressureCalibrationDoneId, kStartStopCalibrationDoneId};
    }
    // The owner's broadcast of a float parameter (default `fallback`), or of
    // one without any value.
    void publishFloat(std::int32_t id, std::optional<float> value, float fallback = 0.0f)
    {
        auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(id));
        if (value.has_value()) {
            parameter = new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(fallback),
                                             new PARI::CVariant(-100.0f), new PARI::CVariant(100.0f));
            parameter->setUserValue(new PARI::CVariant(*value));
        }
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
        pump();
    }
};

TEST_F(ServiceCalibrationPages, thePages_areTheirTablesRows_withTheirPicturesAndParameters)
{
    expectPagesAsTranscribed(VXK_SERVICEWIN_CALIBRATION_PAGES_FILE,
                             {104, 112, 95, 78, 79, 81, 82, 119, 60, 61, 62, 63, 64, 45, 66, 42, 68, 69, 70});
}

// The answer goes first, then the calibration-done mark and the save; a
// hidden OK sends nothing.
TEST_F(ServiceCalibrationPages, okAndEsc_answerFirst_thenMarkTheCalibrationDoneAndSave)
{
    const struct {
        std::int32_t subMode;
        std::int64_t response;
        const int* tap;
        Lines sent;
    } kRows[] = {
        {112, 3, kOkTap, {"Confirmed 0", "281=1", "Save"}},
        {112, 4, kOkTap, {}},
        {112, 4, kEscTap, {"Confirmed 1"}},
        {112, 1, kEscTap, {}},
        {104, 3, kOkTap, {"Confirmed 0"}},
        {104, 3, kEscTap, {"Confirmed 1"}},
        {95, 3, kOkTap, {"Confirmed 0", "270=1", "Save"}},
        {95, 0, kOkTap, {}},
        {95, 3, kEscTap, {"Confirmed 1"}},
        {78, 3, kOkTap, {"Confirmed 0"}},
        {79, 0, kEscTap, {"Confirmed 1"}},
        {81, 3, kOkTap, {"Confirmed 0"}},
        {82, 4, kEscTap, {"Confirmed 1"}},
        // The firmware update offers no OK: only ESC leaves it.
        {119, 3, kOkTap, {}},
        {119, 3, kEscTap, {"Confirmed 1"}},
        // The sensor pages' OK and ESC are always shown.
        {60, 1, kOkTap, {"Confirmed 0"}},
        {66, -1, kEscTap, {"Confirmed 1"}},
        {70, 2, kEscTap, {"Confirmed 1"}},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::to_string(row.subMode) + " " + std::to_string(row.response));
        EXPECT_EQ(sentByTap(row.subMode, row.response, row.tap[0], row.tap[1]), row.sent);
    }
}

// The pages started on show send command 0 at every showing; the others
// send nothing until their key is pressed.
TEST_F(ServiceCalibrationPages, entering_startsOnlyThePagesStartedOnShow_atEveryShowing)
{
    const struct {
        std::int32_t subMode;
        bool starts;
    } kRows[] = {
        {104, false}, {112, false}, {95, true},  {95, true}, {78, false}, {79, false}, {81, false},
        {82, false},  {119, false}, {60, true},  {60, true}, {61, false}, {62, true},  {63, true},
        {64, true},   {45, true},   {66, false}, {42, true}, {68, true},  {69, true},  {70, false},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.subMode);
        EXPECT_EQ(commandsOnEntry(row.subMode), row.starts ? Lines{"Command 0"} : Lines{});
    }
}

// An idle key starts the test, a running one stops it; a machine that never
// answers leaves the key idle.
TEST_F(ServiceCalibrationPages, testKeys_startWhileIdle_andStopWhileTheTestRuns)
{
    const struct {
        std::int32_t subMode;
        int y;
    } kPages[] = {{104, 48}, {112, 48}, {78, 48}, {79, 48}, {81, 48}, {82, 48}, {61, 48}, {119, 69}};
    for (const auto& one : kPages) {
        SCOPED_TRACE(one.subMode);
        enter(2, 1);
        open(one.subMode);
        requests();
        tap(kTestKeyTap[0], one.y + 29);
        EXPECT_EQ(commands(), Lines{"Command 0"});
        tap(kTestKeyTap[0], one.y + 29);
        EXPECT_EQ(commands(), Lines{"Command 0"});
        respond(1);
        tap(kTestKeyTap[0], one.y + 29);
        EXPECT_EQ(commands(), Lines{"Command 2"});
        respond(2);
        tap(kTestKeyTap[0], one.y + 29);
        EXPECT_EQ(commands(), Lines{"Command 2"});
        respond(0);
    }
}

// "6o ZRG Firmware Update": the line by the response, the key selected and
// ESC hidden while it runs; no OK at any time.
TEST_F(ServiceCalibrationPages, firmwareUpdate_progressLineByResponse_escOnlyOnceItEnded)
{
    open(119);
    UIF::CUIFWidget* const progress = at(page(119), "0,226,398,46");
    UIF::CUIFWidget* const esc = at(page(119), "410,228,60,41");
    UIF::CUIFWidget* const key = at(page(119), "198,69,83,58");
    ASSERT_TRUE(progress != nullptr && esc != nullptr && key != nullptr);
    EXPECT_EQ(at(page(119), "335,228,60,41"), nullptr);
    const struct {
        std::uint32_t response;
        const char* line;
        bool esc;
        bool running;
    } kResponses[] = {
        {1, "\"Updating...\"", false, true},          {2, "\"Stepping...\"", false, true},
        {3, "\"Updated successfully\"", true, false}, {4, "\"Update failed!\"", true, false},
        {7, "\"Update failed!\"", true, false},       {0, nullptr, true, false},
    };
    for (const auto& one : kResponses) {
        SCOPED_TRACE(one.response);
        respond(one.response);
        if (one.line != nullptr) {
            ASSERT_NE(shownCard(progress), nullptr);
            EXPECT_NE(text(shownCard(progress)).find(one.line), std::string::npos);
        } else {
            // No line: none shown yet, or the empty card.
            const std::string look = lineLook(progress);
            EXPECT_TRUE(look == "-" || look == "styleNormalFrameFlat") << look;
        }
        EXPECT_EQ(visible(esc), one.esc);
        EXPECT_EQ(selected(key), one.running);
    }
    respond(3);
    EXPECT_NE(text(shownCard(progress)).find("ink 0,128,0"), std::string::npos) << text(shownCard(progress));
    EXPECT_TRUE(expectScreen("firmware_update_done.png"));
}

// The signal panel shows while 175 has a value and lights while it differs
// from its default; the overlift page's position and resolution never light.
TEST_F(ServiceCalibrationPages, signalPanels_showWhileTheirParameterHasAValue_andLightWhileItDiffersFromItsDefault)
{
    open(60);
    UIF::CUIFWidget* const signal = at(page(60), "18,128,441,58");
    ASSERT_NE(signal, nullptr);
    publishFloat(kSignalValueId, std::nullopt);
    EXPECT_FALSE(visible(signal));
    publishFloat(kSignalValueId, 1.0f);
    EXPECT_TRUE(visible(signal));
    EXPECT_TRUE(selected(signal));
    publishFloat(kSignalValueId, 0.0f);
    EXPECT_TRUE(visible(signal));
    EXPECT_FALSE(selected(signal));
    publishFloat(kSignalValueId, std::nullopt);
    EXPECT_FALSE(visible(signal));

    open(63);
    UIF::CUIFWidget* const position = at(page(63), "18,164,210,46");
    UIF::CUIFWidget* const resolution = at(page(63), "249,164,210,46");
    ASSERT_TRUE(position != nullptr && resolution != nullptr);
    publishFloat(kFootPositionId, 7.5f);
    publishFloat(kFootResolutionId, 3.0f);
    for (UIF::CUIFWidget* const reading : {position, resolution}) {
        EXPECT_TRUE(visible(reading));
        // Selected or not, the look has one face only.
        EXPECT_EQ(text(reading).find("aspect 2"), std::string::npos) << text(reading);
    }
}

// "Presser Foot Position": the panel stays shown without a value and turns
// green while the foot is up, yellow while it is down.
TEST_F(ServiceCalibrationPages, presserFootPosition_greenWhileTheFootIsUp_yellowWhileDown)
{
    open(66);
    UIF::CUIFWidget* const signal = at(page(66), "18,128,441,58");
    ASSERT_NE(signal, nullptr);
    EXPECT_TRUE(visible(signal));
    publishBool(kFootUpId, true);
    EXPECT_TRUE(selected(signal));
    EXPECT_TRUE(expectScreen("presser_foot_position_up.png"));
    publishBool(kFootUpId, false);
    EXPECT_FALSE(selected(signal));
    EXPECT_TRUE(expectScreen("presser_foot_position_down.png"));
}

// The spring rate follows parameter 331 while the calibration runs.
TEST_F(ServiceCalibrationPages, springRate_followsItsParameterWhileTheCalibrationRuns)
{
    open(112);
    UIF::CUIFWidget* const rate = at(page(112), "20,184,276,29");
    ASSERT_NE(rate, nullptr);
    respond(1);
    publishFloat(kSpringRateId, 12.5f);
    EXPECT_TRUE(visible(rate));
    EXPECT_EQ(modelValue(rate), 12.5f);
    publishFloat(kSpringRateId, 14.0f);
    EXPECT_EQ(modelValue(rate), 14.0f);
}

}  // namespace
}  // namespace servicewintest
