// The service pages of the settings, service-check, encoder and test-run group: the pages against their transcribed
// rows, the two-step factory reset and the messages it sends in their order, the customer settings' result cards by
// the test's response, the lubrication reset and the maintenance ring driven through the edit box, the encoder
// calibration's cards by step and reading, the check page's reference positions, and the test-run pages' commands.
#include "ServiceWinFixture.h"

#include "support/CStateRecorder.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARResetParameterToFactory.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"
#include "UICI/CUIParamAdapter.h"
#include "UICSrc/CTestModeHandler.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFWidget.h"

#include <deque>
#include <optional>
#include <regex>

namespace servicewintest {
namespace {

// The maintenance ring, its stitch count and the lubrication count.
constexpr std::int32_t kFirstRecordId = 478;
constexpr std::int32_t kLastRecordId = 482;
constexpr std::int32_t kStitchesOverServiceId = 252;
constexpr std::int32_t kStitchesOverLubricationId = 254;
// The encoder's step, reading and angle.
constexpr std::int32_t kStepId = 175;
constexpr std::int32_t kReadingId = 506;
constexpr std::int32_t kAngleId = 151;

// Adds the saves, factory resets and stitch-setting resets to the requests'
// lines ("Save", "Reset 12", "Stitches 2,1").
class CSettingsRequests : public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver,
                          public PARI::CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactoryReceiver,
                          public SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsReceiver {
public:
    explicit CSettingsRequests(testsupport::CLineLog& log) : m_log(log) {}
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override
    {
        m_log.add("Save");
    }
    void onMsgPARResetParameterToFactory(const PARI::CMsgPARResetParameterToFactory& message) override
    {
        m_log.add("Reset " + std::to_string(message.getAppScope()));
    }
    void onMsgSWCResetStitchSettings(const SWCI::CMsgSWCResetStitchSettings& message) override
    {
        m_log.add("Stitches " + std::to_string(message.getLevel()) + "," + std::to_string(message.getArgument()));
    }

private:
    testsupport::CLineLog& m_log;
};

// The owner of the maintenance ring and its count: logs each request as the
// requests do, keeps it as the current value and broadcasts it.
class CRingOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                   public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    explicit CRingOwner(testsupport::CLineLog& log) : m_log(log)
    {
        for (std::int32_t id = kFirstRecordId; id <= kLastRecordId; ++id) {
            setServing(id, true);
        }
        setServing(kStitchesOverServiceId, true);
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        m_log.add(testsupport::parameterChangeLine(message));
        const PARI::CParameterRef& requested = message.getParameter();
        const PARI::CParameterRef kept(new PARI::CParameter(
            requested->getId(), PARI::isParameterValueSet(requested) ? requested->getValue()->clone() : nullptr));
        PARI::CCurrentValueTable::getInstance().store(kept);
        sendMsgPARParameterChanged(kept);
    }

private:
    testsupport::CLineLog& m_log;
};

// The edit boxes as the test answers them: each show takes the next answer
// (none left: cancelled); a confirmed text goes into the shown parameter.
class CAnsweredBoxes : public UICUtil::IUIWinMsgBox::IFactory {
public:
    std::int32_t showMessageBox(std::int32_t boxType, const char* /*text*/, const PARI::CParameterRef& value,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowed*/) override
    {
        shown.push_back(std::to_string(boxType) + " " + (value ? std::to_string(value->getId()) : std::string("-")));
        if (answers.empty() || !answers.front().has_value()) {
            if (!answers.empty()) {
                answers.pop_front();
            }
            return UICUtil::IUIWinMsgBox::kNotConfirmed;
        }
        const std::string text = *answers.front();
        answers.pop_front();
        if (value) {
            value->setValue(new PARI::CVariant(text));
        }
        return UICUtil::IUIWinMsgBox::kConfirmed;
    }

