// The content of the embroidery window's setting cards 2 (thread tension), 3 (needle and stitch plate) and 6 (presser foot): their trees against the transcribed rows, which variant of the tension card shows, the keys that save the settings or run the service scripts, the needle lists' marking and pages, and the foot card's grid and machine function.
#include "EbyCardsFixture.h"
#include "EbyKnobNotes.h"

#include "support/CTempFolder.h"
#include "support/TranscribedTrees.h"

#include "UICSrc/CUICSrcModelTTACalibration.h"
#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIVFMActionDelegator.h"
#include "UICI/IUIAction.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFValueButton.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CZIPFileHandler.h"
#include "TCSI/ModuleChannels.h"
#include "VFMI/CMsgVFMVirtualFunction.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>

namespace ebywintest::cardstest {
namespace {

using Lines = std::vector<std::string>;

constexpr std::int32_t kThreadTension = 131;
constexpr std::int32_t kTensionOffset = 16;
constexpr std::int32_t kExpertMode = 695;
constexpr std::int32_t kWelcomeText = 259;
constexpr std::int32_t kLowerStepsOffset = 630;
constexpr std::int32_t kHigherStepsOffset = 629;
constexpr std::int32_t kHighestStepsOffset = 632;

// Where the keys of card 2 lie on the screen (the content panel at x 48).
constexpr int kUserPlusX = 48 + 304 + 26;
constexpr int kUserKeysY = 99 + 24;
constexpr int kBarPlusX = 48 + 143 + 197 + 26;
constexpr int kBarKeysY = 217 + 24;
constexpr int kOffsetsX = 48 + 14;
constexpr int kOffsetsY = 43;

// The tension card's variants.
enum class EVariant : std::uint8_t { kService, kUser, kDebug };

class EbyWinCards : public EbyCardsFixture {
protected:
    void publishTensionCard(float tension = 3.0f, float offset = 0.0f, float lowerSteps = 0.0f)
    {
        publishRange(kThreadTension, 3.0f, 0.0f, 9.0f, tension);
        publishRange(kTensionOffset, 0.0f, -1.0f, 1.0f, offset);
        publishRange(kLowerStepsOffset, 0.0f, -10.0f, 10.0f, lowerSteps);
        publishRange(kHigherStepsOffset, 0.0f, -10.0f, 10.0f, 0.0f);
        publishRange(kHighestStepsOffset, 0.0f, -10.0f, 10.0f, 0.0f);
    }
    void setRunMode(std::int32_t runMode)
    {
        runOn(m_ui, [&] { window()->getModelRunMode()->setRunMode(runMode); });
        pump();
    }
    void setExpertMode(bool on) { publish(new PARI::CParameter(kExpertMode, new PARI::CVariant(on))); }
    // The hidden debug mode follows the welcome text.
    void setDebugMode(bool on) { publishText(kWelcomeText, on ? "VORNA" : "Welcome"); }
    // The tension card's variant on show, with its card panel.
    EVariant variant(UIF::CUIFWidget** card = nullptr)
    {
        EVariant shownVariant = EVariant::kUser;
        UIF::CUIFWidget* const content = contentOf(2);
        runOn(m_ui, [&] {
            auto* debug = dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(content).at(0));
            if (shownIndex(debug) == 1) {
                shownVariant = EVariant::kDebug;
            } else {
                auto* byRunMode = dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(shown(debug)).at(0));
                shownVariant = shownIndex(byRunMode) == 0 ? EVariant::kService : EVariant::kUser;
                debug = byRunMode;
            }
            if (card != nullptr) {
                *card = shown(debug);
            }
        });
        return shownVariant;
    }
    static std::size_t saves(const Lines& lines)
    {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), "save"));
    }
};

