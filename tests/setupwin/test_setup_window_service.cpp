// The service area: the menu's layout by the machine's components and where its entries lead, the update page's requests and the restore question, the progress pages starting their step, following the test responses and returning by themselves, leaving the area from a progress page, and the pages against their transcribed rows.
#include "SetupAreaFixture.h"

#include "support/CStateRecorder.h"

#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace setupwintest {
namespace {

// The setup menu's machine-settings button with neither component, with
// the embroidery module only, and with both.
constexpr int kMachineButtonA[] = {6 + 161 + 72, 42 + 114 + 51};
constexpr int kMachineButtonB[] = {6 + 161 + 72, 42 + 114 + 51};
constexpr int kMachineButtonC[] = {6 + 311 + 72, 42 + 114 + 51};
// The machine-settings menu's service button.
constexpr int kServiceButton[] = {6 + 161 + 72, 42 + 114 + 51};
constexpr int kRootCrumb[] = {20, 22};
constexpr int kMachineCrumb[] = {75, 22};
constexpr int kServiceCrumb[] = {119, 22};
constexpr int kHome[] = {456, 22};
// The update page's functions and the restore question's buttons.
constexpr int kSaveButton[] = {352, 165};
constexpr int kRestoreButton[] = {352, 215};
constexpr int kUpdateButton[] = {126, 190};
constexpr int kConfirm[] = {377, 240};
constexpr int kCancel[] = {298, 240};
constexpr int kClose[] = {412, 22};
// The upload page's start/stop button beside its state deck, and the done
// or failed button on the deck.
constexpr int kUploadStartStop[] = {100, 190};
constexpr int kUploadResult[] = {199, 190};
constexpr int kSaveStartStop[] = {330, 165};
constexpr int kRestoreStartStop[] = {330, 215};

constexpr int kServiceCard = 4;
constexpr int kUpdateCard = 1;
constexpr int kUploadCard = 6;
constexpr int kSaveCard = 7;
constexpr int kRestoreCard = 8;
constexpr int kConfirmationCard = 9;

// A menu entry as a layout places it: its rectangle in the entries panel,
// its help key and the page it opens.
struct SEntry {
    int x;
    int y;
    int width;
    int height;
    const char* help;
    int card;
};

// The production-test link of the machine: the commands the pages send
// ("Command 0") and the responses the test injects.
class CTestLink : public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandReceiver,
                  public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender {
public:
    void onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message) override
    {
        log.add("Command " + std::to_string(message.getCommand()));
    }

    testsupport::CLineLog log;
};

class SetupWindowService : public SetupAreaFixture {
protected:
    void SetUp() override
    {
        SetupAreaFixture::SetUp();
        m_link = makeOn<CTestLink>(m_peerThread);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_link);
        SetupAreaFixture::TearDown();
    }
    void openService(std::set<std::string> names = {})
    {
        const bool embroidery = names.contains("EBY");
        const bool sewing = names.contains("SWC");
        components(std::move(names));
        openMenu();
        const int* button = !embroidery ? kMachineButtonA : (sewing ? kMachineButtonC : kMachineButtonB);
        tap(button[0], button[1]);
        tap(kServiceButton[0], kServiceButton[1]);
        requests();
        commands();
    }
    void openUpdatePage()
    {
        openService();
        selectCard(serviceDeck(), kUpdateCard);
        requests();
    }
    UIF::CUIFCardDeck* serviceDeck() { return window().serviceDeck(); }
    int serviceCard() { return selected(serviceDeck()); }
    // The card the state deck of progress page `card` shows.
    int stateCard(int card)
    {
        UIF::CUIFCardDeck* found = nullptr;
        runOn(m_thread, [&] {
            for (PegThing* child = serviceDeck()->card(static_cast<std::size_t>(card))->widget()->getFirstChild();
                 child != nullptr; child = child->getNext()) {
                if (auto* states = dynamic_cast<UIF::CUIFCardDeck*>(child)) {
                    found = states;
                }
            }
        });
        return found != nullptr ? shown(found) : -2;
    }
    Lines commands()
    {
        settle();
        return m_link->log.take();
    }
    void respond(std::uint32_t response)
    {
        runOn(m_peerThread, [&] { m_link->sendMsgSRCTestResponse(response); });
        settle();
        pump();
    }
    const char* helpAt(int x, int y)
    {
        const char* help = nullptr;
        UIF::CUIFWidget* const widget = widgetAt(x, y);
        if (widget != nullptr) {
            runOn(m_thread, [&] { help = widget->helpPage(); });
        }
        return help != nullptr ? help : "";
    }

    void checkLayout(std::set<std::string> names, const std::vector<SEntry>& entries);
    void leaveFromTheRestorePage(const int* crumb);

    std::unique_ptr<CTestLink> m_link;
};

