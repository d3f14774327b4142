// The machine-information group: its deck of four cards (kept while the window exists), the menu opening the three pages, the software versions and counters, the four lines of dealer data with their edit box, and the trace log with the file it writes to the card.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICI/CUIParamAdapter.h"
#include "UICI/IUIWinAdapter.h"
#include "UICUtil/CUIActionEditParameter.h"
#include "UICUtil/CUITraceLog.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

// The card numbers below are indexes into the `cards` array of buildMachineInfoGroup; change both
// together.
constexpr std::int32_t kMachineInfoCards = 4;
constexpr std::int32_t kInfoMenu = 0;
constexpr std::int32_t kSoftwareVersionCard = 1;
constexpr std::int32_t kDealerDataCard = 2;
constexpr std::int32_t kTraceLogCard = 3;

// The parameter-edit message box.
constexpr std::int32_t kEditBox = 5;
// Page size and number of row widgets at once. Eight rows of 20 give 160, the exact height of the
// list in buildTraceLogPage, so a change here needs a new list height too.
constexpr std::int32_t kLogRows = 8;
constexpr std::int16_t kLogRowHeight = 20;
// Prints no decimals: 511.6 appears as "512 KB".
constexpr const char* kKilobytes = "%.0f KB";

constexpr CTreeBuilder::Look kMachineSettingsCrumb =
    styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBMACHINESETTINGSNORMAL / button");
constexpr CTreeBuilder::Look kCloseLook =
    styleOf("BUTTONPANELCLOSENORMAL + BACK + I_SMALL_ALERT + BUTTONPANELCLOSEPRESSED");

// A row of the version table: its label, then its value on parameter `id`.
struct SVersionRow {
    std::int16_t y;
    std::int16_t labelWidth;
    CTreeBuilder::Look label;
    std::int16_t valueX;
    std::int16_t valueWidth;
    std::int32_t id;
    CTreeBuilder::Look value;
};

// A line of dealer data: its edit button and the text it shows.
struct SDealerLine {
    // The parameter number, used twice: the edit button changes this parameter and the text panel
    // shows it.
    std::int32_t id;
    std::int16_t buttonY;
    std::int16_t lineY;
    CTreeBuilder::Look button;
    const char* help;
};

// Shared by the first two lines, which carry the same icon; the other two have their own.
constexpr CTreeBuilder::Look kFirstDealerButton =
    styleOf("BUTTONSETUPNORMAL + ICON_12_036_01NORMAL + BUTTONSETUPPRESSED + ICON_12_036_01PRESSED");
// Read by two loops in buildDealerDataPage, so one entry here yields both a button and a text
// line. A fifth entry at the same spacing would put its button at y 265.
constexpr SDealerLine kDealerLines[] = {
    {284, 53, 51, kFirstDealerButton, "w4705"},
    {285, 106, 102, kFirstDealerButton, "w4706"},
    {286, 159, 153, styleOf("BUTTONSETUPNORMAL + ICON_12_037_01NORMAL + BUTTONSETUPPRESSED + ICON_12_037_01PRESSED"),
     "w4707"},
    {287, 212, 204, styleOf("BUTTONSETUPNORMAL + ICON_12_038_01NORMAL + BUTTONSETUPPRESSED + ICON_12_038_01PRESSED"),
     "w4708"},
};

}  // namespace

// Builds the deck and its four pages. It needs m_machineSettingsDeck to be set already, since the
// breadcrumbs of the pages bind to it; buildMachineSettingsGroup assigns that deck before it calls
// this method.
UIF::CUIFPanel* CSetupTreeBuild::buildMachineInfoGroup()
{
    // No show action on the deck: the group opens on the card it showed last.
    auto* group = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    // Assigned before the pages are built, because the menu's entry buttons and the breadcrumbs of
    // the other pages take the deck as their target.
    m_machineInfoDeck = deck(0, 0, kWidth, kHeight, nullptr, styleOf("styleNormalFrameFlat"), kMachineInfoCards);
    // A braced list is evaluated from left to right, so the pages are built in the order written,
    // and their place in the list becomes their card number.
    UIF::CUIFPanel* const cards[] = {
        buildMachineInfoMenu(),
        buildSoftwareVersionPage(),
        buildDealerDataPage(),
        buildTraceLogPage(),
    };
    for (UIF::CUIFPanel* const card : cards) {
        CTreeBuilder::attach(m_machineInfoDeck, card);
    }
    CTreeBuilder::attach(group, m_machineInfoDeck);
    return group;
}