TEST_F(EbyWinCards, contentsOfCards2_3And6_matchTheirTranscribedRows)
{
    build();
    const std::map<std::string, Lines> trees = testsupport::transcribedTrees(VXK_EBYWIN_CARDS_FILE);
    for (const std::size_t card : {2U, 3U, 6U}) {
        SCOPED_TRACE(card);
        UIF::CUIFWidget* const content = contentOf(card);
        ASSERT_NE(content, nullptr);
        Lines listed;
        runOn(m_ui, [&] { listed = widgetLines(content); });
        const auto found = trees.find("card " + std::to_string(card));
        ASSERT_NE(found, trees.end());
        EXPECT_EQ(listed, found->second);
    }
}

TEST_F(EbyWinCards, tensionCard_theDebugModeShowsTheDebugCard_elseTheServiceRunModeTheServiceCard)
{
    build();
    publishTensionCard();
    struct SCase {
        std::int32_t runMode;
        bool expert;
        bool debug;
        EVariant shows;
    };
    const SCase cases[] = {
        {2, false, false, EVariant::kService}, {2, true, false, EVariant::kService}, {0, false, false, EVariant::kUser},
        {1, true, false, EVariant::kUser},     {6, false, false, EVariant::kUser},   {1, false, true, EVariant::kDebug},
        {2, true, true, EVariant::kDebug},
    };
    showMode(2.0f);
    for (const SCase& test : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "run mode " << test.runMode << " expert " << test.expert << " debug " << test.debug);
        setRunMode(test.runMode);
        setExpertMode(test.expert);
        setDebugMode(test.debug);
        UIF::CUIFWidget* card = nullptr;
        EXPECT_EQ(variant(&card), test.shows);
        if (test.shows != EVariant::kService) {
            continue;
        }
        runOn(m_ui, [&] {
            const std::vector<UIF::CUIFWidget*> parts = childWidgets(card);
            ASSERT_EQ(parts.size(), 5U);
            // The grey panel, or the calibration picture in expert mode.
            auto* picture = dynamic_cast<UIF::CUIFCardDeck*>(parts[2]);
            EXPECT_EQ(shownIndex(picture), test.expert ? 1 : 0);
            EXPECT_EQ(dynamic_cast<UICSrc::CUICSrcModelTTACalibration*>(shown(picture)->model()) != nullptr,
                      test.expert);
            // No offsets without expert mode; the script keys in any case.
            const std::vector<UIF::CUIFWidget*> offsets = childWidgets(parts[4]);
            ASSERT_EQ(offsets.size(), 4U);
            // (A card that draws nothing, as the empty one, counts as none shown.)
            UIF::CUIFWidget* const editor = shown(dynamic_cast<UIF::CUIFCardDeck*>(offsets[0]));
            EXPECT_EQ(editor != nullptr ? childWidgets(editor).size() : 0U, test.expert ? 9U : 0U);
            for (const std::size_t key : {1U, 2U}) {
                auto* script = dynamic_cast<UIF::CUIFValueButton*>(offsets[key]);
                ASSERT_NE(script, nullptr);
                EXPECT_EQ(script->step(), 0.0f);
                EXPECT_TRUE(script->isShown());
            }
        });
    }
    // The diagnostics of the user card show only in the debug mode.
    setRunMode(0);
    setDebugMode(false);
    UIF::CUIFWidget* user = nullptr;
    ASSERT_EQ(variant(&user), EVariant::kUser);
    runOn(m_ui, [&] {
        UIF::CUIFWidget* const diagnostics = childWidgets(user).at(6);
        EXPECT_FALSE(diagnostics->isVisible());
    });
}