    // A text confirms, none cancels.
    std::deque<std::optional<std::string>> answers;
    Lines shown;
};

class ServiceSettingsPages : public ServiceWinFixture {
protected:
    void SetUp() override
    {
        ServiceWinFixture::SetUp();
        m_boxesBefore = UICUtil::IUIWinMsgBox::factory();
        UICUtil::IUIWinMsgBox::setFactory(&m_boxes);
        m_settingsRequests = makeOn<CSettingsRequests>(m_peerThread, m_requests->log);
        m_ring = makeOn<CRingOwner>(m_peerThread, m_requests->log);
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_ring);
        destroyOn(m_peerThread, m_settingsRequests);
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        UICUtil::IUIWinMsgBox::setFactory(m_boxesBefore);
        ServiceWinFixture::TearDown();
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }
    std::vector<std::int32_t> servedParameters() const override
    {
        return {kUpperThreadMonitorId, kStitchesOverLubricationId, kStepId};
    }
    // The owner's broadcast of a parameter.
    void publish(std::int32_t id, PARI::CVariant* value)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
        settle();
        pump();
    }
    // The widget at the end of `path` under `root`: each step the first
    // child (a deck's card) whose rectangle in its parent is "x,y,w,h".
    UIF::CUIFWidget* at(UIF::CUIFWidget* root, std::initializer_list<const char*> path)
    {
        UIF::CUIFWidget* current = root;
        runOn(m_thread, [&] {
            for (const char* rect : path) {
                std::vector<UIF::CUIFWidget*> children;
                if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(current)) {
                    for (std::size_t k = 0; k < deck->cardCount(); ++k) {
                        children.push_back(deck->card(k)->widget());
                    }
                }
                for (PegThing* child = current->getFirstChild(); child != nullptr; child = child->getNext()) {
                    children.push_back(UIF::CUIFWidget::asWidget(child));
                }
                UIF::CUIFWidget* next = nullptr;
                for (UIF::CUIFWidget* child : children) {
                    if (child != nullptr && next == nullptr && rectOf(child) == rect) {
                        next = child;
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
    UIF::CUIFCardDeck* deckAt(UIF::CUIFWidget* root, std::initializer_list<const char*> path)
    {
        return dynamic_cast<UIF::CUIFCardDeck*>(at(root, path));
    }
    UIF::CUIFWidget* cardOf(UIF::CUIFCardDeck* deck, std::size_t index)
    {
        UIF::CUIFWidget* card = nullptr;
        runOn(m_thread, [&] { card = deck->card(index)->widget(); });
        return card;
    }
    // The look name of the card `deck` shows ("none": no card).
    std::string shownLook(UIF::CUIFCardDeck* deck)
    {
        const int index = shown(deck);
        if (index < 0) {
            return "none";
        }
        UIF::CUIFWidget* card = nullptr;
        runOn(m_thread, [&] { card = deck->card(static_cast<std::size_t>(index))->widget(); });
        const Lines lines = treeLines(card, false);
        static const std::regex kLook(R"re( look (\S+) )re");
        std::smatch match;
        return !lines.empty() && std::regex_search(lines[0], match, kLook) ? match[1].str() : "?";
    }
    // Whether the current value table holds a value for `id`.
    static bool held(std::int32_t id) { return PARI::isParameterValueSet(PARI::getParameter(id)); }

    CAnsweredBoxes m_boxes;
    UICUtil::IUIWinMsgBox::IFactory* m_boxesBefore{nullptr};
    std::unique_ptr<CSettingsRequests> m_settingsRequests;
    std::unique_ptr<CRingOwner> m_ring;
};

TEST_F(ServiceSettingsPages, thePagesOfTheGroup_areTheirTablesRows_withTheirPicturesAndParameters)
{
    expectPagesAsTranscribed(VXK_SERVICEWIN_SETTINGS_PAGES_FILE,
                             {118, 20, 21, 24, 105, 51, 96, 84, 76, 77, 99, 80, 98});
    // Only the basting solenoid's and the bobbin winder's test keys have a
    // pressed face: their letter over the model's value.
    for (const std::int32_t subMode : {84, 76, 77, 99, 80, 98}) {
        SCOPED_TRACE(subMode);
        std::string pressed;
        for (const std::string& line : treeLines(at(page(subMode), {"198,48,83,58"}), true)) {
            if (line.find("aspect 4") != std::string::npos) {
                pressed += line;
            }
        }
        const bool hasPressed = subMode == 99 || subMode == 98;
        EXPECT_EQ(!pressed.empty(), hasPressed) << pressed;
    }
}

// "6g Reset All Settings": the first OK only asks; the second resets the
// factory scope 12 with the stitch settings, then cancels, after which the
// test-mode handler asks for the menus.
TEST_F(ServiceSettingsPages, resetAllSettings_asksFirst_thenResetsScope12AndTheStitches_thenLeaves)
{
    UICSrc::CUICSrcApp::CTestModeHandler* const handler = m_app->service()->testModeHandler();
    ASSERT_NE(handler, nullptr);
    CStateRecorder states;
    states.watch(*handler);
    states.ignoreDrops();
    open(118);
    UIF::CUIFCardDeck* const deck = deckAt(page(118), {"0,226,398,46"});
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(shown(deck), 0);
    requests();
    states.take();

    tap(332 + 30, 226 + 2 + 20);
    EXPECT_EQ(shownLook(deck), "styleInstructionReallyReset");
    EXPECT_EQ(requests(), Lines{});
    tap(332 + 30, 226 + 2 + 20);
    EXPECT_EQ(requests(), (Lines{"Reset 12", "Stitches 2,1", "Confirmed 1"}));
    advance(UICSrc::CUICSrcApp::CTestModeHandler::kWaitForModeRequestMs);
    EXPECT_EQ(requests(), Lines{"Mode 2,1"});
    // Confirmed, then after the wait its own request of the menus.
    EXPECT_EQ(states.take(),
              (Lines{"Transition CTestModeHandler_waitingForUserConfirmation->CTestModeHandler_userConfirmed",
                     "Exit CTestModeHandler_waitingForUserConfirmation", "Enter CTestModeHandler_userConfirmed",
                     "Timeout CTestModeHandler_userConfirmed@150",
                     "Transition CTestModeHandler_userConfirmed->CTestModeHandler_systemModeNotReset",
                     "Exit CTestModeHandler_userConfirmed", "Enter CTestModeHandler_systemModeNotReset",
                     "Transition CTestModeHandler_systemModeNotReset->CTestModeHandler_waitingForUserConfirmation",
                     "Exit CTestModeHandler_systemModeNotReset", "Enter CTestModeHandler_waitingForUserConfirmation"}));

    // Left from the question, the next visit starts on the first card; ESC
    // there only cancels.
    enter(2, 1);
    open(118);
    EXPECT_EQ(shown(deck), 0);
    requests();
    tap(410 + 30, 228 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 1"});
}

// The save and the load page follow the test's response: the card, its
// text look and the key it offers.
TEST_F(ServiceSettingsPages, customerSettings_showTheCardOfTheResponse_withItsKey)
{
    const struct {
        std::int32_t subMode;
        std::int32_t response;
        const char* look;
        const char* key;
    } kCases[] = {
        {20, 0, "styleStatusInsertUSBStick", "styleKeyEscMenuPages"},
        {20, 1, "styleStatusSaving", nullptr},
        {20, 2, "styleStatusSaving", nullptr},
        {20, 3, "styleStatusSettingsSaved", "styleCommandOkEsc"},
        {20, 4, "styleStatusSaveFailed", "styleKeyEscMenuPages"},
        {20, 7, "styleStatusSaveFailed", "styleKeyEscMenuPages"},
        {21, 0, "styleStatusInsertUSBStick", "styleKeyEscMenuPages"},
        {21, 1, "styleStatusLoading", nullptr},
        {21, 3, "styleStatusSettingsLoaded", "styleCommandOkEsc"},
        {21, 4, "styleStatusLoadFailed", "styleKeyEscMenuPages"},
    };
    for (const auto& one : kCases) {
        SCOPED_TRACE(std::to_string(one.subMode) + " response " + std::to_string(one.response));
        open(one.subMode);
        respond(static_cast<std::uint32_t>(one.response));
        UIF::CUIFCardDeck* const results = deckAt(page(one.subMode), {"0,226,480,46"});
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(shownLook(results), one.look);
        const int index = shown(results);
        ASSERT_GE(index, 0);
        UIF::CUIFWidget* card = nullptr;
        runOn(m_thread, [&] { card = results->card(static_cast<std::size_t>(index))->widget(); });
        const Lines lines = treeLines(card, false);
        if (one.key == nullptr) {
            EXPECT_EQ(lines.size(), 1u);
        } else {
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_NE(lines[1].find(std::string("look ") + one.key + " "), std::string::npos) << lines[1];
        }
        enter(2, 1);
    }
}

TEST_F(ServiceSettingsPages, customerSettings_startStartsOrSteps_andTheResultKeysAnswer)
{
    open(20);
    requests();
    // The start key's value follows the machine only: two presses before it
    // answers start twice.
    tap(15 + 225, 113 + 29);
    tap(15 + 225, 113 + 29);
    EXPECT_EQ(requests(), (Lines{"Command 0", "Command 0"}));
    respond(1);
    tap(15 + 225, 113 + 29);
    EXPECT_EQ(requests(), Lines{"Command 1"});
    respond(3);
    tap(410 + 30, 226 + 2 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 0"});
    enter(2, 1);
    open(21);
    respond(4);
    requests();
    tap(410 + 30, 226 + 2 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 1"});
}

// "1f": the lubrication count resets only after its question; the pages
// start on the first card at each visit and the arrows stop at the ends.
TEST_F(ServiceSettingsPages, serviceCheck_lubricationResetsAfterItsQuestion_andThePagingStopsAtTheEnds)
{
    open(24);
    UIF::CUIFCardDeck* const pages = deckAt(page(24), {"0,0,480,226"});
    UIF::CUIFCardDeck* const reset = deckAt(page(24), {"0,0,480,226", "0,0,480,226", "6,80,467,45"});
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(reset, nullptr);
    UIF::CUIFWidget* const previous = at(page(24), {"162,228,60,41"});
    UIF::CUIFWidget* const next = at(page(24), {"252,228,60,41"});
    requests();

    tap(6 + 233, 80 + 22);
    EXPECT_EQ(shownLook(reset), "styleCaptionResetLubricateStitches");
    tap(6 + 404 + 30, 80 + 2 + 20);
    EXPECT_EQ(shown(reset), 0);
    EXPECT_EQ(requests(), Lines{});
    tap(6 + 233, 80 + 22);
    tap(6 + 327 + 30, 80 + 2 + 20);
    EXPECT_EQ(shown(reset), 0);
    EXPECT_EQ(requests(), Lines{"254=0"});

    runOn(m_thread, [&] { EXPECT_FALSE(previous->isEnabled()); });
    tap(162 + 30, 228 + 20);
    EXPECT_EQ(shown(pages), 0);
    tap(252 + 30, 228 + 20);
    EXPECT_EQ(shown(pages), 1);
    runOn(m_thread, [&] {
        EXPECT_FALSE(next->isEnabled());
        EXPECT_TRUE(previous->isEnabled());
    });
    tap(252 + 30, 228 + 20);
    EXPECT_EQ(shown(pages), 1);

    // The question half answered and the second card: both start over.
    tap(162 + 30, 228 + 20);
    tap(6 + 233, 80 + 22);
    tap(252 + 30, 228 + 20);
    tap(410 + 30, 228 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 0"});
    enter(2, 1);
    open(24);
    EXPECT_EQ(shown(pages), 0);
    EXPECT_EQ(shown(reset), 0);
}

// "Reset Service Stitches" over the ring 478 to 482, whose owner keeps and
// broadcasts what it is asked: the entry goes to the first empty slot, the
// slot after it is cleared and 252 reset.
TEST_F(ServiceSettingsPages, serviceCheck_serviceResetsWriteTheRing_keepingOneSlotEmpty)
{
    open(24);
    const auto resetService = [&] { tap(6 + 233, 168 + 22); };
    const struct {
        const char* name;
        std::optional<std::string> answer;
        Lines sent;
    } kSteps[] = {
        {"a cancel", std::nullopt, {}},
        {"an empty entry", std::string(), {}},
        {"the first", std::string("A"), {"478='A'", "479=none", "252=0"}},
        {"the second", std::string("B"), {"479='B'", "480=none", "252=0"}},
        {"the third", std::string("C"), {"480='C'", "481=none", "252=0"}},
        {"the fourth", std::string("D"), {"481='D'", "482=none", "252=0"}},
        {"the fifth", std::string("E"), {"482='E'", "478=none", "252=0"}},
        {"the sixth", std::string("F"), {"478='F'", "479=none", "252=0"}},
    };
    requests();
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.name);
        m_boxes.answers.push_back(step.answer);
        resetService();
        EXPECT_EQ(requests(), step.sent);
        if (std::string(step.name) == "the fifth") {
            // The four latest in 479 to 482, the first slot empty: its line
            // on the service-check card is hidden.
            EXPECT_FALSE(held(kFirstRecordId));
            for (std::int32_t id = kFirstRecordId + 1; id <= kLastRecordId; ++id) {
                EXPECT_TRUE(held(id)) << id;
            }
            tap(252 + 30, 228 + 20);
            UIF::CUIFWidget* const records = cardOf(deckAt(page(24), {"0,0,480,226"}), 1);
            EXPECT_FALSE(visible(at(records, {"6,33,467,35"})));
            EXPECT_TRUE(visible(at(records, {"6,72,467,35"})));
            tap(162 + 30, 228 + 20);
        }
    }
    EXPECT_EQ(m_boxes.shown, (Lines{"5 478", "5 478", "5 478", "5 479", "5 480", "5 481", "5 482", "5 478"}));

    // Every slot set: no box, nothing sent.
    for (std::int32_t id = kFirstRecordId; id <= kLastRecordId; ++id) {
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant("done"))));
    }
    m_boxes.shown.clear();
    m_boxes.answers.push_back(std::string("H"));
    resetService();
    EXPECT_EQ(requests(), Lines{});
    EXPECT_EQ(m_boxes.shown, Lines{});
}

// The encoder calibration's cards by step (175) and reading (506): the
// prompt shown and the keys beside it.
TEST_F(ServiceSettingsPages, encoderCalibration_showsThePromptAndKeysOfStepAndReading)
{
    open(105);
    UIF::CUIFWidget* const calibration = page(105);
    UIF::CUIFCardDeck* const steps = deckAt(calibration, {"10,170,450,100"});
    ASSERT_NE(steps, nullptr);
    UIF::CUIFCardDeck* const above = deckAt(cardOf(steps, 1), {"5,60,450,40"});
    ASSERT_NE(above, nullptr);
    UIF::CUIFCardDeck* within = nullptr;
    UIF::CUIFCardDeck* confirm = nullptr;
    runOn(m_thread, [&] {
        within = dynamic_cast<UIF::CUIFCardDeck*>(UIF::CUIFWidget::asWidget(above->card(1)->widget()->getFirstChild()));
    });
    ASSERT_NE(within, nullptr);
    runOn(m_thread, [&] {
        for (PegThing* child = within->card(1)->widget()->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(child)) {
                confirm = deck;
            }
        }
    });
    ASSERT_NE(confirm, nullptr);
    // What the step card shows: the loop-lift prompt with ESC, the grey
    // prompt with ESC, or the green one alone or with OK.
    const auto state = [&]() -> std::string {
        if (shown(steps) == 0) {
            return "loop lift, ESC";
        }
        if (shown(above) == 0 || shown(within) == 0) {
            return "grey, ESC";
        }
        return shown(confirm) == 1 ? "green, OK" : "green";
    };
    const struct {
        float step;
        std::int32_t reading;
        const char* shows;
    } kCases[] = {
        {0.0f, 332, "loop lift, ESC"}, {1.0f, 300, "grey, ESC"}, {1.0f, 329, "grey, ESC"}, {1.0f, 330, "green"},
        {1.0f, 335, "green"},          {1.0f, 336, "grey, ESC"}, {2.0f, 329, "grey, ESC"}, {2.0f, 335, "green, OK"},
        {2.0f, 332, "green, OK"},      {2.0f, 336, "grey, ESC"},
    };
    for (const auto& one : kCases) {
        SCOPED_TRACE(std::to_string(one.step) + " " + std::to_string(one.reading));
        publish(kStepId, new PARI::CVariant(one.step));
        publish(kReadingId, new PARI::CVariant(one.reading));
        EXPECT_EQ(state(), one.shows);
    }

    // The step keys: the first asks for step 1, the second for step 2 and
    // then saves; ESC and OK answer.
    requests();
    publish(kStepId, new PARI::CVariant(0.0f));
    tap(10 + 140 + 100, 170 + 10 + 15);
    EXPECT_EQ(requests(), Lines{"175=1"});
    tap(10 + 380 + 30, 170 + 60 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 1"});
    publish(kStepId, new PARI::CVariant(1.0f));
    tap(10 + 140 + 100, 170 + 10 + 15);
    EXPECT_EQ(requests(), (Lines{"175=2", "Save"}));
    publish(kStepId, new PARI::CVariant(2.0f));
    publish(kReadingId, new PARI::CVariant(333));
    tap(10 + 5 + 380 + 30, 170 + 60 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 0"});
}

// "4h": the angle (151) lights the top reference only strictly between 175
// and 185, the low one below 10.
TEST_F(ServiceSettingsPages, encoderCheck_lightsTheReferencePositionsInsideTheirWindows)
{
    open(51);
    UIF::CUIFWidget* const encoder = at(page(51), {"5,40,450,180", "5,0,450,180"});
    UIF::CUIFCardDeck* const topOuter = deckAt(encoder, {"23,32,182,29", "0,0,182,29"});
    UIF::CUIFCardDeck* const low = deckAt(encoder, {"23,140,182,29", "0,0,182,29"});
    ASSERT_NE(topOuter, nullptr);
    ASSERT_NE(low, nullptr);
    UIF::CUIFCardDeck* topInner = nullptr;
    runOn(m_thread, [&] {
        topInner =
            dynamic_cast<UIF::CUIFCardDeck*>(UIF::CUIFWidget::asWidget(topOuter->card(1)->widget()->getFirstChild()));
    });
    ASSERT_NE(topInner, nullptr);
    const auto top = [&] {
        return shown(topOuter) == 0 ? std::string("stylePositionTopPaleLarge") : shownLook(topInner);
    };
    const struct {
        float angle;
        const char* top;
        const char* low;
    } kCases[] = {
        {0.0f, "stylePositionTopPaleLarge", "stylePositionLowGreen"},
        {9.0f, "stylePositionTopPaleLarge", "stylePositionLowGreen"},
        {10.0f, "stylePositionTopPaleLarge", "stylePositionLowPale"},
        {175.0f, "stylePositionTopPaleLarge", "stylePositionLowPale"},
        {175.5f, "stylePositionTopGreen", "stylePositionLowPale"},
        {180.0f, "stylePositionTopGreen", "stylePositionLowPale"},
        {185.0f, "stylePositionTopPale", "stylePositionLowPale"},
        {270.0f, "stylePositionTopPale", "stylePositionLowPale"},
    };
    for (const auto& one : kCases) {
        SCOPED_TRACE(one.angle);
        publish(kAngleId, new PARI::CVariant(one.angle));
        EXPECT_EQ(top(), one.top);
        EXPECT_EQ(shownLook(low), one.low);
    }
    publish(kAngleId, new PARI::CVariant(180.0f));
    EXPECT_TRUE(expectScreen("encoder_check_top.png"));
    publish(kAngleId, new PARI::CVariant(9.0f));
    EXPECT_TRUE(expectScreen("encoder_check_low.png"));
    requests();
    tap(335 + 30, 228 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 0"});
}

// The test-run pages: the test key starts and stops; the main motor's page
// starts at each visit and keeps ESC while the test runs.
TEST_F(ServiceSettingsPages, testRuns_theKeyStartsAndStops_andTheMainMotorStartsAsItShows)
{
    for (const std::int32_t subMode : {84, 76, 77, 99, 80, 98}) {
        SCOPED_TRACE(subMode);
        open(subMode);
        UIF::CUIFWidget* const esc = at(page(subMode), {"410,228,60,41"});
        requests();
        tap(198 + 41, 48 + 29);
        EXPECT_EQ(requests(), Lines{"Command 0"});
        respond(1);
        EXPECT_FALSE(visible(esc));
        tap(198 + 41, 48 + 29);
        EXPECT_EQ(requests(), Lines{"Command 2"});
        respond(0);
        EXPECT_TRUE(visible(esc));
        enter(2, 1);
    }
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        requests();
        open(96);
        EXPECT_EQ(requests(), Lines{"Command 0"});
        respond(1);
        UIF::CUIFWidget* const esc = at(page(96), {"410,228,60,41"});
        UIF::CUIFWidget* const ok = at(page(96), {"335,228,60,41"});
        EXPECT_TRUE(visible(esc));
        EXPECT_FALSE(visible(ok));
        respond(3);
        EXPECT_TRUE(visible(ok));
        tap(410 + 30, 228 + 20);
        EXPECT_EQ(requests(), Lines{"Confirmed 1"});
        enter(2, 1);
    }
}

}  // namespace
}  // namespace servicewintest
