// The last service pages: the position tests, feed dog, clamping magnet, PS2, duration run, thread tension
// measurements, hoop recognition, noise level, tie-on and reference-point pages against their transcribed rows, the
// scripts and tests they start, the result cards by the measured codes, the answers in their order, and the
// reference-point pop-up's arrows, confirm and cancel.
#include "ServiceWinFixture.h"

#include "CMDI/CommandCreators.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "MSGI/IMsgSender.h"
#include "MSGI/MessageCreators.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UICStp/CUICStpModelCalibrateReferencePoint.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UIF/CUIFWidget.h"

namespace servicewintest {
namespace {

constexpr std::int32_t kOffsetXId = 133;
constexpr std::int32_t kOffsetYId = 134;
constexpr std::int32_t kFeedDogUpId = 55;
constexpr std::int32_t kResultCodeId = 175;
constexpr std::int32_t kTensionStepsDoneId = 429;
constexpr std::int32_t kCalibrationCodeId = 506;
constexpr int kOkTap[] = {335 + 30, 228 + 20};
constexpr int kEscTap[] = {410 + 30, 228 + 20};

// The owner of the offsets: logs each request as the requests do, keeps it
// as the current value and broadcasts it.
class COffsetOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                     public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    explicit COffsetOwner(testsupport::CLineLog& log) : m_log(log)
    {
        setServing(kOffsetXId, true);
        setServing(kOffsetYId, true);
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        m_log.add(testsupport::parameterChangeLine(message));
        const PARI::CParameterRef& requested = message.getParameter();
        auto* kept = new PARI::CParameter(requested->getId(), new PARI::CVariant(0), new PARI::CVariant(-100),
                                          new PARI::CVariant(100));
        if (PARI::isParameterValueSet(requested)) {
            kept->setUserValue(requested->getValue()->clone());
        }
        const PARI::CParameterRef ref(kept);
        PARI::CCurrentValueTable::getInstance().store(ref);
        sendMsgPARParameterChanged(ref);
    }

private:
    testsupport::CLineLog& m_log;
};

class ServiceLastPages : public ServicePageFixture {
protected:
    void SetUp() override
    {
        ServicePageFixture::SetUp();
        MSGI::registerMessageCreators();
        CMDI::registerCommandCreators();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        m_offsets = makeOn<COffsetOwner>(m_peerThread, m_requests->log);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_offsets);
        ServicePageFixture::TearDown();
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }
    std::vector<std::int32_t> servedParameters() const override { return {kTensionStepsDoneId}; }
    // The offsets as their owner keeps them.
    void setOffsets(std::int32_t x, std::int32_t y)
    {
        for (const auto& [id, value] : {std::pair{kOffsetXId, x}, std::pair{kOffsetYId, y}}) {
            auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(0),
                                                   new PARI::CVariant(-100), new PARI::CVariant(100));
            parameter->setUserValue(new PARI::CVariant(value));
            const PARI::CParameterRef ref(parameter);
            PARI::CCurrentValueTable::getInstance().store(ref);
            PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(ref);
        }
        settle();
        pump();
    }
    std::int32_t offset(std::int32_t id)
    {
        const PARI::CParameterRef kept = PARI::CCurrentValueTable::getInstance().get(id);
        return kept && PARI::isParameterValueSet(kept) ? kept->getValue()->getLong() : -999;
    }
    // The calibration model at `step`, as its states show it.
    void referenceStep(float step)
    {
        runOn(m_thread, [&] { window().getModelCalibrateReferencePoint()->showStep(step); });
        settle();
        pump();
    }
    void reportHoopType(std::uint16_t type)
    {
        runOn(m_peerThread, [&] {
            MSGI::IMsgSender module(&EBYI::CMsgEBYHoopStatus::getClassChannel());
            auto* message = new EBYI::CMsgEBYHoopStatus;
            message->setHoopType(type);
            module.send(message);
        });
        settle();
        pump();
    }
    // The requests other than the offsets' changes.
    Lines answers()
    {
        Lines found;
        for (const std::string& line : requests()) {
            if (line.rfind("133=", 0) != 0 && line.rfind("134=", 0) != 0) {
                found.push_back(line);
            }
        }
        return found;
    }

    std::unique_ptr<COffsetOwner> m_offsets;
};

TEST_F(ServiceLastPages, thePages_areTheirTablesRows_withTheirPicturesAndParameters)
{
    expectPagesAsTranscribed(VXK_SERVICEWIN_LAST_PAGES_FILE,
                             {157, 158, 46, 100, 58, 147, 127, 126, 154, 128, 106, 148});
}