TEST_F(EbyWinCards, tensionCard_offsetKeysSaveWhenReleased_tensionKeysDoNot_andStopAtTheLimits)
{
    build();
    publishTensionCard();
    setDebugMode(true);
    showMode(2.0f);
    ASSERT_EQ(variant(), EVariant::kDebug);
    requests();

    // The lower offset's plus key of the debug card: the step on the press,
    // the save on the release, once.
    press(kOffsetsX + 74 + 26, kOffsetsY + 1 + 24);
    EXPECT_EQ(requests(), Lines{"630=1"});
    release(kOffsetsX + 74 + 26, kOffsetsY + 1 + 24);
    EXPECT_EQ(requests(), Lines{"save"});

    // The tension's plus key steps and saves nothing.
    tap(kBarPlusX, kBarKeysY);
    EXPECT_EQ(requests(), Lines{"131=3.025"});

    // At its upper limit the key is disabled and asks for nothing.
    publishRange(kThreadTension, 3.0f, 0.0f, 9.0f, 9.0f);
    tap(kBarPlusX, kBarKeysY);
    EXPECT_EQ(requests(), Lines{});
    UIF::CUIFWidget* card = nullptr;
    variant(&card);
    runOn(m_ui, [&] {
        auto* plus = dynamic_cast<UIF::CUIFValueButton*>(childWidgets(childWidgets(card).at(3)).at(2));
        ASSERT_NE(plus, nullptr);
        EXPECT_FALSE(plus->isEnabled());
        EXPECT_EQ(plus->valueModel()->value(), 9.0f);
    });
}

TEST_F(EbyWinCards, userCard_theOffsetResetShowsWhileTheOffsetIsSet_andSavesOnceWhenItGoes)
{
    build();
    publishTensionCard();
    setDebugMode(false);
    showMode(2.0f);
    UIF::CUIFWidget* card = nullptr;
    ASSERT_EQ(variant(&card), EVariant::kUser);
    UIF::CUIFCardDeck* reset = nullptr;
    runOn(m_ui, [&] {
        reset = dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(card).at(0));
        ASSERT_NE(reset, nullptr);
        // The empty card draws nothing, so the deck counts as showing none.
        EXPECT_NE(shownIndex(reset), 1);
    });
    ASSERT_NE(reset, nullptr);

    // The tension's plus key of the user card saves nothing either.
    tap(kUserPlusX, kUserKeysY);
    EXPECT_EQ(requests(), Lines{"131=3.025"});

    publishRange(kTensionOffset, 0.0f, -1.0f, 1.0f, 0.1f);
    runOn(m_ui, [&] {
        ASSERT_EQ(shownIndex(reset), 1);
        const PegRect& rect = childWidgets(shown(reset)).at(0)->getRect();
        EXPECT_EQ(rect.left, 48 + 23);
        EXPECT_EQ(rect.top, 49);
        EXPECT_EQ(rect.right - rect.left + 1, 106);
        EXPECT_EQ(rect.bottom - rect.top + 1, 48);
    });
    requests();
    // A tap restores the default; the key goes and the settings are saved once.
    tap(48 + 23 + 53, 49 + 24);
    EXPECT_EQ(requests(), (Lines{"16=0.000", "save"}));
    runOn(m_ui, [&] { EXPECT_NE(shownIndex(reset), 1); });
    showMode(0.0f);
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(EbyWinCards, scriptKeys_runTheirScriptWhenReleased_butNotWithTheLowerOffsetAtItsLimit)
{
    // The program's data directory with the built service scripts.
    testsupport::CTempFolder folder;
    const std::string data = folder.path() + "/bin/AppData";
    std::filesystem::create_directories(data + "/PC_CARD");
    FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(folder.path() + "/bin/SimulatorVelmoraQ71"));
    struct SFactoryGone {
        ~SFactoryGone() { FSAI::IAbstractFactory::destroyInstance(); }
    } factoryGone;
    // Reads the members of the archives.
    const auto zip = std::make_unique<PLA::CZIPFileHandler>();
    build();
    setRunMode(2);
    setExpertMode(false);
    setDebugMode(false);
    publishTensionCard(3.0f, 0.0f, -10.0f);
    showMode(2.0f);
    ASSERT_EQ(variant(), EVariant::kService);
    requests();
    const int minusX = kOffsetsX + 26;
    const int plusX = kOffsetsX + 74 + 26;
    const int keysY = kOffsetsY + 173 + 24;
    // At the lower limit neither key reacts.
    tap(minusX, keysY);
    tap(plusX, keysY);
    EXPECT_EQ(requests(), Lines{});

    // Without the archive: the command framework's Error line only, and the
    // card stays usable.
    publishRange(kLowerStepsOffset, 0.0f, -10.0f, 10.0f, -9.0f);
    traceRecorder().clearLines();
    tap(plusX, keysY);
    EXPECT_EQ(requests(), Lines{"630=-9"});
    EXPECT_EQ(traceRecorder().countLines(TCSI::Channel::CMDI, TCSI::kError,
                                         "Failed to load: servicescriptsstandard.zip|_inc_tta_service_offset.xml"),
              1U);
    tap(kBarPlusX, kBarKeysY);
    EXPECT_EQ(requests(), Lines{"131=3.025"});

    // With the archive each runs its script when released, not when pressed; the
    // keys step nothing (each asks for the value there is) and save nothing.
    std::filesystem::copy_file(std::string(VXK_BUILT_DATA_DIR) + "/servicescriptsstandard.zip",
                               data + "/servicescriptsstandard.zip");
    press(minusX, keysY);
    EXPECT_EQ(requests(), Lines{"630=-9"});
    release(minusX, keysY);
    EXPECT_EQ(requests(), Lines{"output Thread tension service offset lowered: 0"});
    tap(plusX, keysY);
    EXPECT_EQ(requests(), (Lines{"630=-9", "output Thread tension service offset: 0"}));
}

