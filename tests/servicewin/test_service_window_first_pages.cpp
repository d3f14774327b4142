// The service pages of the display, speaker, thread-tension, loading and balance group: the first nineteen cards of
// the page deck by their sub modes and titles, the pages against their transcribed rows (pictures and parameters),
// the messages each OK and ESC sends in their order, the brightness and balance controls at their limits and with
// knob 1, the touch calibration, the speaker deck and the two-step tension reset.
#include "ServiceWinFixture.h"

#include "../uifw/CTestBitmapFactory.h"
#include "support/CStateRecorder.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "MIEI/CMsgMIEEncoderValueChanged.h"
#include "PARI/CMsgPARClearParameterLayer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARResetParameterToFactory.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PDCI/ITouchCalibrationCB.h"
#include "PDCI/ITouchCalibrationService.h"
#include "PDCI/ITouchControlMGR.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIAudioOutputDevice.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFWidget.h"
#include "UIM43/shared/CUIActionCalibrateTouch.h"

#include <mutex>
#include <regex>

namespace servicewintest {
namespace {

// The parameters of the group's pages.
constexpr std::int32_t kBrightnessId = 75;
constexpr std::int32_t kBalanceId = 161;
constexpr std::int32_t kPermanentReverseId = 226;
constexpr std::int32_t kTensionStepsDoneId = 429;
constexpr std::int32_t kLowerTensionStepsId = 427;
constexpr std::int32_t kHigherTensionStepsId = 428;
constexpr std::int32_t kUserSewing = 107;

// Adds the saves, layer clears and factory resets to the requests' lines ("Save", "Clear 2", "Reset 16").
class CParameterRequests : public CSaveAndClear,
                           public PARI::CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactoryReceiver {
public:
    explicit CParameterRequests(testsupport::CLineLog& log) : CSaveAndClear(log) {}
    void onMsgPARResetParameterToFactory(const PARI::CMsgPARResetParameterToFactory& message) override
    {
        m_log.add("Reset " + std::to_string(message.getAppScope()));
    }
};

// A touch control that takes the calibration's calls and answers only when the test says so.
class CTouchControl : public PDCI::ITouchControlMGR, public PDCI::ITouchCalibrationService {
public:
    PDCI::ITouchCalibrationService* touchCalibrationService() override { return this; }
    SYMI::ISubSystemMGR* subSystem() override { return nullptr; }
    void endCalibration() override { note("end"); }
    void beginCalibration(PDCI::ITouchCalibrationCB* callback) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callback = callback;
        m_calls.push_back(callback != nullptr ? "begin" : "cancel");
    }
    void setCalibrationPoint(std::int32_t x, std::int32_t y) override
    {
        note("point " + std::to_string(x) + "," + std::to_string(y));
    }
    PDCI::ITouchCalibrationCB* callback()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_callback;
    }
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::move(m_calls);
    }

private:
    void note(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }

    std::mutex m_mutex;
    PDCI::ITouchCalibrationCB* m_callback{nullptr};
    Lines m_calls;
};

// The screen's only pictures while it lives; the pictures before come back
// however the test ends.
class CPictures {
public:
    explicit CPictures(std::map<std::string, uifwtest::Bytes> streams) : m_before(UIF::bitmapStreamFactory())
    {
        m_factory.streams = std::move(streams);
        UIF::bitmapCache().releaseAllBitmaps(false);
        UIF::setBitmapStreamFactory(&m_factory);
    }
    ~CPictures()
    {
        UIF::setBitmapStreamFactory(m_before);
        UIF::bitmapCache().releaseAllBitmaps(false);
    }
    CPictures(const CPictures&) = delete;
    CPictures& operator=(const CPictures&) = delete;

private:
    uifwtest::CTestBitmapFactory m_factory;
    UIF::IUIFBitmapStreamFactory* m_before;
};

