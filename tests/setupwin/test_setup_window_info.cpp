// The machine-information group: its menu and the card it keeps, the crumbs of its pages; the software versions in kilobytes; the dealer lines and their edit box; the trace log in the debug mode, its paging and the file it writes to the card.
#include "SetupDataFixture.h"

#include "TCSI/TraceTypes.h"
#include "UIF/CUIFList.h"

namespace setupwintest {
namespace {

constexpr std::int32_t kWelcomeText = 259;

constexpr int kMachineButton[] = {6 + 161 + 72, 42 + 114 + 51};
constexpr int kInfoButton[] = {6 + 311 + 72, 42 + 8 + 51};
// The menu's three entries.
constexpr int kEntryY = 50 + 104;
constexpr int kSoftwareEntry = 17 + 73;
constexpr int kDealerEntry = 167 + 73;
constexpr int kLogEntry = 317 + 73;
// The crumbs of the group's pages, each where no other lies over it.
constexpr int kRootCrumb[] = {20, 22};
constexpr int kMachineCrumb[] = {75, 22};
constexpr int kInfoCrumb[] = {120, 22};
constexpr int kHome[] = {456, 22};
// Software version table at (10, 54).
constexpr int kRam[] = {10 + 180 + 50, 54 + 57 + 8};
constexpr int kFlashFree[] = {10 + 180 + 50, 54 + 76 + 8};
constexpr int kFlashTotal[] = {10 + 290 + 50, 54 + 76 + 8};
// Dealer line k and its edit button.
constexpr int dealerLineY(int k)
{
    return 51 + 51 * k + 20;
}
constexpr int dealerButtonY(int k)
{
    return 53 + 53 * k + 22;
}
constexpr int kDealerLineX = 81 + 183;
constexpr int kDealerButtonX = 21 + 22;
// The trace log's paging buttons (log panel at (26, 43)) and the write
// button.
constexpr int kPrevious[] = {26 + 29, 43 + 168 + 20};
constexpr int kNext[] = {26 + 78 + 29, 43 + 168 + 20};
constexpr int kWrite[] = {352 + 53, 206 + 24};

class SetupWindowInfo : public SetupDataFixture {
protected:
    void SetUp() override
    {
        SetupDataFixture::SetUp();
        defineText(kWelcomeText, "Welcome");
        for (const std::int32_t id : {284, 285, 286, 287, 454}) {
            defineText(id, "");
        }
        for (const std::int32_t id : {457, 513, 456}) {
            define(id, EKind::kLong, 0.0f, 0.0f, 10000000.0f);
        }
    }
    UIF::CUIFCardDeck* infoDeck() { return window().machineInfoDeck(); }
    void openInfo()
    {
        openMenu();
        tap(kMachineButton[0], kMachineButton[1]);
        tap(kInfoButton[0], kInfoButton[1]);
        requests();
        changes();
    }
    void openPage(int entryX)
    {
        openInfo();
        tap(entryX, kEntryY);
        rest();
        requests();
        changes();
    }
    UIF::CUIFWidget* logPanel()
    {
        UIF::CUIFWidget* found = nullptr;
        runOn(m_thread, [&] {
            for (PegThing* child = infoDeck()->card(3)->widget()->getFirstChild(); child != nullptr;
                 child = child->getNext()) {
                if (auto* widget = UIF::CUIFWidget::asWidget(child);
                    widget != nullptr && widget->position().x == 26 && widget->position().y == 43) {
                    found = widget;
                }
            }
        });
        return found;
    }
    UIF::CUIFList* logList()
    {
        UIF::CUIFList* found = nullptr;
        UIF::CUIFWidget* const panel = logPanel();
        runOn(m_thread, [&] { found = dynamic_cast<UIF::CUIFList*>(panel->getFirstChild()); });
        return found;
    }
    // "<first shown record> previous <state> next <state>", each state
    // "on", "off" (disabled) or "hidden".
    std::string paging()
    {
        std::string seen;
        UIF::CUIFList* const list = logList();
        runOn(m_thread, [&] {
            seen = std::to_string(list->scrollPosition());
            for (PegThing* child = list->getParent()->getFirstChild(); child != nullptr; child = child->getNext()) {
                UIF::CUIFWidget* const widget = UIF::CUIFWidget::asWidget(child);
                if (widget == nullptr || widget->position().y != 168) {
                    continue;
                }
                seen += std::string(widget->position().x == 0 ? " previous " : " next ") +
                        (widget->isVisible() ? (widget->isEnabled() ? "on" : "off") : "hidden");
            }
        });
        return seen;
    }
    bool visible(UIF::CUIFWidget* widget)
    {
        bool shown = false;
        runOn(m_thread, [&] { shown = widget->isVisible(); });
        return shown;
    }
    static std::vector<TCSI::CLogEntry> records(int count)
    {
        std::vector<TCSI::CLogEntry> made;
        for (int k = 0; k < count; ++k) {
            made.emplace_back("SWC", 1 + k % 4, "entry " + std::to_string(k), "Main", 1);
        }
        return made;
    }
};

TEST_F(SetupWindowInfo, theMenuOpensItsPages_theirCrumbsLeadBack_andTheGroupKeepsThePageLastShown)
{
    openInfo();
    EXPECT_EQ(shown(window().machineSettingsDeck()), 3);
    EXPECT_EQ(shown(infoDeck()), 0);
    const struct {
        int entryX;
        int card;
    } entries[] = {{kSoftwareEntry, 1}, {kDealerEntry, 2}, {kLogEntry, 3}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.card);
        // The entries act on release.
        press(entry.entryX, kEntryY);
        EXPECT_EQ(shown(infoDeck()), 0);
        release(entry.entryX, kEntryY);
        EXPECT_EQ(shown(infoDeck()), entry.card);
        // The info crumb acts on the press and leaves the machine settings.
        press(kInfoCrumb[0], kInfoCrumb[1]);
        EXPECT_EQ(shown(infoDeck()), 0);
        EXPECT_EQ(shown(window().machineSettingsDeck()), 3);
        release(kInfoCrumb[0], kInfoCrumb[1]);
    }
    EXPECT_EQ(requests(), Lines{});