// The menu's entries by the machine's components: where each stands, its
// size, help key and the page it opens (on the release).
void SetupWindowService::checkLayout(std::set<std::string> names, const std::vector<SEntry>& entries)
{
    openService(std::move(names));
    ASSERT_EQ(serviceCard(), 0);
    for (const SEntry& entry : entries) {
        SCOPED_TRACE(entry.help);
        const int x = 6 + entry.x + entry.width / 2;
        const int y = 42 + entry.y + entry.height / 2;
        // The entry's own rectangle, corner to corner.
        EXPECT_STREQ(helpAt(x, y), entry.help);
        EXPECT_STREQ(helpAt(6 + entry.x, 42 + entry.y), entry.help);
        EXPECT_STREQ(helpAt(6 + entry.x + entry.width - 1, 42 + entry.y + entry.height - 1), entry.help);
        EXPECT_STRNE(helpAt(6 + entry.x + entry.width, 42 + entry.y + entry.height), entry.help);
        press(x, y);
        EXPECT_EQ(serviceCard(), 0);
        release(x, y);
        EXPECT_EQ(serviceCard(), entry.card);
        selectCard(serviceDeck(), 0);
    }
}

TEST_F(SetupWindowService, withBothComponents_theMenuShowsFiveEntries_threeAndTwo)
{
    checkLayout({"EBY", "SWC"}, {{11, 8, 145, 102, "w4907", 2},
                                 {161, 8, 145, 102, "w4613", 1},
                                 {311, 8, 145, 102, "w5071", 3},
                                 {11, 114, 145, 102, "w5072", 4},
                                 {161, 114, 145, 102, "w5073", 5}});
    // Nothing right of the second row.
    EXPECT_STREQ(helpAt(6 + 311 + 72, 42 + 114 + 51), "");
}

TEST_F(SetupWindowService, withTheEmbroideryModuleOnly_theMenuShowsFour_thePackingPositionTopLeft)
{
    checkLayout({"EBY"}, {{11, 8, 220, 101, "w5073", 5},
                          {236, 8, 220, 101, "w4613", 1},
                          {236, 114, 220, 101, "w5072", 4},
                          {11, 114, 220, 101, "w5071", 3}});
}

TEST_F(SetupWindowService, withoutTheEmbroideryModule_theMenuShowsFour_theButtonholeCalibrationTopLeft)
{
    checkLayout({}, {{236, 114, 220, 101, "w5072", 4},
                     {11, 114, 220, 101, "w5071", 3},
                     {236, 8, 220, 101, "w4613", 1},
                     {11, 8, 220, 101, "w4907", 2}});
}

TEST_F(SetupWindowService, theUpdatePage_asksForIdleAtEveryShowing_andTheRestoreGoesThroughTheQuestion)
{
    openService();
    // From the menu.
    tap(6 + 236 + 110, 42 + 8 + 50);
    EXPECT_EQ(serviceCard(), kUpdateCard);
    EXPECT_EQ(requests(), (Lines{"Mode 3,1"}));
    // The question asks for nothing; cancel and close come back to the
    // page, which asks again.
    for (const int* back : {kCancel, kClose}) {
        tap(kRestoreButton[0], kRestoreButton[1]);
        EXPECT_EQ(serviceCard(), kConfirmationCard);
        EXPECT_EQ(requests(), Lines{});
        press(back[0], back[1]);
        EXPECT_EQ(serviceCard(), kConfirmationCard);
        release(back[0], back[1]);
        EXPECT_EQ(serviceCard(), kUpdateCard);
        EXPECT_EQ(requests(), (Lines{"Mode 3,1"}));
    }
    // Confirm: the restore page, which asks for its own sub mode.
    tap(kRestoreButton[0], kRestoreButton[1]);
    tap(kConfirm[0], kConfirm[1]);
    EXPECT_EQ(serviceCard(), kRestoreCard);
    EXPECT_EQ(requests(), (Lines{"Mode 3,21"}));
    EXPECT_EQ(commands(), Lines{});
}