class ServiceFirstPages : public ServiceWinFixture {
protected:
    void SetUp() override
    {
        PDCI::ITouchControlMGR::setInstance(&m_touch);
        ServiceWinFixture::SetUp();
        m_parameterRequests = makeOn<CParameterRequests>(m_peerThread, m_requests->log);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_parameterRequests);
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        ServiceWinFixture::TearDown();
        PDCI::ITouchControlMGR::removeInstance(&m_touch);
    }
    std::vector<std::int32_t> servedParameters() const override
    {
        return {kUpperThreadMonitorId, kBrightnessId,         kBalanceId,         kPermanentReverseId, 263, 273, 326,
                kLowerTensionStepsId,  kHigherTensionStepsId, kTensionStepsDoneId};
    }
    // The loading page: Service with `UserSewing` hands the screen to the
    // sewing area, so the service window shows the page only when its own
    // sub mode turns to it while it is up.
    void openLoadingPage()
    {
        enter(2, 1);
        runOn(m_thread, [&] { window().getModelSYMSubMode()->setSubMode(kUserSewing); });
        MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(2, kUserSewing);
        settle();
        pump();
    }
    // The owner's broadcast of an integer parameter with its limits and default.
    void publish(std::int32_t id, std::int32_t value, std::int32_t low = 0, std::int32_t high = 10,
                 std::int32_t byDefault = 5)
    {
        auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(byDefault),
                                               new PARI::CVariant(low), new PARI::CVariant(high));
        parameter->setUserValue(new PARI::CVariant(value));
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
        pump();
    }
    // The widget at the end of `path` under `root`: each step the child (a
    // deck's card) whose rectangle in its parent is "x,y,w,h".
    UIF::CUIFWidget* at(UIF::CUIFWidget* root, std::initializer_list<const char*> path)
    {
        UIF::CUIFWidget* current = root;
        runOn(m_thread, [&] {
            for (const char* rect : path) {
                UIF::CUIFWidget* next = nullptr;
                const auto matches = [&](UIF::CUIFWidget* child) {
                    return child != nullptr && next == nullptr && rectOf(child) == rect;
                };
                if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(current)) {
                    for (std::size_t k = 0; k < deck->cardCount(); ++k) {
                        if (matches(deck->card(k)->widget())) {
                            next = deck->card(k)->widget();
                        }
                    }
                }
                for (PegThing* child = current->getFirstChild(); child != nullptr; child = child->getNext()) {
                    if (matches(UIF::CUIFWidget::asWidget(child))) {
                        next = UIF::CUIFWidget::asWidget(child);
                    }
                }
                current = next;
                if (current == nullptr) {
                    return;
                }
            }
        });
        return current;
    }
    // The lister's lines of the card `deck` shows, as one text.
    std::string shownCardText(UIF::CUIFCardDeck* deck)
    {
        const int index = shown(deck);
        if (index < 0) {
            return "none";
        }
        UIF::CUIFWidget* card = nullptr;
        runOn(m_thread, [&] { card = deck->card(static_cast<std::size_t>(index))->widget(); });
        std::string text;
        for (const std::string& line : treeLines(card, true)) {
            text += line + "\n";
        }
        return text;
    }
    bool enabled(UIF::CUIFWidget* widget)
    {
        bool result = false;
        runOn(m_thread, [&] { result = widget->isEnabled(); });
        return result;
    }

    CTouchControl m_touch;
    std::unique_ptr<CParameterRequests> m_parameterRequests;
};