    // The log page, left by the machine-settings crumb: the info button
    // opens it again.
    tap(kLogEntry, kEntryY);
    tap(kMachineCrumb[0], kMachineCrumb[1]);
    EXPECT_EQ(shown(window().machineSettingsDeck()), 0);
    requests();
    tap(kInfoButton[0], kInfoButton[1]);
    EXPECT_EQ(shown(infoDeck()), 3);
    // By the first crumb and the setup menu likewise.
    tap(kRootCrumb[0], kRootCrumb[1]);
    EXPECT_EQ(selected(window().pageDeck()), 0);
    tap(kMachineButton[0], kMachineButton[1]);
    EXPECT_EQ(shown(window().machineSettingsDeck()), 3);
    EXPECT_EQ(shown(infoDeck()), 3);
    requests();
    // Home on release.
    press(kHome[0], kHome[1]);
    EXPECT_EQ(requests(), Lines{});
    release(kHome[0], kHome[1]);
    EXPECT_EQ(requests(), (Lines{"Mode 3,183"}));
}

TEST_F(SetupWindowInfo, theMemorySizes_showInKilobytes_theFlashAsFreeSlashTotal)
{
    openPage(kSoftwareEntry);
    publish(457, 65536.0f);
    publish(513, 1024.0f);
    publish(456, 4096.0f);
    publishText(454, "V38.01.40");
    EXPECT_EQ(textAt(kRam[0], kRam[1]), "65536 KB");
    EXPECT_EQ(textAt(kFlashFree[0], kFlashFree[1]), "1024 KB");
    // The second field writes "/" before the total.
    EXPECT_EQ(textAt(kFlashTotal[0], kFlashTotal[1]), "4096 KB");
    EXPECT_EQ(textAt(10 + 180 + 50, 54 + 8), "V38.01.40");
    const Lines lines = widgetLines(widgetAt(kFlashTotal[0], kFlashTotal[1]));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("look styleSetupSlash "), std::string::npos) << lines[0];
    // The values follow their parameters while the page is shown.
    publish(513, 2048.0f);
    EXPECT_EQ(textAt(kFlashFree[0], kFlashFree[1]), "2048 KB");
}