// Only "6u" starts its test on show; the others wait for their key.
TEST_F(ServiceLastPages, entering_onlyTheNoiseLevelPageStartsItsTest_atEveryShowing)
{
    const struct {
        std::int32_t subMode;
        bool starts;
    } kRows[] = {{157, false}, {158, false}, {46, false}, {100, false}, {58, false}, {147, false},
                 {154, false}, {106, false}, {128, true}, {128, true},  {148, false}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.subMode);
        EXPECT_EQ(commandsOnEntry(row.subMode), row.starts ? Lines{"Command 0"} : Lines{});
    }
}

// The answers first, then the page's own messages; the duration run's ESC
// works while the run reports 1 or 2.
TEST_F(ServiceLastPages, answers_confirmFirst_thenTheMeasurementPagesMarkAndSaveOrClear)
{
    const struct {
        std::int32_t subMode;
        std::int64_t response;
        int x;
        int y;
        Lines sent;
    } kRows[] = {
        {127, 3, kOkTap[0], kOkTap[1], {"Confirmed 0", "429=1", "Save"}},
        {127, 4, kEscTap[0], kEscTap[1], {"Confirmed 1", "Clear 2"}},
        {127, 1, kEscTap[0], kEscTap[1], {}},
        {126, 3, kOkTap[0], kOkTap[1], {"Confirmed 0", "429=1", "Save"}},
        {126, 0, kEscTap[0], kEscTap[1], {"Confirmed 1", "Clear 2"}},
        {147, 1, kEscTap[0], kEscTap[1], {"Confirmed 1"}},
        {147, 2, kOkTap[0], kOkTap[1], {"Confirmed 0"}},
        {157, 3, kOkTap[0], kOkTap[1], {"Confirmed 0"}},
        {158, 1, kEscTap[0], kEscTap[1], {}},
        {46, 0, kOkTap[0], kOkTap[1], {}},
        {46, 0, kEscTap[0], kEscTap[1], {"Confirmed 1"}},
        {100, 3, kOkTap[0], kOkTap[1], {"Confirmed 0"}},
        {58, 4, kEscTap[0], kEscTap[1], {"Confirmed 1"}},
        {154, 1, kOkTap[0], kOkTap[1], {"Confirmed 0"}},
        {128, 1, 420 + 30, 230 + 20, {"Confirmed 1"}},
        {128, 3, 350 + 30, 230 + 20, {"Confirmed 0"}},
        {128, 4, 350 + 30, 230 + 20, {}},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::to_string(row.subMode) + " " + std::to_string(row.response));
        enter(2, 1);
        open(row.subMode);
        // The measurement pages show once 429 has a value.
        publishBool(kTensionStepsDoneId, false);
        respond(static_cast<std::uint32_t>(row.response));
        requests();
        tap(row.x, row.y);
        EXPECT_EQ(answers(), row.sent);
    }
}

// "6r": the result card by 175 (none outside 0 to 4, 4 the machine without
// a tension gauge); "6s": the card by 506, its last beyond the cards.
TEST_F(ServiceLastPages, measurementResults_followTheirCodes_andBeyondTheLastCardTheTimeout)
{
    open(127);
    publishBool(kTensionStepsDoneId, false);
    UIF::CUIFWidget* const weight = at(at(page(127), "0,0,480,272"), "169,52,300,170");
    ASSERT_NE(weight, nullptr);
    const struct {
        std::int32_t code;
        const char* look;
    } kWeights[] = {{0, "styleResultWeightTooHigh"},
                    {1, "styleResultDifferenceOk"},
                    {2, "styleResultWeightTooLow"},
                    {3, "styleResultUserInterrupt"},
                    {4, "styleResultNoTensionGauge"},
                    {5, "-"},
                    {-1, "-"},
                    {1, "styleResultDifferenceOk"}};
    for (const auto& one : kWeights) {
        SCOPED_TRACE(one.code);
        publish(kResultCodeId, one.code, -1, 10);
        EXPECT_EQ(lineLook(weight), one.look);
    }

    open(126);
    publishBool(kTensionStepsDoneId, false);
    UIF::CUIFWidget* const result = at(at(page(126), "0,0,480,272"), "0,226,327,46");
    ASSERT_NE(result, nullptr);
    const struct {
        std::int32_t code;
        const char* look;
    } kCodes[] = {{0, "styleStatusThreadTensionGr"},      {1, "styleStatusSuccessful"},
                  {2, "styleStatusUserInterrupt"},        {3, "styleStatusControlTimeout"},
                  {4, "styleStatusCommunicationTimeout"}, {9, "styleStatusCommunicationTimeout"}};
    for (const auto& one : kCodes) {
        SCOPED_TRACE(one.code);
        publish(kCalibrationCodeId, one.code, 0, 10);
        EXPECT_EQ(lineLook(result), one.look);
    }
    EXPECT_NE(text(shownCard(result)).find("\"Communication timeout to sensor!\""), std::string::npos);
}