// The version block's rows read software, data, bootloader, each following
// its parameter.
TEST_F(SetupWindowService, theVersionRows_readSoftwareDataBootloader_andFollowTheirParameters)
{
    define(454, EKind::kLong, 11.0f, 0.0f, 100.0f);
    define(507, EKind::kLong, 22.0f, 0.0f, 100.0f);
    define(455, EKind::kLong, 33.0f, 0.0f, 100.0f);
    openUpdatePage();
    m_store->announceAll();
    settle();
    pump();
    // Value panels at x 200 of the block at (20, 55): rows y 0, 18, 37.
    const int x = 20 + 180 + 100;
    EXPECT_EQ(textAt(x, 55 + 8), "11");
    EXPECT_EQ(textAt(x, 55 + 18 + 8), "22");
    EXPECT_EQ(textAt(x, 55 + 37 + 8), "33");
    publish(507, 23.0f);
    EXPECT_EQ(textAt(x, 55 + 18 + 8), "23");
    // The progress pages show the same block.
    selectCard(serviceDeck(), kSaveCard);
    EXPECT_EQ(textAt(x, 55 + 37 + 8), "33");
}

// The two other functions open their pages at once, on the press.
TEST_F(SetupWindowService, theSaveAndUpdateButtons_openTheirProgressPagesOnThePress)
{
    const struct {
        const int* button;
        int card;
        const char* request;
    } functions[] = {{kSaveButton, kSaveCard, "Mode 3,20"}, {kUpdateButton, kUploadCard, "Mode 3,161"}};
    openUpdatePage();
    for (const auto& function : functions) {
        SCOPED_TRACE(function.request);
        press(function.button[0], function.button[1]);
        EXPECT_EQ(serviceCard(), function.card);
        EXPECT_EQ(requests(), (Lines{function.request}));
        release(function.button[0], function.button[1]);
        selectCard(serviceDeck(), kUpdateCard);
        requests();
    }
}

