// The service information area "1 Service Info": its menu and the nine screens of its deck (settings save and load,
// the system log, dealer and customer data, information, versions and technical info, operation times, stitch
// counters and the stitch-regulator foot's data).
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/service/ServiceSubModes.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"

#include "UICSrc/CUIActionFillDealerDataFromFile.h"
#include "UICUtil/CUIActionEditParameter.h"
#include "UICUtil/CUIActionExecuteCmd.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"
#include "UICUtil/CUITraceLog.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"

#include <span>

namespace UIM43 {

namespace {

// The cards of the info deck.
enum EInfoCard : std::int32_t {
    kInfoMenu = 0,
    kSaveLoadSettings = 1,
    kSystemLog = 2,
    kDealerData = 3,
    kCustomerData = 4,
    kInformation = 5,
    kVersions = 6,
    kOperationTimes = 7,
    kStitchCounter = 8,
    kZrgFoot = 9,
    kInfoCards = 10,
};

// The width of the area's panel and deck, two pixels wider than the screen.
constexpr std::int16_t kInfoWidth = 482;
constexpr std::int16_t kEscX = 410;
constexpr std::int16_t kEscY = 228;
constexpr std::int16_t kRowWidth = 467;
constexpr std::int16_t kRowHeight = 28;
// The edit box of a parameter field: the parameter-edit message box.
constexpr std::int32_t kEditBox = 5;

constexpr std::int32_t kLanguageId = 138;
constexpr std::int32_t kPurchaseDateId = 453;

// The language button's two scripts, passed to the command reader as they
// are: the language parameter becomes "Undefined", then the settings are
// saved.
constexpr const char* kResetLanguageScript =
    "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element "
    "TYPE=\"CCmdPARChangeParameter\"><ParamName>\"VXK_CURRENT_LANGUAGE\"</ParamName><ParamValue "
    "TYPE=\"VARIANT\"><VARIANT_TYPE>4</VARIANT_TYPE><VARIANT_VALUE>\"Undefined\"</VARIANT_VALUE></ParamValue></"
    "Element></Commands></CCmdComposite></OBJECT>";
constexpr const char* kSaveSettingsScript =
    "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element TYPE=\"CCmdMsg\"><Message TYPE = "
    "\"CMsgPARSaveParameterSettings\"></Message></Element></Commands></CCmdComposite></OBJECT>";

// A data field of the dealer and customer screens: its look, its text id
// and its place in the holding panel.
struct SDataField {
    const char* look;
    const char* textId;
    std::int16_t y;
};
constexpr SDataField kDataFields[] = {
    {"styleFieldDealerFirstName", "w4705", 0},
    {"styleFieldDealerLastName", "w4706", 50},
    {"styleFieldDealerTelephoneNumber", "w4707", 100},
    {"styleFieldDealerMobileNumber", "w4708", 151},
};
constexpr std::int32_t kFirstDealerId = 284;
constexpr std::int32_t kFirstCustomerId = 486;

// A parameter row of the information screens.
struct SInfoRow {
    const char* look;
    std::int16_t x;
    std::int16_t y;
    std::int16_t width;
    std::int32_t parameterId;
    // The component the labelled row needs (null: always labelled).
    const char* component{nullptr};
};

constexpr SInfoRow kVersionRows[] = {
    {"styleInfoVersionSoftware", 0, 1, 270, 454},
    {"styleInfoVersionBootloader", 0, 31, kRowWidth, 455},
    {"styleInfoMemoryKB", 0, 62, kRowWidth, 457},
    {"styleInfoFlashKB", 0, 92, kRowWidth, 456},
    {"styleInfoZRGApplicationVersion", 0, 122, kRowWidth, 445},
    {"styleInfoEMBApplicationVersion", 0, 152, kRowWidth, 449},
    {"styleInfoData", 279, 1, 188, 507},
};

constexpr SInfoRow kOperationTimeRows[] = {
    {"styleInfoTimePowerOn", 6, 35, kRowWidth, 468},    {"styleInfoTimeStandby", 6, 66, kRowWidth, 469},
    {"styleInfoTimeWorking", 6, 97, kRowWidth, 470},    {"styleRowTimeSewing", 6, 129, kRowWidth, 471, "SWC"},
    {"styleRowTimeZrg", 6, 160, kRowWidth, 473, "ASL"}, {"styleRowTimeEmbroidery", 6, 192, kRowWidth, 472, "EBY"},
};

constexpr SInfoRow kStitchCounterRows[] = {
    {"styleInfoStitchesTotal", 6, 35, kRowWidth, 474},
    {"styleRowStitchesSewing", 6, 66, kRowWidth, 475, "SWC"},
    {"styleRowStitchesZrg", 6, 97, kRowWidth, 477, "ASL"},
    {"styleRowStitchesEmbroidery", 6, 129, kRowWidth, 476, "EBY"},
    {"styleInfoStitchesSinceLubrication", 6, 160, kRowWidth, 490},
    {"styleInfoStitchesSinceService", 6, 192, kRowWidth, 491},
};

// The stitch-regulator foot's rows before the ESC button and the title, and
// the two after them.
constexpr SInfoRow kZrgRowsFirst[] = {
    {"styleInfoSerialNumber", 6, 29, kRowWidth, 441},       {"styleInfoChassisNumber", 6, 60, kRowWidth, 442},
    {"styleInfoProductionDate", 6, 90, kRowWidth, 443},     {"styleInfoHardwareRevision", 6, 120, kRowWidth, 448},
    {"styleInfoBootloaderVersion", 6, 150, kRowWidth, 444}, {"styleInfoApplicationVersion", 6, 180, kRowWidth, 445},
};
constexpr SInfoRow kZrgRowsLast[] = {
    {"styleInfoSensorResolutionX", 6, 210, 384, 446},
    {"styleInfoSensorResolutionY", 6, 241, 384, 447},
};

// The ten technical-info fields in two columns.
struct STechRow {
    const char* look;
    std::int16_t x;
    std::int16_t y;
    std::int32_t parameterId;
};
constexpr STechRow kTechRows[] = {
    {"styleRow1", 5, 29, 458},     {"styleRow2", 5, 69, 459},    {"styleRow3", 5, 108, 460},
    {"styleRow4", 5, 148, 461},    {"styleRow5", 5, 187, 462},   {"styleRow6", 243, 29, 463},
    {"styleRow7", 243, 69, 464},   {"styleRow8", 243, 108, 465}, {"styleRow9", 243, 148, 466},
    {"styleRow10", 243, 187, 467},
};

// The log list's six rows.
constexpr std::int32_t kLogRows = 6;
constexpr std::int16_t kLogRowPitch = 36;

}  // namespace

UIF::CUIFPanel* CServiceTreeBuild::buildServiceInfoArea()
{
    UIF::CUIFPanel* const card = flatPanel(0, 0, kWidth, kHeight, true);
    UIF::CUIFCardDeck* const info = ownDeck(0, 0, kInfoWidth, kHeight, nullptr, kInfoCards);
    CTreeBuilder::attach(info, buildServiceInfoMenu(info));
    CTreeBuilder::attach(info, buildSaveLoadSettings(info));
    CTreeBuilder::attach(info, buildSystemLog(info));
    CTreeBuilder::attach(info, buildDataScreen(info, true));
    CTreeBuilder::attach(info, buildDataScreen(info, false));
    CTreeBuilder::attach(info, buildInformation(info));
    CTreeBuilder::attach(info, buildVersions(info));
    CTreeBuilder::attach(info, buildCounterScreen(info, false));
    CTreeBuilder::attach(info, buildCounterScreen(info, true));
    CTreeBuilder::attach(info, buildZrgFootScreen(info));
    CTreeBuilder::attach(card, info);
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::buildServiceInfoMenu(UIF::CUIFCardDeck* info)
{
    UIF::CUIFPanel* const menu = panel(0, 0, kInfoWidth, kHeight, "stylePageYellowSelectedRedPressed", true);
    iconTile(menu, 378, 160, "styleTileBlank", -1);
    iconTile(menu, 288, 160, "styleYellowKeyGreyLineSelected", -1);
    const struct {
        std::int16_t x;
        std::int16_t y;
        const char* look;
        std::int32_t card;
    } kOpeners[] = {
        {18, 37, "styleKey1aInformation", kInformation},
        {108, 37, "styleKey1bVersions", kVersions},
        {198, 37, "styleKey1cOperationTimes", kOperationTimes},
        {288, 37, "styleKey1dStitchCounter", kStitchCounter},
    };
    for (const auto& opener : kOpeners) {
        UIF::CUIFActionButton* const tile = iconTile(menu, opener.x, opener.y, opener.look, -1);
        m_builder.selectCard(tile, CTreeBuilder::EWhen::kClick, info, opener.card);
    }
    // "j" carries the label "Log" on a panel of its own.
    UIF::CUIFActionButton* const log =
        styled(new UIF::CUIFActionButton(378, 99, kTileWidth, kTileHeight), "styleKey1jLog", true);
    CTreeBuilder::attach(log, panel(15, 16, 57, 29, "styleStatusLogLabel"));
    m_builder.selectCard(log, CTreeBuilder::EWhen::kClick, info, kSystemLog);
    CTreeBuilder::attach(menu, log);
    iconTile(menu, 18, 99, "styleKey1fServiceCheck", servicemode::kInfoServiceCheck);
    m_builder.selectCard(iconTile(menu, 198, 99, "styleKey1hCustomerInformation", -1), CTreeBuilder::EWhen::kClick,
                         info, kCustomerData);
    // "i" stands 2 right of and 1 below its grid place.
    m_builder.selectCard(iconTile(menu, 290, 100, "styleKey1iDealerInformation", -1), CTreeBuilder::EWhen::kClick, info,
                         kDealerData);
    m_builder.selectCard(iconTile(menu, 108, 99, "styleKey1gSaveLoadSettings", -1), CTreeBuilder::EWhen::kClick, info,
                         kSaveLoadSettings);
    for (const std::int16_t x : {18, 108, 198}) {
        iconTile(menu, x, 160, "styleYellowKeyGreyLineSelected", -1);
    }
    CTreeBuilder::attach(menu, optionalEntry(378, 37, kTileWidth, kTileHeight, "ASL", "styleOptionalEntryDeck",
                                             [this, info](UIF::CUIFPanel* holder) {
                                                 UIF::CUIFActionButton* const zrg =
                                                     iconTile(holder, 0, 0, "styleTileSrc4TE", -1);
                                                 m_builder.selectCard(zrg, CTreeBuilder::EWhen::kClick, info, kZrgFoot);
                                             }));
    CTreeBuilder::attach(menu, panel(15, 3, 450, 28, "styleTitle1ServiceInfo"));
    escButton(menu, kEscX, kEscY, "styleKeyEscCyan", m_menuDeck, kStartMenu);
    return menu;
}

UIF::CUIFPanel* CServiceTreeBuild::buildSaveLoadSettings(UIF::CUIFCardDeck* info)
{
    UIF::CUIFPanel* const outer = flatPanel(0, 0, kInfoWidth, kHeight, true);
    UIF::CUIFCardDeck* const deck = ownDeck(0, 0, kWidth, kHeight, nullptr, 1);
    UIF::CUIFPanel* const inner = flatPanel(0, 0, kWidth, kHeight, true);
    inner->addShowAction(requestSubMode(kSubModeIdle));
    escButton(inner, kEscX, kEscY, "styleKeyEscMenuPages", info, kInfoMenu);
    UIF::CUIFActionButton* const save = button(inner, 18, 71, 441, 46, "styleCommandSaveCustomerSettings");
    save->addClickAction(requestSubMode(servicemode::kSaveUserSettings));
    UIF::CUIFActionButton* const load = button(inner, 18, 130, 441, 46, "styleCommandLoadCustomerSettings");
    load->addClickAction(requestSubMode(servicemode::kRestoreUserSettings));
    CTreeBuilder::attach(inner, panel(198, 213, kTileWidth, 53, "styleTileStoreEmblem"));
    CTreeBuilder::attach(inner, panel(15, 9, 450, 35, "styleTitle1gSaveLoadSettings"));
    CTreeBuilder::attach(deck, inner);
    CTreeBuilder::attach(outer, deck);
    return outer;
}

UIF::CUIFPanel* CServiceTreeBuild::buildSystemLog(UIF::CUIFCardDeck* info)
{
    UICUtil::CUITraceLog* const log = m_window.traceLog();
    UIF::CUIFPanel* const card = flatPanel(0, 0, kInfoWidth, kHeight, true);
    if (log != nullptr && log->getActionDoSnapshot() != nullptr) {
        card->addShowAction(log->getActionDoSnapshot());
    }
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(5, 3, 471, 218, log), styleNormalFrameFlat, true);
    list->setPageSize(kLogRows);
    for (std::int32_t row = 0; row < kLogRows; ++row) {
        list->addItem(button(nullptr, 0, static_cast<std::int16_t>(row * kLogRowPitch), 471, 37, "styleValueLogRow"));
    }
    CTreeBuilder::attach(card, list);
    UIF::CUIFActionButton* const up = button(nullptr, 264, 228, kKeyWidth, kKeyHeight, "styleKeyScrollUpLog");
    up->setHelpPage("w0326");
    up->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(card, up);
    UIF::CUIFActionButton* const down = button(nullptr, 333, 228, kKeyWidth, kKeyHeight, "styleKeyScrollDownLog");
    down->setHelpPage("w0219");
    down->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(card, down);
    m_pageBindings.push_back({nullptr, up, true, list});
    m_pageBindings.push_back({nullptr, down, false, list});
    escButton(card, kEscX, kEscY, "styleKeyEscMenuPages", info, kInfoMenu);
    UIF::CUIFActionButton* const stick = button(nullptr, 6, 228, 141, kKeyHeight, "styleKeyStoreLogToStick");
    if (log != nullptr && log->getActionWriteSnapshot() != nullptr) {
        stick->addClickAction(log->getActionWriteSnapshot());
    }
    CTreeBuilder::attach(card, stick);
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::buildDataScreen(UIF::CUIFCardDeck* info, bool dealer)
{
    UIF::CUIFPanel* const card = flatPanel(0, 0, kInfoWidth, kHeight, true);
    escButton(card, kEscX, kEscY, "styleKeyEscCyan", info, kInfoMenu);
    CTreeBuilder::attach(
        card, panel(15, 2, 450, 21, dealer ? "styleTitle1iDealerInformation" : "styleTitle1hCustomerInformation"));
    CTreeBuilder::attach(card, panel(5, 223, 62, 46, "stylePictureInfoAS1I"));
    if (dealer) {
        UIF::CUIFActionButton* const fill = button(card, 78, 228, 141, kKeyHeight, "styleKeyLoadDealerData");
        fill->addClickAction(
            new UICSrc::CUIActionFillDealerDataFromFile(UICSrc::CUIActionFillDealerDataFromFile::kDefaultFileName));
    }
    UIF::CUIFPanel* const fields = flatPanel(6, 26, kRowWidth, 199, true);
    const std::int32_t firstId = dealer ? kFirstDealerId : kFirstCustomerId;
    for (std::int32_t field = 0; field < 4; ++field) {
        const SDataField& row = kDataFields[field];
        auto* made =
            styled(new UIF::CUIFActionButton(0, row.y, kRowWidth, 46, m_window.parameterAdapter(firstId + field)),
                   row.look, false, row.textId);
        made->addClickAction(new UICUtil::CUIActionEditParameter(firstId + field, kEditBox));
        CTreeBuilder::attach(fields, made);
    }
    CTreeBuilder::attach(card, fields);
    if (!dealer) {
        UIF::CUIFActionButton* const language =
            button(nullptr, 77, 228, 279, kKeyHeight, "styleKeyResetLanguage", m_window.parameterAdapter(kLanguageId));
        language->addClickAction(new UICUtil::CUIActionExecuteCmd(kResetLanguageScript));
        language->addClickAction(new UICUtil::CUIActionExecuteCmd(kSaveSettingsScript));
        CTreeBuilder::attach(card, language);
    }
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::buildInformation(UIF::CUIFCardDeck* info)
{
    UIF::CUIFPanel* const card = flatPanel(0, 0, kInfoWidth, kHeight, true);
    escButton(card, kEscX, kEscY, "styleKeyEscCyan", info, kInfoMenu);
    CTreeBuilder::attach(card, panel(15, 8, 450, 21, "styleTitle1aInformation"));
    UIF::CUIFPanel* const holder = flatPanel(6, 44, kRowWidth, 113, true);
    auto* date = styled(new UIF::CUIFActionButton(0, 52, kRowWidth, 46, m_window.parameterAdapter(kPurchaseDateId)),
                        "styleKeyPurchaseDate", false, "w4706");
    date->addClickAction(new UICUtil::CUIActionEditParameter(kPurchaseDateId, kEditBox));
    CTreeBuilder::attach(holder, date);
    CTreeBuilder::attach(holder, styled(new UIF::CUIFPanel(0, 0, kRowWidth, 46, m_window.parameterAdapter(kLanguageId)),
                                        "styleRowLanguage", false, "w4705"));
    CTreeBuilder::attach(card, holder);
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::buildVersions(UIF::CUIFCardDeck* info)
{
    UIF::CUIFPanel* const card = flatPanel(0, 0, kInfoWidth, kHeight, true);
    UIF::CUIFCardDeck* const pages = ownDeck(0, 0, kWidth, 227, nullptr, 2);

    UIF::CUIFPanel* const versions = flatPanel(0, 0, kWidth, 227, true);
    CTreeBuilder::attach(versions, panel(15, 5, 450, 21, "styleTitle1bVersions"));
    UIF::CUIFPanel* const rows = flatPanel(8, 35, kRowWidth, 185, true);
    for (const SInfoRow& row : kVersionRows) {
        CTreeBuilder::attach(rows, parameterRow(row.x, row.y, row.width, row.look, row.parameterId));
    }
    CTreeBuilder::attach(versions, rows);
    CTreeBuilder::attach(pages, versions);

    UIF::CUIFPanel* const technical = flatPanel(0, 0, kWidth, 227, true);
    CTreeBuilder::attach(technical, panel(15, 5, 450, 21, "styleTitle1bTechInfo"));
    for (const STechRow& row : kTechRows) {
        auto* field = styled(
            new UIF::CUIFActionButton(row.x, row.y, 233, 39, m_window.parameterAdapter(row.parameterId)), row.look);
        field->addClickAction(new UICUtil::CUIActionEditParameter(row.parameterId, kEditBox));
        CTreeBuilder::attach(technical, field);
    }
    CTreeBuilder::attach(pages, technical);
    CTreeBuilder::attach(card, pages);

    pageButton(card, 162, kEscY, pages, true);
    pageButton(card, 252, kEscY, pages, false);
    escButton(card, kEscX, kEscY, "styleKeyEscCyan", info, kInfoMenu);
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::buildCounterScreen(UIF::CUIFCardDeck* info, bool stitches)
{
    UIF::CUIFPanel* const card = flatPanel(0, 0, kInfoWidth, kHeight, true);
    const std::span<const SInfoRow> rows =
        stitches ? std::span<const SInfoRow>(kStitchCounterRows) : std::span<const SInfoRow>(kOperationTimeRows);
    for (const SInfoRow& row : rows) {
        if (row.component == nullptr) {
            CTreeBuilder::attach(card, parameterRow(row.x, row.y, row.width, row.look, row.parameterId));
            continue;
        }
        // Without the component the row stays in place, framed and bare.
        auto* present =
            new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered(row.component));
        auto* deck =
            styled(new UIF::CUIFCardDeck(row.x, row.y, row.width, kRowHeight, present), "styleOptionalEntryDeck", true);
        CTreeBuilder::rangeDeck(deck, 2);
        CTreeBuilder::attach(deck, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, row.width, kRowHeight,
                                                                          m_window.parameterAdapter(row.parameterId)),
                                                       styleNormalFrame7Grey, false));
        CTreeBuilder::attach(deck, parameterRow(0, 0, row.width, row.look, row.parameterId));
        CTreeBuilder::attach(card, deck);
    }
    escButton(card, kEscX, kEscY, "styleKeyEscCyan", info, kInfoMenu);
    CTreeBuilder::attach(card,
                         panel(15, 8, 450, 21, stitches ? "styleTitle1dStitchCounter" : "styleTitle1cOperationTimes"));
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::buildZrgFootScreen(UIF::CUIFCardDeck* info)
{
    UIF::CUIFPanel* const card = flatPanel(0, 0, kInfoWidth, kHeight, true);
    for (const SInfoRow& row : kZrgRowsFirst) {
        CTreeBuilder::attach(card, parameterRow(row.x, row.y, row.width, row.look, row.parameterId));
    }
    escButton(card, kEscX, kEscY, "styleKeyEscCyan", info, kInfoMenu);
    CTreeBuilder::attach(card, panel(15, 5, 450, 21, "styleTitle1eZRGAttachZRGFoot"));
    for (const SInfoRow& row : kZrgRowsLast) {
        CTreeBuilder::attach(card, parameterRow(row.x, row.y, row.width, row.look, row.parameterId));
    }
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::parameterRow(std::int16_t x, std::int16_t y, std::int16_t width, const char* look,
                                                std::int32_t parameterId)
{
    return styled(new UIF::CUIFPanel(x, y, width, kRowHeight, m_window.parameterAdapter(parameterId)), look);
}

}  // namespace UIM43