// "6r"'s bottom line: the weight at rest and once the measurement passed,
// the script's status line while it runs and once it failed.
TEST_F(ServiceLastPages, weightMeasurement_bottomLineShowsTheStatusWhileRunningAndFailed_theWeightOtherwise)
{
    open(127);
    publishBool(kTensionStepsDoneId, false);
    UIF::CUIFWidget* const bottom = at(at(page(127), "0,0,480,272"), "0,226,327,46");
    ASSERT_NE(bottom, nullptr);
    const struct {
        std::uint32_t response;
        const char* look;
    } kLines[] = {{1, "styleStatusBarScriptText"},     {2, "styleStatusBarScriptText"},
                  {4, "styleStatusBarScriptText"},     {0, "styleValueThreadTensionGrams"},
                  {3, "styleValueThreadTensionGrams"}, {4, "styleStatusBarScriptText"}};
    for (const auto& one : kLines) {
        SCOPED_TRACE(one.response);
        respond(one.response);
        EXPECT_EQ(lineLook(bottom), one.look);
    }
}

// "3d": "ON" on green while the feed dog is down (55 false), "OFF" on pale
// yellow while it is up.
TEST_F(ServiceLastPages, feedDog_onGreenWhileDown_offPaleYellowWhileUp)
{
    open(46);
    UIF::CUIFWidget* const indicator = at(page(46), "21,122,441,58");
    ASSERT_NE(indicator, nullptr);
    publishBool(kFeedDogUpId, false);
    EXPECT_FALSE(selected(indicator));
    EXPECT_TRUE(expectScreen("feed_dog_down.png"));
    publishBool(kFeedDogUpId, true);
    EXPECT_TRUE(selected(indicator));
    EXPECT_TRUE(expectScreen("feed_dog_up.png"));
}

// "6k": before any response "Press Thread Cutter" with ESC; 7 shows the
// failure; OK only on "Test done".
TEST_F(ServiceLastPages, tieOn_linesByResponse_okOnlyOnTestDone)
{
    open(106);
    UIF::CUIFWidget* const lines = at(page(106), "0,226,480,46");
    ASSERT_NE(lines, nullptr);
    const struct {
        std::int64_t response;
        const char* text;
        bool esc;
        bool ok;
    } kResponses[] = {
        {-1, "\"Press Thread Cutter\"", true, false},
        {1, "\"Running (Press Thread Cutter Button Again To Continue)\"", false, false},
        {2, "\"Press Thread Cutter for next Step\"", false, false},
        {3, "\"Test done\"", true, true},
        {7, "\"Test failed!\"", true, false},
    };
    for (const auto& one : kResponses) {
        SCOPED_TRACE(one.response);
        if (one.response >= 0) {
            respond(static_cast<std::uint32_t>(one.response));
        } else {
            // A deck built on a hidden page takes its card with the first
            // change of the test state.
            respond(1);
            respond(0);
        }
        UIF::CUIFWidget* const card = shownCard(lines);
        ASSERT_NE(card, nullptr);
        EXPECT_NE(text(card).find(one.text), std::string::npos) << text(card);
        UIF::CUIFWidget* const esc = at(card, "410,2,60,41");
        UIF::CUIFWidget* const ok = at(card, "335,2,60,41");
        EXPECT_EQ(esc != nullptr && visible(esc), one.esc);
        EXPECT_EQ(ok != nullptr && visible(ok), one.ok);
    }
}