TEST_F(ServiceFirstPages, theFirstNineteenCards_serveTheirSubModes_underTheirTitles)
{
    const struct {
        std::size_t card;
        std::int32_t subMode;
        const char* title;
    } kCards[] = {
        {0, 105, "6o Calibrate Magnetic Position Encoder "},
        {1, 96, "6m Start/Stop Unit"},
        {2, 84, "5e Motoric"},
        {3, 76, "5g Motoric"},
        {4, 77, "5a Motoric"},
        {5, 99, "4k Magnet"},
        {6, 80, "5c Motoric"},
        {7, 98, "5f Motoric"},
        {8, 51, "4h Signals / Sensors"},
        {9, 109, "6c Adjustments"},
        {10, 27, "2a Display"},
        {11, 28, "2b Display"},
        {12, 30, nullptr},
        {13, 29, nullptr},
        {14, 39, "4b Buttons"},
        {15, 40, "4c Start-Stop Unit"},
        {16, 38, "4a Signals"},
        {17, 32, "4i Speaker"},
        {18, 41, "4d Foot Control"},
    };
    enter(2, 1);
    UIF::CUIFCardDeck* const pages = window().pageDeck();
    for (const auto& one : kCards) {
        SCOPED_TRACE(one.card);
        UIF::CUIFWidget* card = nullptr;
        runOn(m_thread, [&] { card = pages->card(one.card)->widget(); });
        const Lines lines = treeLines(card, true);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(" value " + std::to_string(one.subMode) + " "), std::string::npos) << lines[0];
        // A page of a later area is an empty card until it comes; a built
        // page carries its title bar with the title, the screen checks none.
        if (lines.size() == 2) {
            continue;
        }
        // "4h Signals / Sensors" carries its title bar higher and smaller.
        const auto titleBar = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            // "6c Adjustments" carries a lower bar.
            return line.find("(15,9,450,35)") != std::string::npos || line.find("(15,5,450,27)") != std::string::npos ||
                   line.find("(15,9,450,31)") != std::string::npos;
        });
        if (one.title == nullptr) {
            EXPECT_EQ(titleBar, lines.end());
            continue;
        }
        ASSERT_NE(titleBar, lines.end());
        EXPECT_NE((titleBar + 1)->find(std::string("text1 \"") + one.title + "\""), std::string::npos)
            << *(titleBar + 1);
    }
}

TEST_F(ServiceFirstPages, thePagesOfTheGroup_areTheirTablesRows_withTheirPicturesAndParameters)
{
    expectPagesAsTranscribed(VXK_SERVICEWIN_FIRST_PAGES_FILE, {27, 28, 30, 29, 32, 121, 115, 107, 108});
}

// Each row: the page, the test response before the taps (-1: none), the
// taps, and the messages they send, in their order.
TEST_F(ServiceFirstPages, okAndEsc_sendTheAnswerFirst_thenTheirPagesMessagesInOrder)
{
    constexpr int kOkTap[] = {335 + 30, 228 + 20};
    constexpr int kEscTap[] = {410 + 30, 228 + 20};
    // The OK of the reset page's confirmation deck, on either card.
    constexpr int kResetOkTap[] = {2 + 332 + 30, 226 + 2 + 20};
    const struct {
        std::int32_t subMode;
        std::int64_t response;
        std::vector<const int*> taps;
        Lines sent;
    } kRows[] = {
        {27, -1, {kOkTap}, {"Confirmed 0", "273=1", "Save"}},
        {27, -1, {kEscTap}, {"Confirmed 1"}},
        {28, -1, {kOkTap}, {"Confirmed 0", "Save"}},
        {28, -1, {kEscTap}, {"Confirmed 1"}},
        {30, -1, {kOkTap}, {"Confirmed 0"}},
        {30, -1, {kEscTap}, {"Confirmed 1"}},
        {29, -1, {kOkTap}, {"Confirmed 0"}},
        {29, -1, {kEscTap}, {"Confirmed 1"}},
        {32, -1, {kOkTap}, {"Confirmed 0"}},
        {32, -1, {kEscTap}, {"Confirmed 1"}},
        {121, 3, {kOkTap}, {"Confirmed 0", "429=1", "Save"}},
        {121, 3, {kEscTap}, {"Confirmed 1", "Clear 2"}},
        {121, 4, {kEscTap}, {"Confirmed 1", "Clear 2"}},
        {115, -1, {kResetOkTap}, {}},
        {115, -1, {kResetOkTap, kResetOkTap}, {"Reset 16", "Confirmed 1"}},
        {115, -1, {kEscTap}, {"Confirmed 1"}},
        {107, -1, {kEscTap}, {"Confirmed 1"}},
        {108, -1, {kOkTap}, {"Confirmed 0", "263=1", "326=1", "Save"}},
        {108, -1, {kEscTap}, {"Confirmed 1", "Clear 2"}},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.subMode);
        enter(2, 1);
        if (row.subMode == kUserSewing) {
            openLoadingPage();
        } else {
            open(row.subMode);
        }
        publishBool(kTensionStepsDoneId, false);
        if (row.response >= 0) {
            respond(static_cast<std::uint32_t>(row.response));
        }
        requests();
        for (const int* point : row.taps) {
            tap(point[0], point[1]);
        }
        EXPECT_EQ(requests(), row.sent);
    }
}

