// The embroidery module, key-light, colour test, sewing light and actuator pages of the service page deck: their
// transcribed rows, the axis sensor decks by the module's report, the answers while a test runs, the key LEDs on show,
// press and release, the sewing light's switch, buttons and knob, and the messages OK and ESC send in their order.
#include "ServiceWinFixture.h"

#include "CMDI/CommandCreators.h"
#include "EBYI/CMsgEBYModuleSensorsState.h"
#include "KICI/CMsgKICActivateLED.h"
#include "KICI/MessageCreators.h"
#include "MSGI/IMsgSender.h"
#include "MSGI/MessageCreators.h"
#include "UIF/CUIFWidget.h"

namespace servicewintest {
namespace {

constexpr std::int32_t kFootCalibrationDoneId = 281;
constexpr std::int32_t kLightBrightnessId = 321;
constexpr std::int32_t kLightOnId = 322;
constexpr int kOkTap[] = {335 + 30, 228 + 20};
constexpr int kEscTap[] = {410 + 30, 228 + 20};
constexpr int kTestKeyTap[] = {198 + 41, 48 + 29};

// Adds the LED switches to the requests' lines ("LED 4,1").
class CLeds : public KICI::CMsgKICActivateLED::CMsgKICActivateLEDReceiver {
public:
    explicit CLeds(testsupport::CLineLog& log) : m_log(log) {}
    void onMsgKICActivateLED(const KICI::CMsgKICActivateLED& message) override
    {
        m_log.add("LED " + std::to_string(message.getLEDID()) + "," + (message.getActivate() ? "1" : "0"));
    }

private:
    testsupport::CLineLog& m_log;
};

class ServiceEmbroideryLightPages : public ServicePageFixture {
protected:
    void SetUp() override
    {
        ServicePageFixture::SetUp();
        // The key-light scripts make their command and message by name.
        MSGI::registerMessageCreators();
        CMDI::registerCommandCreators();
        KICI::registerMessageCreators();
        m_leds = makeOn<CLeds>(m_peerThread, m_requests->log);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_leds);
        ServicePageFixture::TearDown();
    }
    std::vector<std::int32_t> servedParameters() const override
    {
        return {kFootCalibrationDoneId, kLightBrightnessId, kLightOnId};
    }
    void reportSensors(bool x, bool y)
    {
        runOn(m_peerThread, [&] {
            MSGI::IMsgSender module(&EBYI::CMsgEBYModuleSensorsState::getClassChannel());
            auto* message = new EBYI::CMsgEBYModuleSensorsState;
            message->setXSensorIsOk(x);
            message->setYSensorIsOk(y);
            module.send(message);
        });
        settle();
        pump();
    }
    // Pointer down or up at (x, y), and what it sent.
    Lines touch(bool down, int x, int y)
    {
        pointer(down ? PegMsg::kPointerDown : PegMsg::kPointerUp, x, y);
        settle();
        pump();
        return requests();
    }