TEST_F(EbyWinCards, needleCard_marksTheFirstItem_bindsNoEntryBeyondTheLast_andSavesOnceWhenTheTypePageIsLeft)
{
    build();
    publishText(533, "80,90,100");
    publishText(220, "80");
    publishText(221, "90");
    publishText(534, "80");
    showMode(3.0f);
    UIF::CUIFWidget* const content = contentOf(3);
    UIF::CUIFCardDeck* pages = nullptr;
    runOn(m_ui, [&] {
        pages = dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(content).at(0));
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(shownIndex(pages), 0);
        auto* needles = dynamic_cast<UIF::CUIFList*>(childWidgets(childWidgets(shown(pages)).at(1)).at(0));
        ASSERT_NE(needles, nullptr);
        const std::vector<UIF::CUIFWidget*> items = childWidgets(needles);
        ASSERT_EQ(items.size(), 13U);
        // Current and recommended: card 4 of the first item's deck, which
        // takes the item's model as its selector.
        auto* marking = dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(items[0]).at(0));
        ASSERT_NE(marking, nullptr);
        EXPECT_EQ(marking->selector(), items[0]->model());
        EXPECT_EQ(marking->selector()->value(), 4.0f);
        EXPECT_TRUE(items[0]->model()->isSelected());
        EXPECT_FALSE(items[1]->model()->isSelected());
        // Three needles: the other ten items show no entry.
        for (std::size_t item = 3; item < items.size(); ++item) {
            EXPECT_EQ(items[item]->model(), nullptr) << item;
        }
    });
    ASSERT_NE(pages, nullptr);

    // To the type page, then away through the marker (on release): one save.
    requests();
    tap(48 + 6 + 5 + 349 + 30, 50 + 32);
    runOn(m_ui, [&] { EXPECT_EQ(shownIndex(pages), 1); });
    EXPECT_EQ(requests(), Lines{});
    press(25, 157);
    EXPECT_EQ(mode(), 3.0f);
    release(25, 157);
    tick(12);
    EXPECT_EQ(mode(), 0.0f);
    EXPECT_EQ(requests(), Lines{"save"});

    // Back on the card: the needle and plate page again.
    showMode(3.0f);
    runOn(m_ui, [&] { EXPECT_EQ(shownIndex(pages), 0); });
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(EbyWinCards, tensionCard_whileAValueKeyIsShownBothKnobsMoveTheTension_hidingReleasesThem)
{
    CStateRecorder notes;
    notes.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    CNoteKnobs knobs(notes);
    auto app = std::make_unique<CKnobsApp>(knobs);
    build();
    publishTensionCard();
    notes.take();
    // Only the variant shown pushes: one step of 0.025, 32 a turn (degrees 0).
    showMode(2.0f);
    EXPECT_EQ(notes.take(), (Lines{"push parameter 1 131 0 25", "push parameter 2 131 0 25"}));
    // Another variant: the first one's keys go, the other's come.
    setDebugMode(true);
    EXPECT_EQ(notes.take(),
              (Lines{"pop knob 1", "pop knob 2", "push parameter 1 131 0 25", "push parameter 2 131 0 25"}));
    showMode(0.0f);
    EXPECT_EQ(notes.take(), (Lines{"pop knob 1", "pop knob 2"}));
    runOn(m_ui, [&] {
        // The recording knobs go with this test: so does the tree.
        window()->close();
    });
    pump();
}