TEST_F(ServiceFirstPages, brightness_showsParameter75_stopsAtItsLimits_andKnob1DrivesItOnlyWhileShown)
{
    CPictures pictures({{"MINUS", uifwtest::solidPeg(20, 6, 0, 0, 160)},
                        {"PLUS", uifwtest::solidPeg(20, 20, 0, 160, 0)},
                        {"KNOBSTITCHWIDTH", uifwtest::solidPeg(30, 30, 160, 0, 160)}});
    publish(kBrightnessId, 6, 0, 10, 7);
    open(28);
    UIF::CUIFWidget* const group = at(page(28), {"6,122,465,56"});
    ASSERT_NE(group, nullptr);
    UIF::CUIFWidget* const bar = at(group, {"5,23,192,18"});
    UIF::CUIFWidget* const minus = at(group, {"203,5,60,46"});
    UIF::CUIFWidget* const plus = at(group, {"312,5,60,46"});
    UIF::CUIFWidget* const reset = at(group, {"377,5,83,46"});
    ASSERT_TRUE(bar != nullptr && minus != nullptr && plus != nullptr && reset != nullptr);
    EXPECT_EQ(modelValue(bar), 6.0f);
    EXPECT_TRUE(enabled(reset));
    requests();
    // A step down, and "Default" asks for the default.
    tap(6 + 203 + 30, 122 + 5 + 23);
    tap(6 + 377 + 41, 122 + 5 + 23);
    EXPECT_EQ(requests(), (Lines{"75=5", "75=7"}));

    // At the default "Default" is disabled; at the lower limit minus is,
    // and a tap there asks for nothing (no wrap to the top).
    publish(kBrightnessId, 7, 0, 10, 7);
    EXPECT_FALSE(enabled(reset));
    publish(kBrightnessId, 0, 0, 10, 7);
    EXPECT_EQ(modelValue(bar), 0.0f);
    EXPECT_FALSE(enabled(minus));
    EXPECT_TRUE(enabled(plus));
    requests();
    tap(6 + 203 + 30, 122 + 5 + 23);
    EXPECT_EQ(requests(), Lines{});
    EXPECT_TRUE(expectScreen("brightness_lower_limit.png"));
    publish(kBrightnessId, 10, 0, 10, 7);
    EXPECT_FALSE(enabled(plus));
    tap(6 + 312 + 30, 122 + 5 + 23);
    EXPECT_EQ(requests(), Lines{});

    // One turn of knob 1 sweeps the whole range.
    publish(kBrightnessId, 0, 0, 10, 7);
    requests();
    turnKnob(1, 1, 1);
    EXPECT_EQ(requests(), Lines{"75=10"});
    // The menus again: the knob's binding went with the page.
    enter(2, 1);
    requests();
    turnKnob(1, 1, 1);
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(ServiceFirstPages, calibrate_showsTheThreeCrosses_andOkAfterItAnswersThenMarksItDoneAndSaves)
{
    UIM43::CUIActionCalibrateTouch* const calibration = m_app->service()->touchCalibration();
    ASSERT_NE(calibration, nullptr);
    // The fixture has no message bus to activate the area's things with.
    runOn(m_thread, [&] { calibration->activate(); });
    CStateRecorder states;
    states.watch(*calibration);
    states.ignoreDrops();
    open(27);
    states.take();
    m_touch.take();

    tap(87 + 150, 126 + 23);
    EXPECT_TRUE(expectScreen("calibrate_first_cross.png"));
    for (int point = 0; point < 3; ++point) {
        m_touch.callback()->onCalibrationPoint(true);
        settle();
        pump();
    }
    m_touch.callback()->onCalibrationResult(true);
    settle();
    pump();
    EXPECT_EQ(m_touch.take(), (Lines{"begin", "point 40,40", "point 439,135", "point 239,231", "end"}));
    EXPECT_EQ(
        states.take(),
        (Lines{"Transition idle->point1", "Exit idle", "Enter calibrate", "Enter point1", "Transition point1->point2",
               "Exit point1", "Enter point2", "Transition point2->point3", "Exit point2", "Enter point3",
               "Transition point3->waitForConfirmation", "Exit point3", "Exit calibrate", "Enter waitForConfirmation",
               "Transition waitForConfirmation->idle", "Exit waitForConfirmation", "Enter idle"}));
    runOn(m_thread, [&] { EXPECT_EQ(calibration->calibrationWindow(), nullptr); });

    requests();
    tap(335 + 30, 228 + 20);
    EXPECT_EQ(requests(), (Lines{"Confirmed 0", "273=1", "Save"}));
}

TEST_F(ServiceFirstPages, speaker_startPlaysTheTestSound_leavingStopsIt_andTheNextVisitStartsOnStart)
{
    UICUtil::CUIAudioOutputDevice* const player = UICUtil::CUIAudioOutputDevice::instance();
    ASSERT_NE(player, nullptr);
    CStateRecorder sound;
    sound.watch(*player);
    sound.ignoreDrops();
    sound.ignoreTimeouts();
    open(32);
    UIF::CUIFWidget* const deck = at(page(32), {"86,128,300,46"});
    ASSERT_NE(deck, nullptr);
    const auto face = [&] { return shownCardText(dynamic_cast<UIF::CUIFCardDeck*>(deck)); };
    EXPECT_NE(face().find("Start Speaker Test"), std::string::npos) << face();
    sound.take();

    tap(86 + 150, 128 + 23);
    EXPECT_EQ(sound.take(), (Lines{"Transition idle->playTestSound", "Exit idle", "Enter playTestSound"}));
    EXPECT_NE(face().find("Stop Speaker Test"), std::string::npos) << face();

    // "Stop" shows "Start" again, which hides the stop button: the sound ends.
    tap(86 + 150, 128 + 23);
    EXPECT_EQ(sound.take(), (Lines{"Transition playTestSound->idle", "Exit playTestSound", "Enter idle"}));
    EXPECT_NE(face().find("Start Speaker Test"), std::string::npos) << face();

    // Leaving with the sound on (ESC, then the machine's idle) ends it too.
    tap(86 + 150, 128 + 23);
    sound.take();
    requests();
    tap(410 + 30, 228 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 1"});
    enter(2, 1);
    EXPECT_EQ(sound.take(), (Lines{"Transition playTestSound->idle", "Exit playTestSound", "Enter idle"}));
    open(32);
    EXPECT_NE(face().find("Start Speaker Test"), std::string::npos) << face();
}

TEST_F(ServiceFirstPages, resetTensions_asksBeforeItResets_andStartsOnItsFirstCardAtEachVisit)
{
    open(115);
    auto* const deck = dynamic_cast<UIF::CUIFCardDeck*>(at(page(115), {"2,226,398,46"}));
    ASSERT_NE(deck, nullptr);
    requests();
    tap(2 + 332 + 30, 226 + 2 + 20);
    EXPECT_EQ(shown(deck), 1);
    EXPECT_NE(shownCardText(deck).find("\"Do you really want to reset?\""), std::string::npos);
    EXPECT_EQ(requests(), Lines{});
    // ESC on the question, and back: the first card again.
    tap(410 + 30, 228 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 1"});
    enter(2, 1);
    open(115);
    EXPECT_EQ(shown(deck), 0);
}

TEST_F(ServiceFirstPages, adjustThreadTension_okOnlyAfterAPass_escAlways_andTheStepsFollowTheirParameters)
{
    publishBool(kTensionStepsDoneId, false);
    publish(kLowerTensionStepsId, 12, 0, 800, 0);
    publish(kHigherTensionStepsId, 34, 0, 800, 0);
    open(121);
    UIF::CUIFWidget* const content = at(page(121), {"0,0,480,272"});
    ASSERT_NE(content, nullptr);
    UIF::CUIFWidget* const ok = at(content, {"335,228,60,41"});
    UIF::CUIFWidget* const esc = at(content, {"410,228,60,41"});
    const struct {
        std::uint32_t response;
        bool ok;
        bool esc;
    } kResponses[] = {{0, false, true}, {1, false, false}, {3, true, true}, {4, false, true}};
    for (const auto& one : kResponses) {
        SCOPED_TRACE(one.response);
        respond(one.response);
        EXPECT_EQ(visible(ok), one.ok);
        EXPECT_EQ(visible(esc), one.esc);
    }
    EXPECT_EQ(modelValue(at(content, {"14,167,276,24"})), 12.0f);
    EXPECT_EQ(modelValue(at(content, {"14,192,276,24"})), 34.0f);
}

TEST_F(ServiceFirstPages, balance_resetAndMinusAtTheirLimits_andKnob1DrivesTheBalanceOnlyWhileShown)
{
    publish(kBalanceId, -3, -3, 3, 0);
    open(108);
    UIF::CUIFWidget* const balance = at(page(108), {"9,55,465,43"});
    ASSERT_NE(balance, nullptr);
    UIF::CUIFWidget* const minus = at(balance, {"203,2,60,37"});
    UIF::CUIFWidget* const reset = at(balance, {"377,2,83,37"});
    ASSERT_TRUE(minus != nullptr && reset != nullptr);
    EXPECT_EQ(modelValue(at(balance, {"50,12,147,18"})), -3.0f);
    EXPECT_FALSE(enabled(minus));
    EXPECT_TRUE(enabled(reset));
    requests();
    tap(9 + 203 + 30, 55 + 2 + 18);
    EXPECT_EQ(requests(), Lines{});
    tap(9 + 377 + 41, 55 + 2 + 18);
    EXPECT_EQ(requests(), Lines{"161=0"});
    publish(kBalanceId, 0, -3, 3, 0);
    EXPECT_FALSE(enabled(reset));
    EXPECT_TRUE(enabled(minus));

    // The permanent reverse toggles, round from on to off.
    for (const bool on : {false, true}) {
        publishBool(kPermanentReverseId, on);
        requests();
        tap(410 + 30, 176 + 20);
        EXPECT_EQ(requests(), Lines{on ? "226=0" : "226=1"});
    }

    // A third of a turn sweeps the range: a whole turn runs into the top.
    publish(kBalanceId, -3, -3, 3, 0);
    requests();
    turnKnob(1, 1, 1);
    EXPECT_EQ(requests(), Lines{"161=3"});
    enter(2, 1);
    requests();
    turnKnob(1, 1, 1);
    EXPECT_EQ(requests(), Lines{});
    // Entering again binds the knob again.
    open(108);
    requests();
    turnKnob(1, -1, 1);
    EXPECT_EQ(requests(), Lines{"161=-3"});
}

}  // namespace
}  // namespace servicewintest