    std::unique_ptr<CLeds> m_leds;
};

TEST_F(ServiceEmbroideryLightPages, thePages_areTheirTablesRows_withTheirPicturesAndParameters)
{
    expectPagesAsTranscribed(VXK_SERVICEWIN_EMBROIDERY_LIGHT_PAGES_FILE,
                             {142, 143, 144, 145, 146, 155, 156, 33, 34, 31, 102, 103, 124, 113});
}

// The axis decks follow the module's report: the yellow card while the
// sensor is not detected, the green one once it is; each deck its own axis.
TEST_F(ServiceEmbroideryLightPages, axisSensorDecks_yellowWhileNotDetected_greenOnceDetected)
{
    const struct {
        std::int32_t subMode;
        bool yAxis;
    } kPages[] = {{142, false}, {143, true}};
    for (const auto& one : kPages) {
        SCOPED_TRACE(one.subMode);
        reportSensors(false, false);
        open(one.subMode);
        UIF::CUIFWidget* const deck = at(page(one.subMode), "18,130,441,58");
        ASSERT_NE(deck, nullptr);
        const std::string axis = one.yAxis ? "Y" : "X";
        EXPECT_EQ(lineLook(deck), "styleIndicator" + axis + "AxisPale");
        // The other axis's sensor leaves this deck as it is.
        reportSensors(one.yAxis, !one.yAxis);
        EXPECT_EQ(lineLook(deck), "styleIndicator" + axis + "AxisPale");
        reportSensors(!one.yAxis, one.yAxis);
        EXPECT_EQ(lineLook(deck), "styleIndicator" + axis + "AxisGreen");
        EXPECT_NE(text(shownCard(deck)).find("\"OFF\""), std::string::npos);
        if (!one.yAxis) {
            EXPECT_TRUE(expectScreen("embroidery_x_axis_detected.png"));
        }
        reportSensors(false, false);
        EXPECT_EQ(lineLook(deck), "styleIndicator" + axis + "AxisPale");
        if (!one.yAxis) {
            EXPECT_TRUE(expectScreen("embroidery_x_axis_not_detected.png"));
        }
    }
}

// Nothing starts on entry; the key starts and stops; the axis and motor
// pages can be left while the test runs, the belt pages cannot.
TEST_F(ServiceEmbroideryLightPages, embroideryTests_startByTheKey_andOnlyTheBeltPagesHoldTheAnswersWhileRunning)
{
    const struct {
        std::int32_t subMode;
        int keyX;
        int keyY;
        bool answersWhileRunning;
    } kPages[] = {{142, 198, 48, true}, {143, 201, 43, true},  {144, 198, 48, true}, {145, 198, 48, true},
                  {146, 198, 48, true}, {155, 198, 48, false}, {156, 198, 48, false}};
    for (const auto& one : kPages) {
        SCOPED_TRACE(one.subMode);
        EXPECT_EQ(commandsOnEntry(one.subMode), Lines{});
        tap(one.keyX + 41, one.keyY + 29);
        EXPECT_EQ(commands(), Lines{"Command 0"});
        respond(1);
        UIF::CUIFWidget* const ok = at(page(one.subMode), "335,228,60,41");
        UIF::CUIFWidget* const esc = at(page(one.subMode), "410,228,60,41");
        ASSERT_TRUE(ok != nullptr && esc != nullptr);
        EXPECT_EQ(visible(ok), one.answersWhileRunning);
        EXPECT_EQ(visible(esc), one.answersWhileRunning);
        tap(kEscTap[0], kEscTap[1]);
        EXPECT_EQ(requests(), one.answersWhileRunning ? Lines{"Confirmed 1"} : Lines{});
        if (!one.answersWhileRunning) {
            tap(one.keyX + 41, one.keyY + 29);
            EXPECT_EQ(commands(), Lines{"Command 2"});
            respond(3);
            EXPECT_TRUE(visible(ok));
            EXPECT_TRUE(visible(esc));
            respond(4);
            EXPECT_FALSE(visible(ok));
            EXPECT_TRUE(visible(esc));
        }
        respond(0);
    }
}

// "2f": showing puts LEDs 4 and 3 out (not 2); a held key lights its LED
// on the press and puts it out on the release.
TEST_F(ServiceEmbroideryLightPages, keyboardLights_showPutsTheStartStopLightsOut_andAHeldKeyLightsItsLed)
{
    enter(2, 1);
    requests();
    open(33);
    EXPECT_EQ(requests(), (Lines{"LED 4,0", "LED 3,0"}));
    const struct {
        int x;
        int y;
        const char* on;
        const char* off;
    } kKeys[] = {{126 + 37, 45 + 83 + 29, "LED 2,1", "LED 2,0"},
                 {269 + 37, 45 + 83 + 29, "LED 4,1", "LED 4,0"},
                 {362 + 37, 45 + 83 + 29, "LED 3,1", "LED 3,0"}};
    for (const auto& key : kKeys) {
        SCOPED_TRACE(key.on);
        EXPECT_EQ(touch(true, key.x, key.y), Lines{key.on});
        EXPECT_EQ(touch(false, key.x, key.y), Lines{key.off});
    }
    // Shown again: the start/stop lights go out again.
    enter(2, 1);
    requests();
    open(33);
    EXPECT_EQ(requests(), (Lines{"LED 4,0", "LED 3,0"}));
}

// "2h": the switch shows and hides the brightness controls and the knob's
// hold on 321 with them; plus stops at the maximum; OK saves, ESC does not.
TEST_F(ServiceEmbroideryLightPages, sewingLight_theSwitchGovernsTheControlsAndTheKnob_okSavesEscDoesNot)
{
    open(31);
    publishBool(kLightOnId, false);
    publish(kLightBrightnessId, 5, 0, 10);
    UIF::CUIFWidget* const brightness = at(at(page(31), "6,109,465,56"), "56,1,405,53");
    ASSERT_NE(brightness, nullptr);
    // Off: the empty card, or none yet (a deck built on a hidden page takes
    // its card when its selector next changes); either shows nothing.
    const auto controlsHidden = [&] {
        UIF::CUIFWidget* const card = shownCard(brightness);
        return card == nullptr || card == cardAt(brightness, 0);
    };
    EXPECT_TRUE(controlsHidden());
    requests();
    // The switch asks for the light on.
    tap(6 + 5 + 25, 109 + 5 + 22);
    EXPECT_EQ(requests(), Lines{"322=1"});
    turnKnob(1, 1, 4);
    EXPECT_EQ(requests(), Lines{});

    publishBool(kLightOnId, true);
    EXPECT_EQ(shownCard(brightness), cardAt(brightness, 1));
    turnKnob(1, 1, 4);
    const Lines turned = requests();
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned.front().rfind("321=", 0), 0u) << turned.front();
    // Plus at the maximum asks for nothing; below it one step up.
    constexpr int kPlus[] = {6 + 56 + 257 + 30, 109 + 1 + 3 + 23};
    publish(kLightBrightnessId, 10, 0, 10);
    tap(kPlus[0], kPlus[1]);
    EXPECT_EQ(requests(), Lines{});
    publish(kLightBrightnessId, 7, 0, 10);
    tap(kPlus[0], kPlus[1]);
    EXPECT_EQ(requests(), Lines{"321=8"});