// Counts its runs (the machine function's earlier meaning).
class CCountingAction : public UICI::IUIAction {
public:
    void run(float /*context*/) override { ++runs; }
    std::atomic<int> runs{0};
};

TEST_F(EbyWinCards, footCard_selectsTheCurrentFoot_andFunction17ClearsTheRecognisedFlagOnlyWhileShown)
{
    build();
    publishText(701, "1C,20,26");
    publishText(350, "20");
    publish(new PARI::CParameter(369, new PARI::CVariant(false), new PARI::CVariant(false), new PARI::CVariant(true)));
    UICUtil::CUIVFMActionDelegator* keys = nullptr;
    auto* before = new CCountingAction;
    runOn(m_ui, [&] {
        before->retain();
        keys = window()->getActionDelegator();
        ASSERT_NE(keys, nullptr);
        keys->pushAction(17, before);
    });
    ASSERT_NE(keys, nullptr);
    auto function17 = [&] {
        VFMI::CMsgVFMVirtualFunction::CMsgVFMVirtualFunctionSender().sendMsgVFMVirtualFunction(17);
        settle();
        pump();
    };

    showMode(6.0f);
    UIF::CUIFWidget* const content = contentOf(6);
    UIF::CUIFList* feet = nullptr;
    runOn(m_ui, [&] {
        EXPECT_EQ(keys->stackDepth(17), 2U);
        UIF::CUIFWidget* const deck = childWidgets(content).at(0);
        UIF::CUIFWidget* const scroller = childWidgets(childWidgets(childWidgets(deck).at(0)).at(0)).at(0);
        feet = dynamic_cast<UIF::CUIFList*>(childWidgets(scroller).at(0));
    });
    ASSERT_NE(feet, nullptr);
    auto selectedItems = [&] {
        std::vector<std::size_t> selected;
        runOn(m_ui, [&] {
            const std::vector<UIF::CUIFWidget*> items = childWidgets(feet);
            EXPECT_EQ(items.size(), 3U);
            for (std::size_t item = 0; item < items.size(); ++item) {
                if (items[item]->model() != nullptr && items[item]->model()->isSelected()) {
                    selected.push_back(item);
                }
            }
        });
        return selected;
    };
    EXPECT_EQ(selectedItems(), std::vector<std::size_t>{1});
    // A foot the list does not offer selects no item.
    publishText(350, "99");
    EXPECT_EQ(selectedItems(), std::vector<std::size_t>{});

    requests();
    function17();
    EXPECT_EQ(requests(), Lines{"369=0"});
    EXPECT_EQ(before->runs.load(), 0);

    // Closed: function 17 means what it meant before.
    showMode(0.0f);
    runOn(m_ui, [&] { EXPECT_EQ(keys->stackDepth(17), 1U); });
    function17();
    EXPECT_EQ(requests(), Lines{});
    EXPECT_EQ(before->runs.load(), 1);
    runOn(m_ui, [&] {
        keys->popAction(17);
        before->release();
    });
}

}  // namespace
}  // namespace ebywintest::cardstest