// The reference point: the hourglass until the hoop is centred; a held
// arrow steps its offsets by 5 per repeat; confirm answers, keeps and
// saves; cancel answers and puts the offsets of the opening back.
TEST_F(ServiceLastPages, referencePoint_arrowsStepBy5_confirmKeepsAndSaves_cancelRestores)
{
    setOffsets(10, 20);
    open(148);
    UIF::CUIFWidget* const calibration = at(page(148), "0,0,480,272");
    ASSERT_NE(calibration, nullptr);
    referenceStep(0.0f);
    EXPECT_EQ(lineLook(calibration), "stylePictureHourglass");
    referenceStep(1.0f);
    ASSERT_EQ(lineLook(calibration), "stylePicturePopupPanel");
    requests();

    // The right column's middle arrow (141, 68 in the pad at 141, 28), held.
    constexpr int kRight[] = {141 + 141 + 22, 28 + 68 + 22};
    pointer(PegMsg::kPointerDown, kRight[0], kRight[1]);
    settle();
    pump();
    // The first repeat after 9 ticks of 50 ms, then every 7.
    ticks(9 + 7);
    pointer(PegMsg::kPointerUp, kRight[0], kRight[1]);
    settle();
    pump();
    const Lines held = requests();
    ASSERT_GE(held.size(), 2u);
    for (std::size_t k = 0; k < held.size(); ++k) {
        EXPECT_EQ(held[k], "133=" + std::to_string(10 + 5 * static_cast<int>(k + 1)));
    }
    const std::int32_t moved = offset(kOffsetXId);
    EXPECT_EQ(moved, 10 + 5 * static_cast<int>(held.size()));
    EXPECT_EQ(offset(kOffsetYId), 20);

    // Confirm: the OK answer, then the save; the offsets stay, also when the
    // pop-up goes.
    tap(336 + 41, 222 + 22);
    EXPECT_EQ(requests(), (Lines{"Confirmed 0", "Save"}));
    referenceStep(2.0f);
    EXPECT_EQ(requests(), Lines{});
    EXPECT_EQ(offset(kOffsetXId), moved);

    // Opened again: the top-left arrow raises Y and lowers X; cancel puts
    // the offsets of this opening back and saves nothing.
    referenceStep(1.0f);
    tap(141 + 13 + 22, 28 + 4 + 22);
    EXPECT_EQ(requests(), (Lines{"134=25", "133=" + std::to_string(moved - 5)}));
    tap(257 + 41, 222 + 22);
    const Lines cancelled = requests();
    ASSERT_FALSE(cancelled.empty());
    EXPECT_EQ(cancelled.front(), "Confirmed 1");
    EXPECT_EQ(std::count(cancelled.begin(), cancelled.end(), "Save"), 0);
    EXPECT_EQ(offset(kOffsetXId), moved);
    EXPECT_EQ(offset(kOffsetYId), 20);
    referenceStep(2.0f);
    EXPECT_EQ(requests(), Lines{});

    // Leaving the page without an answer puts them back too.
    referenceStep(1.0f);
    tap(141 + 77 + 22, 28 + 4 + 22);
    EXPECT_EQ(offset(kOffsetYId), 25);
    enter(2, 1);
    EXPECT_EQ(offset(kOffsetYId), 20);
    const Lines left = requests();
    EXPECT_EQ(std::count(left.begin(), left.end(), "Save"), 0);
}

// The hoop picture by the reported hoop type: 5 its picture, 0 a framed card
// without a picture, 1 none.
TEST_F(ServiceLastPages, referencePoint_theHoopPictureFollowsTheHoopType)
{
    open(148);
    referenceStep(1.0f);
    UIF::CUIFWidget* const popup = shownCard(at(page(148), "0,0,480,272"));
    ASSERT_NE(popup, nullptr);
    UIF::CUIFWidget* const hoops = at(popup, "84,42,62,100");
    ASSERT_NE(hoops, nullptr);
    const struct {
        std::uint16_t type;
        const char* look;
    } kTypes[] = {{5, "stylePictureHoopMediumSelected"},
                  {1, "-"},
                  {15, "stylePictureHoopOvalSelected"},
                  {2, "stylePictureHoopMedorSelection"}};
    for (const auto& one : kTypes) {
        SCOPED_TRACE(one.type);
        reportHoopType(one.type);
        EXPECT_EQ(lineLook(hoops), one.look);
    }
    // 0: the framed card without a picture, the deck's first; its frame has
    // no colour, so the deck may leave it out as a card that draws nothing.
    reportHoopType(0);
    EXPECT_EQ(modelValue(hoops), 0.0f);
    UIF::CUIFWidget* const none = shownCard(hoops);
    EXPECT_TRUE(none == nullptr || none == cardAt(hoops, 0));
    EXPECT_EQ(text(cardAt(hoops, 0)).find("bg \""), std::string::npos);
    reportHoopType(5);
    EXPECT_NE(text(shownCard(hoops)).find("BUTTONPANELHOOPSELECTIONMEDIUMSELECTED"), std::string::npos);
}

// "7k": without listed hoops (first hoop index negative) the hoop area
// shows only its empty panels.
TEST_F(ServiceLastPages, hoopRecognition_withoutAHoopTheAreaIsEmpty)
{
    open(154);
    UIF::CUIFWidget* const hoops = at(page(154), "8,105,465,120");
    ASSERT_NE(hoops, nullptr);
    UIF::CUIFWidget* const card = shownCard(hoops);
    EXPECT_TRUE(card == nullptr || card == cardAt(hoops, 1));
}

}  // namespace
}  // namespace servicewintest