// The progress page's state deck over the responses, the start half a
// second after the waiting card shows, and the result timers, each once
// per showing, in one sequence.
TEST_F(SetupWindowService, theProgressPage_followsTheResponses_andItsTimersRunOncePerShowing)
{
    CStateRecorder states;
    // Only the test's own lines: the deck and the timers are the kit's.
    states.setLabeller([](const OMReactive&) { return std::string(); });
    openUpdatePage();
    const auto shows = [&] {
        states.note("service card " + std::to_string(serviceCard()) + " state card " +
                    std::to_string(stateCard(kUploadCard)));
        for (const std::string& line : requests()) {
            states.note(line);
        }
        for (const std::string& line : commands()) {
            states.note(line);
        }
    };
    // The machine announces the sub mode: the setup application resets the
    // test models.
    const auto announce = [&](std::int32_t subMode) {
        enter(3, subMode);
        shows();
    };

    // Ticks one at a time until something is sent: the count tells when.
    const auto tickUntilSent = [&](int limit) {
        for (int count = 1; count <= limit; ++count) {
            ticks(1);
            const Lines sent = requests();
            const Lines started = commands();
            if (!sent.empty() || !started.empty()) {
                states.note("after " + std::to_string(count) + " ticks: service card " + std::to_string(serviceCard()) +
                            " state card " + std::to_string(stateCard(kUploadCard)));
                for (const std::string& line : sent) {
                    states.note(line);
                }
                for (const std::string& line : started) {
                    states.note(line);
                }
                return;
            }
        }
        states.note("nothing after " + std::to_string(limit) + " ticks");
    };

    tap(kUpdateButton[0], kUpdateButton[1]);
    announce(161);
    tickUntilSent(20);
    for (const std::uint32_t response : {0u, 1u, 2u, 3u}) {
        respond(response);
        shows();
    }
    tickUntilSent(40);
    announce(1);
    tickUntilSent(60);

    tap(kUpdateButton[0], kUpdateButton[1]);
    announce(161);
    tickUntilSent(20);
    for (const std::uint32_t response : {0u, 1u, 4u}) {
        respond(response);
        shows();
    }
    tickUntilSent(60);
    announce(1);
    tickUntilSent(60);
    EXPECT_EQ(states.take(), (Lines{
                                 // Shown and announced: waiting; the start after 500 ms.
                                 "service card 6 state card 0",
                                 "Mode 3,161",
                                 "after 10 ticks: service card 6 state card 0",
                                 "Command 0",
                                 // Responses 0, 1, 2, 3: waiting, busy, busy (its second card), done.
                                 "service card 6 state card 0",
                                 "service card 6 state card 1",
                                 "service card 6 state card 2",
                                 "service card 6 state card 3",
                                 // 1200 ms later the update page, asking for Idle; no timer after.
                                 "after 24 ticks: service card 1 state card 3",
                                 "Mode 3,1",
                                 "service card 1 state card 0",
                                 "nothing after 60 ticks",
                                 // Again: one start, then 0, 1, 4: failed.
                                 "service card 6 state card 0",
                                 "Mode 3,161",
                                 "after 10 ticks: service card 6 state card 0",
                                 "Command 0",
                                 "service card 6 state card 0",
                                 "service card 6 state card 1",
                                 "service card 6 state card 4",
                                 // 2000 ms later the update page; no timer after.
                                 "after 40 ticks: service card 1 state card 4",
                                 "Mode 3,1",
                                 "service card 1 state card 0",
                                 "nothing after 60 ticks",
                             }));
}

TEST_F(SetupWindowService, theResultButtons_returnAtOnceWhenTapped_andStartStopWhileBusySendsTheStop)
{
    openUpdatePage();
    tap(kUpdateButton[0], kUpdateButton[1]);
    enter(3, 161);
    ticks(10);
    EXPECT_EQ(commands(), (Lines{"Command 0"}));
    respond(1);
    // Busy: the start/stop button stops; its link keeps the page.
    tap(kUploadStartStop[0], kUploadStartStop[1]);
    EXPECT_EQ(commands(), (Lines{"Command 2"}));
    EXPECT_EQ(serviceCard(), kUploadCard);
    // Not busy: it starts again.
    respond(0);
    requests();
    tap(kUploadStartStop[0], kUploadStartStop[1]);
    EXPECT_EQ(commands(), (Lines{"Command 0"}));
    for (const std::uint32_t result : {3u, 4u}) {
        SCOPED_TRACE(result);
        respond(result);
        EXPECT_EQ(stateCard(kUploadCard), static_cast<int>(result));
        tap(kUploadResult[0], kUploadResult[1]);
        EXPECT_EQ(serviceCard(), kUpdateCard);
        EXPECT_EQ(requests(), (Lines{"Mode 3,1"}));
        // No timer left behind.
        ticks(45);
        EXPECT_EQ(requests(), Lines{});
        selectCard(serviceDeck(), kUploadCard);
        enter(3, 161);
        requests();
        commands();
    }
}

TEST_F(SetupWindowService, theSaveAndRestorePages_showTheBusyPictureWhileWaiting_andTheirButtonsStop)
{
    openUpdatePage();
    for (const int card : {kSaveCard, kRestoreCard}) {
        SCOPED_TRACE(card);
        selectCard(serviceDeck(), card);
        enter(3, card == kSaveCard ? 20 : 21);
        EXPECT_EQ(stateCard(card), 0);
        ticks(10);
        EXPECT_EQ(commands(), (Lines{"Command 0"}));
        respond(2);
        EXPECT_EQ(stateCard(card), 2);
        const int* button = card == kSaveCard ? kSaveStartStop : kRestoreStartStop;
        tap(button[0], button[1]);
        EXPECT_EQ(commands(), (Lines{"Command 2"}));
        EXPECT_EQ(serviceCard(), card);
        requests();
    }
}