TEST_F(SetupWindowInfo, aDealerLine_cancelledBoxLeavesIt_confirmedSetsItAndTheLineShowsIt)
{
    openPage(kDealerEntry);
    const struct {
        int line;
        bool confirmed;
        const char* text;
        Lines box;
        Lines sent;
        const char* shown;
    } cases[] = {
        {0, false, "", {"5 284"}, {}, ""},
        {0, true, "Sewing Centre", {"5 284"}, {"284=Sewing Centre"}, "Sewing Centre"},
        {3, true, "0123 456", {"5 287"}, {"287=0123 456"}, "0123 456"},
        // A text with a line break is the parameter's text as it is.
        {2, true, "A\r\nB", {"5 286"}, {"286=A\r\nB"}, "A\r\nB"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.line);
        m_boxes.shown.clear();
        m_boxes.answers.push_back({one.confirmed, one.text});
        // The edit buttons act on the press.
        press(kDealerButtonX, dealerButtonY(one.line));
        EXPECT_EQ(m_boxes.shown, one.box);
        release(kDealerButtonX, dealerButtonY(one.line));
        EXPECT_EQ(changes(), one.sent);
        EXPECT_EQ(textAt(kDealerLineX, dealerLineY(one.line)), one.shown);
    }
    EXPECT_EQ(textAt(kDealerLineX, dealerLineY(1)), "");
}

TEST_F(SetupWindowInfo, outsideTheDebugMode_onlyTheFrameAndTheWriteButtonShow_theKeywordShowsAFreshLog)
{
    m_records.set(records(3));
    openPage(kLogEntry);
    UIF::CUIFWidget* const panel = logPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(visible(panel));
    EXPECT_TRUE(visible(widgetAt(kWrite[0], kWrite[1])));
    EXPECT_EQ(m_records.taken(), 0);

    publishText(kWelcomeText, UICI::IUIWinAdapter::kDebugKeyword);
    EXPECT_TRUE(visible(panel));
    EXPECT_EQ(m_records.taken(), 1);
    // Fatal and error records press their rows (red), warnings select them.
    UIF::CUIFList* const list = logList();
    runOn(m_thread, [&] {
        EXPECT_TRUE(list->itemWidget(0)->model()->isPressed());
        EXPECT_TRUE(list->itemWidget(1)->model()->isPressed());
        EXPECT_TRUE(list->itemWidget(2)->model()->isSelected());
        EXPECT_FALSE(list->itemWidget(2)->model()->isPressed());
        EXPECT_STREQ(list->itemWidget(0)->model()->textProvider()->text(), "SWC/Main>entry 0");
    });
    // Each showing takes a new snapshot.
    m_records.set(records(4));
    tap(kInfoCrumb[0], kInfoCrumb[1]);
    tap(kLogEntry, kEntryY);
    EXPECT_EQ(m_records.taken(), 2);
    runOn(m_thread, [&] { EXPECT_STREQ(list->itemWidget(3)->model()->textProvider()->text(), "SWC/Main>entry 3"); });
    // Another welcome text leaves the debug mode.
    publishText(kWelcomeText, "Hello");
    EXPECT_FALSE(visible(panel));
}

TEST_F(SetupWindowInfo, nineRecords_pageByEight_eachPagingButtonEnabledWhileItsWayMoves)
{
    // The lists' shared flag that keeps paging controls shown, as the
    // embroidery area leaves it.
    const bool kept = (UIF::CUIFList::globalOptionFlags() & UIF::CUIFList::kOptionKeepControls) != 0;
    UIF::CUIFList::setGlobalOptionFlags(UIF::CUIFList::kOptionKeepControls, false);
    publishText(kWelcomeText, UICI::IUIWinAdapter::kDebugKeyword);
    m_records.set(records(8));
    openPage(kLogEntry);
    // Eight: neither button shows.
    EXPECT_EQ(paging(), "0 previous hidden next hidden");
    m_records.set(records(9));
    tap(kInfoCrumb[0], kInfoCrumb[1]);
    tap(kLogEntry, kEntryY);
    // The log opens on its newest record: the second page.
    EXPECT_EQ(paging(), "8 previous on next off");
    tap(kPrevious[0], kPrevious[1]);
    EXPECT_EQ(paging(), "0 previous off next on");
    tap(kNext[0], kNext[1]);
    EXPECT_EQ(paging(), "8 previous on next off");
    // Held down, a paging button repeats: 9 ticks after the press, then
    // every 7.
    m_records.set(records(25));
    tap(kInfoCrumb[0], kInfoCrumb[1]);
    tap(kLogEntry, kEntryY);
    EXPECT_EQ(paging(), "24 previous on next off");
    press(kPrevious[0], kPrevious[1]);
    EXPECT_EQ(paging(), "16 previous on next on");
    ticks(16);
    release(kPrevious[0], kPrevious[1]);
    EXPECT_EQ(paging(), "0 previous off next on");
    EXPECT_EQ(requests(), Lines{});
    UIF::CUIFList::setGlobalOptionFlags(UIF::CUIFList::kOptionKeepControls, kept);
}