    // Off again: the controls go and the knob lets go of 321.
    publishBool(kLightOnId, false);
    EXPECT_TRUE(controlsHidden());
    turnKnob(1, 1, 4);
    EXPECT_EQ(requests(), Lines{});
    publishBool(kLightOnId, true);
    turnKnob(1, -1, 4);
    EXPECT_EQ(requests().size(), 1u);

    tap(kOkTap[0], kOkTap[1]);
    EXPECT_EQ(requests(), (Lines{"Confirmed 0", "Save"}));
    open(31);
    tap(kEscTap[0], kEscTap[1]);
    EXPECT_EQ(requests(), Lines{"Confirmed 1"});
}

// The calibrations' answers: OK on "6h Calibrate Presser Foot Height" marks
// it done before the save; ESC on "6h Calibrate TTA" drops the TEMP layer,
// also after a pass; the threader page answers only.
TEST_F(ServiceEmbroideryLightPages, actuatorPages_answerFirst_thenTheirOwnMessagesInOrder)
{
    const struct {
        std::int32_t subMode;
        std::int64_t response;
        const int* tap;
        Lines sent;
    } kRows[] = {
        {113, 3, kOkTap, {"Confirmed 0", "281=1", "Save"}},
        {113, 3, kEscTap, {"Confirmed 1"}},
        {113, 4, kOkTap, {}},
        {124, 3, kEscTap, {"Confirmed 1", "Clear 2"}},
        {124, 3, kOkTap, {"Confirmed 0", "Save"}},
        {124, 4, kEscTap, {"Confirmed 1", "Clear 2"}},
        {124, 1, kEscTap, {}},
        {102, 3, kOkTap, {"Confirmed 0"}},
        {102, 0, kOkTap, {}},
        {102, 4, kEscTap, {"Confirmed 1"}},
        {103, 1, kOkTap, {"Confirmed 0"}},
        {103, -1, kEscTap, {"Confirmed 1"}},
        {34, -1, kOkTap, {"Confirmed 0"}},
        {33, -1, kEscTap, {"Confirmed 1"}},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::to_string(row.subMode) + " " + std::to_string(row.response));
        EXPECT_EQ(sentByTap(row.subMode, row.response, row.tap[0], row.tap[1]), row.sent);
    }
}

// The calibration keys start and stop; none of these pages starts on entry.
TEST_F(ServiceEmbroideryLightPages, actuatorPages_startNothingOnEntry_theCalibrationKeysStartAndStop)
{
    for (const std::int32_t subMode : {102, 103, 124, 113, 33, 34, 31}) {
        SCOPED_TRACE(subMode);
        EXPECT_EQ(commandsOnEntry(subMode), Lines{});
    }
    for (const std::int32_t subMode : {124, 113}) {
        SCOPED_TRACE(subMode);
        enter(2, 1);
        open(subMode);
        requests();
        tap(kTestKeyTap[0], kTestKeyTap[1]);
        EXPECT_EQ(commands(), Lines{"Command 0"});
        respond(1);
        tap(kTestKeyTap[0], kTestKeyTap[1]);
        EXPECT_EQ(commands(), Lines{"Command 2"});
        respond(0);
    }
}

}  // namespace
}  // namespace servicewintest