// Leaving the area from a progress page and coming back shows the update
// page: no step starts by itself.
void SetupWindowService::leaveFromTheRestorePage(const int* crumb)
{
    openUpdatePage();
    tap(kRestoreButton[0], kRestoreButton[1]);
    tap(kConfirm[0], kConfirm[1]);
    EXPECT_EQ(requests(), (Lines{"Mode 3,21"}));
    enter(3, 21);
    // Below the strip that covers the title row.
    tap(crumb[0], 38);
    EXPECT_FALSE(shown(window().pageDeck()) == 6 && shown(window().machineSettingsDeck()) == kServiceCard);
    ticks(12);
    EXPECT_EQ(commands(), Lines{});
    requests();
}

TEST_F(SetupWindowService, leavingByTheSetupCrumbFromTheRestorePage_opensTheAreaOnTheUpdatePageAgain)
{
    leaveFromTheRestorePage(kRootCrumb);
    EXPECT_EQ(shown(window().pageDeck()), 0);
    // The group keeps its card: the area opens at once.
    tap(kMachineButtonA[0], kMachineButtonA[1]);
    EXPECT_EQ(serviceCard(), kUpdateCard);
    EXPECT_EQ(requests(), (Lines{"Mode 3,1"}));
    ticks(12);
    EXPECT_EQ(commands(), Lines{});
}

TEST_F(SetupWindowService, leavingByTheMachineCrumbFromTheRestorePage_opensTheAreaOnTheUpdatePageAgain)
{
    leaveFromTheRestorePage(kMachineCrumb);
    EXPECT_EQ(shown(window().machineSettingsDeck()), 0);
    tap(kServiceButton[0], kServiceButton[1]);
    EXPECT_EQ(serviceCard(), kUpdateCard);
    EXPECT_EQ(requests(), (Lines{"Mode 3,1"}));
    ticks(12);
    EXPECT_EQ(commands(), Lines{});
}

TEST_F(SetupWindowService, theTitleBar_crumbsActOnPress_homeOnRelease)
{
    openUpdatePage();
    press(kServiceCrumb[0], kServiceCrumb[1]);
    EXPECT_EQ(serviceCard(), 0);
    release(kServiceCrumb[0], kServiceCrumb[1]);
    selectCard(serviceDeck(), kUpdateCard);
    requests();
    press(kHome[0], kHome[1]);
    EXPECT_EQ(requests(), Lines{});
    release(kHome[0], kHome[1]);
    EXPECT_EQ(requests(), (Lines{"Mode 3,183"}));
}

TEST_F(SetupWindowService, theListerWritesTheServicePages_rowByRowAsTheTablesGiveThem)
{
    enter(3, 1);
    const std::map<std::string, Lines> trees = transcribed(VXK_SETUPWIN_SERVICE_TREE_FILE);
    const struct {
        const char* name;
        int card;
    } pages[] = {{"service menu", 0},
                 {"update page", 1},
                 {"buttonhole calibration", 2},
                 {"cleaning", 3},
                 {"oiling", 4},
                 {"packing position", 5},
                 {"upload software", 6},
                 {"save user settings", 7},
                 {"restore user settings", 8},
                 {"restore confirmation", 9}};
    for (const auto& page : pages) {
        ASSERT_TRUE(trees.contains(page.name)) << page.name;
        EXPECT_EQ(pageLines(serviceDeck()->card(static_cast<std::size_t>(page.card))->widget()), trees.at(page.name))
            << page.name;
    }
    // The area: a flat panel holding the deck of ten cards.
    const Lines area = widgetLines(window().machineSettingsDeck()->card(kServiceCard)->widget());
    ASSERT_GE(area.size(), 2u);
    EXPECT_EQ(area[0],
              "CUIFPanel (0,0,480,272) look styleNormalFrameFlat name - help - value 0 0x8000 id 0 style 0x0000");
    EXPECT_EQ(area[1],
              "  CUIFCardDeck (0,0,480,272) look styleNormalFrameFlat name - help - value 0 0x8000 id 0 "
              "style 0x0000 deck mode 0 cards 10");
}

}  // namespace
}  // namespace setupwintest