TEST_F(SetupWindowInfo, theWriteButton_rewritesTheCardsLogFile_parametersInKeyOrder_thenTheRecords)
{
    m_records.set(records(4));
    openPage(kLogEntry);
    publishText(284, "Dealer\r\n*** Params End ***");
    publish(457, 65536.0f);
    // Outside the debug mode the button takes the snapshot itself.
    press(kWrite[0], kWrite[1]);
    EXPECT_EQ(m_records.taken(), 1);
    release(kWrite[0], kWrite[1]);
    const std::string first = readDataFile("PC_CARD/log.txt");
    ASSERT_EQ(first.rfind("*** Params Begin ***\r\n", 0), 0u) << first.substr(0, 80);
    // The marker at the start of a line (the dealer line holds its text).
    const std::size_t end = first.find("\r\n*** Params End ***\r\n") + 2;
    ASSERT_NE(end, std::string::npos + 2);
    EXPECT_EQ(first.substr(end + 20),
              "!!Fatal:  SWC/Main>entry 0\r\n!!Error:  SWC/Main>entry 1\r\n!Warning: SWC/Main>entry 2\r\n"
              "Info:     SWC/Main>entry 3\r\n");
    const std::string dump = first.substr(0, end);
    // "key: value" in the byte order of the keys; a line break inside a
    // value stays inside its line.
    const std::size_t dealer = dump.find("\r\nVXK_DEALER_DATA_1: Dealer  *** Params End ***\r\n");
    const std::size_t ram = dump.find("\r\nVXK_RAM_SIZE_KB: 65536\r\n");
    const std::size_t welcome = dump.find("\r\nVXK_WELCOME_TEXT: Welcome\r\n");
    EXPECT_NE(dealer, std::string::npos) << dump;
    EXPECT_NE(ram, std::string::npos);
    EXPECT_NE(welcome, std::string::npos);
    EXPECT_LT(dealer, ram);
    EXPECT_LT(ram, welcome);
    // Every line ends in CR LF.
    for (std::size_t at = first.find('\n'); at != std::string::npos; at = first.find('\n', at + 1)) {
        ASSERT_EQ(first[at - 1], '\r') << at;
    }

    // A second write replaces the file: the snapshot taken is kept.
    m_records.set(records(1));
    tap(kWrite[0], kWrite[1]);
    const std::string second = readDataFile("PC_CARD/log.txt");
    EXPECT_EQ(second.find("*** Params Begin ***", 1), std::string::npos);
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(requests(), Lines{});
}

}  // namespace
}  // namespace setupwintest

namespace setupwintest {
namespace {

class SetupWindowNewPagesTree : public SetupDataFixture {};

TEST_F(SetupWindowNewPagesTree, theListerWritesTheLanguageCustomizationInformationAndCalculatorPages_rowByRow)
{
    enter(3, 1);
    const std::map<std::string, Lines> trees = transcribed(VXK_SETUPWIN_INFO_TREE_FILE);
    const struct {
        const char* name;
        PegThing* page;
    } pages[] = {
        {"language", window().machineSettingsDeck()->card(1)->widget()},
        {"customization", window().pageDeck()->card(5)->widget()},
        {"machine information group", window().machineSettingsDeck()->card(3)->widget()},
        {"calculator", window().machineSettingsDeck()->card(6)->widget()},
    };
    for (const auto& page : pages) {
        const Lines lines = pageLines(page.page);
        ASSERT_TRUE(trees.contains(page.name)) << page.name;
        EXPECT_EQ(lines, trees.at(page.name)) << page.name;
    }
}

}  // namespace
}  // namespace setupwintest