// The menu builds its own head instead of calling machineInfoHead, because there the information
// icon is a button leading to this very page; here it is a plain picture.
UIF::CUIFPanel* CSetupTreeBuild::buildMachineInfoMenu()
{
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE07"), true);
    CTreeBuilder::attach(page, rootCrumb());
    CTreeBuilder::attach(page, crumbButton(47, kMachineSettingsCrumb, m_machineSettingsDeck, 0));
    auto* holder = panel(91, 3, 56, 39, styleOf("styleNormalFrameFlat"), true);
    auto* icon = panel(0, 0, 56, 39, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBINFONORMAL"), false, "w0116");
    CTreeBuilder::fader(icon, 0, -64, 0, 500);
    CTreeBuilder::attach(holder, icon);
    CTreeBuilder::attach(page, holder);
    // The three entries are 146 wide and 150 apart, at x 17, 167 and 317, which leaves gaps of 4.
    // Each turns m_machineInfoDeck to its page.
    CTreeBuilder::attach(
        page, entryButton(17, 50, 146, 208,
                          styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_027_01NORMAL + BUTTONPANELMORESMALLPRESSED"),
                          "w5074", m_machineInfoDeck, kSoftwareVersionCard));
    CTreeBuilder::attach(
        page, entryButton(167, 50, 146, 208,
                          styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_034_01NORMAL + BUTTONPANELMORESMALLPRESSED"),
                          "w5075", m_machineInfoDeck, kDealerDataCard));
    CTreeBuilder::attach(
        page, entryButton(317, 50, 146, 208,
                          styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_035_01NORMAL + BUTTONPANELMORESMALLPRESSED"),
                          "w5076", m_machineInfoDeck, kTraceLogCard));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// The common head of the three pages below the menu: root, machine settings, information, then the
// page's own icon, with the last three 44 apart at x 47, 91 and 135. Only `icon` differs from page
// to page.
void CSetupTreeBuild::machineInfoHead(UIF::CUIFWidget* page, Look icon)
{
    CTreeBuilder::attach(page, rootCrumb());
    // This turns the outer deck and leaves m_machineInfoDeck where it is. As that deck has no show
    // action, entering the group again opens the page left here, not the menu.
    CTreeBuilder::attach(page, crumbButton(47, kMachineSettingsCrumb, m_machineSettingsDeck, 0));
    CTreeBuilder::attach(page,
                         crumbButton(91, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBINFONORMAL / button"),
                                     m_machineInfoDeck, kInfoMenu));
    CTreeBuilder::attach(page, pageIcon(135, styleOf("styleNormalFrameFlat"), icon));
    // The home button stands on the page itself, acting on release.
    auto* home = CTreeBuilder::shape(new UIF::CUIFActionButton(437, 3, 39, 39), kCloseLook, false);
    // Home is reached by asking for the home sub mode of the setup run mode; the button turns no
    // deck itself.
    home->addClickAction(changeMode(kSetupRunMode, kSubModeHome));
    home->clearPressedFeedback();
    CTreeBuilder::attach(page, home);
}

// Lays out the table by hand, with coordinates relative to the table at 10, 54. The upper rows are
// 17 high and 19 apart (0, 19, 38 and so on), so a new row means shifting those under it.
UIF::CUIFPanel* CSetupTreeBuild::buildSoftwareVersionPage()
{
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL"), true);
    machineInfoHead(page, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSOFTWAREVERSIONNORMAL"));
    auto* table = panel(10, 54, 460, 210, styleOf("styleNormalFrameThin"), true);

    // A value as its parameter's own text, or its number in kilobytes.
    const auto text = [&](std::int16_t x, std::int16_t y, std::int16_t width, std::int32_t id, Look look) {
        return CTreeBuilder::shape(modelPanel(x, y, width, 17, parameter(id)), look, false);
    };
    // The number is passed through a text model with a fixed format, using a factor of 1.
    const auto kilobytes = [&](std::int16_t x, std::int16_t y, std::int16_t width, std::int32_t id, Look look) {
        UICI::CUIParamAdapter* const adapter = parameter(id);
        // Without the parameter no text model is made, since it would have nothing to read. The
        // panel is still created, with a null model, so the caller can attach it as usual.
        UIF::CUIFPresentationModel* const shown =
            adapter != nullptr ? new UIF::CUIFNumericTextPresentationModel(adapter, kKilobytes, 1.0f) : nullptr;
        return CTreeBuilder::shape(modelPanel(x, y, width, 17, shown), look, false);
    };
    const auto label = [&](std::int16_t y, std::int16_t width, Look look) {
        return panel(0, y, width, 17, look, false);
    };
    const Look value = styleOf("value text");

    CTreeBuilder::attach(table, label(0, 180, styleOf("label Software Version")));
    CTreeBuilder::attach(table, text(180, 0, 270, 454, value));
    CTreeBuilder::attach(table, label(19, 180, styleOf("label Data Version")));
    CTreeBuilder::attach(table, text(180, 19, 270, 507, value));
    CTreeBuilder::attach(table, label(38, 180, styleOf("label Bootloader Version")));
    CTreeBuilder::attach(table, text(180, 38, 270, 455, value));
    CTreeBuilder::attach(table, label(57, 180, styleOf("label RAM")));
    CTreeBuilder::attach(table, kilobytes(180, 57, 200, 457, value));
    // Flash: the free size, then "/" and the total size.
    CTreeBuilder::attach(table, label(76, 180, styleOf("label Flash")));
    // The free size ends at x 290, exactly where the total begins. The slash belongs to the look
    // of the second panel, so the two read as one text and have to be moved together.
    CTreeBuilder::attach(table, kilobytes(180, 76, 110, 513, value));
    CTreeBuilder::attach(table, kilobytes(290, 76, 150, 456, styleOf("label / + value text")));
    // This label is 30 wider than those above, so its value starts at 210 instead of 180.
    CTreeBuilder::attach(table, label(95, 210, styleOf("label ZRG Application Version")));
    CTreeBuilder::attach(table, text(210, 95, 200, 445, styleOf("value text / framed")));

    // Fills the place after the row at 95 (95 + 19 = 114) with an empty panel.
    auto* emptyHolder = panel(0, 114, 450, 17, styleOf("applyCentredTextStyle"), true);
    CTreeBuilder::attach(emptyHolder, panel(0, 0, 450, 17, styleOf("styleNormalFrameThin"), false));
    CTreeBuilder::attach(table, emptyHolder);

    // The counters need long labels, so the column border moves from 180 to 340; label and value
    // together still end at 450.
    CTreeBuilder::attach(table, label(152, 340, styleOf("label Total number of stitches")));
    CTreeBuilder::attach(table, text(340, 152, 110, 474, value));
    CTreeBuilder::attach(table, label(171, 340, styleOf("label Total number of stitches since last maintenance")));
    CTreeBuilder::attach(table, text(340, 171, 110, 491, value));
    CTreeBuilder::attach(table, label(191, 340, styleOf("label Serial Number")));
    CTreeBuilder::attach(table, text(340, 191, 110, 819, value));

    // Built last, shown between the empty row and the stitch counters; its
    // value comes before its label.
    auto* cutHolder = panel(0, 135, 450, 20, styleOf("applyCentredTextStyle"), true);
    auto* cutRow = panel(0, 0, 450, 20, styleOf("styleNormalFrameThin"), true);
    // Positions in this row are relative to cutRow, hence y 0 although the row appears at 135 in
    // the table.
    CTreeBuilder::attach(cutRow, text(340, 0, 100, 839, value));
    CTreeBuilder::attach(cutRow, label(0, 340, styleOf("label Total Number of cut cycles since cleaning")));
    CTreeBuilder::attach(cutHolder, cutRow);
    CTreeBuilder::attach(table, cutHolder);

    CTreeBuilder::attach(page, table);
    return page;
}

// Runs over the table twice, so that all four edit buttons are attached before the first text
// line; merging the loops would change the order of the page's children.
UIF::CUIFPanel* CSetupTreeBuild::buildDealerDataPage()
{
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE09"), true);
    machineInfoHead(page, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSALESNORMAL"));
    // The edit buttons act on the press.
    for (const SDealerLine& line : kDealerLines) {
        auto* edit =
            CTreeBuilder::shape(new UIF::CUIFActionButton(21, line.buttonY, 44, 44), line.button, false, line.help);
        // The action names the parameter and the message box to edit it in. Nothing here copies
        // the result to the page: the text panel with the same id reads the parameter itself.
        edit->addClickAction(new UICUtil::CUIActionEditParameter(line.id, kEditBox));
        CTreeBuilder::attach(page, edit);
    }
    for (const SDealerLine& line : kDealerLines) {
        CTreeBuilder::attach(page, CTreeBuilder::shape(modelPanel(81, line.lineY, 366, 40, parameter(line.id)),
                                                       styleOf("value text / white font 5"), false));
    }
    return page;
}

// Works with or without a trace log. With none, the list gets a null model and neither the
// snapshot nor the write action is bound, but every widget is still built, so the members set here
// are valid either way.
UIF::CUIFPanel* CSetupTreeBuild::buildTraceLogPage()
{
    UICUtil::CUITraceLog* const log = m_window.traceLog();
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL"), true);
    machineInfoHead(page, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBLOGNORMAL"));

    // The log is shown in the debug mode only, a fresh snapshot each time.
    // The debug mode follows the welcome text through a receiver of the
    // window thread; a window without its sub-application never shows it.
    UIF::CUIFPresentationModel* debugMode = nullptr;
    if (m_window.subApp() != nullptr) {
        debugMode = UICI::IUIWinAdapter::createDebugVisibleModel();
    } else {
        debugMode = new UIF::CUIFDefaultPresentationModel();
        debugMode->setVisible(false);
    }
    auto* logPanel =
        CTreeBuilder::shape(modelPanel(26, 43, 432, 211, debugMode), styleOf("styleNormalFrameFlat"), true);
    // The action hangs on the log panel, not on the page, so the snapshot goes with the panel
    // being shown. The list then presents that snapshot.
    if (log != nullptr) {
        logPanel->addShowAction(log->getActionDoSnapshot());
    }
    // Kept in a member together with the two paging buttons below; this method binds no paging
    // action to them. The list ends at y 165, just above the buttons at 168.
    m_logList = CTreeBuilder::shape(new UIF::CUIFList(0, 5, 432, 160, log), styleOf("styleNormalFrameFlat"), true);
    m_logList->setPageSize(kLogRows);
    for (std::int32_t row = 0; row < kLogRows; ++row) {
        // Row 0 starts at y 0 and row 7 at 140, ending at 160. The cast is needed because the
        // product is an int while the position is 16 bits wide.
        m_logList->addItem(CTreeBuilder::shape(
            new UIF::CUIFActionButton(0, static_cast<std::int16_t>(kLogRowHeight * row), 432, kLogRowHeight),
            styleOf("value text / log row"), false));
    }
    CTreeBuilder::attach(logPanel, m_logList);
    auto* previous = CTreeBuilder::shape(
        new UIF::CUIFActionButton(0, 168, 58, 41),
        styleOf("BUTTONPANELPAGINGPREVNORMAL + BUTTONPANELPAGINGPREVDISABLED + BUTTONPANELPAGINGPREVPRESSED"), false,
        "w5017");
    previous->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(logPanel, previous);
    auto* next = CTreeBuilder::shape(
        new UIF::CUIFActionButton(78, 168, 58, 41),
        styleOf("BUTTONPANELPAGINGNEXTNORMAL + BUTTONPANELPAGINGNEXTDISABLED + BUTTONPANELPAGINGNEXTPRESSED"), false,
        "w5018");
    next->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(logPanel, next);
    // The locals are stored under the names the rest of the class uses; both buttons already
    // belong to the panel's tree by now.
    m_logPrevious = previous;
    m_logNext = next;
    CTreeBuilder::attach(page, logPanel);

    // The file is written outside the debug mode too.
    auto* write = CTreeBuilder::shape(new UIF::CUIFActionButton(352, 206, 106, 48),
                                      styleOf("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON + ICON_12_035_01PRESSED + "
                                              "BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON + ICON_12_035_01NORMAL"),
                                      false, "w4724");
    // Without a log the button is drawn but has no click action.
    if (log != nullptr) {
        write->addClickAction(log->getActionWriteSnapshot());
    }
    // Attached to the page, not to logPanel, which is hidden outside the debug mode and would hide
    // the button with it. In page coordinates it ends at 458, 254, exactly the lower right corner
    // of the log panel.
    CTreeBuilder::attach(page, write);
    return page;
}

}  // namespace UIM43
