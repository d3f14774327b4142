// The machine settings' reset area: its deck opening on the menu, the menu in one of three layouts by the machine's components with the free space of "MyDesign" in its title row, and the six dialogs that confirm a deletion of the user's programs or designs or a reset of settings to their factory values.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICUtil/CUIModelIsSubSystemRegistered.h"
#include "UICUtil/CUIModelResetToFactory.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

// Cards of the machine-settings deck and of the reset deck.
constexpr std::int32_t kMachineSettingsMenu = 0;
constexpr std::int32_t kResetCards = 7;
constexpr std::int32_t kResetMenu = 0;
constexpr std::int32_t kSubModeResetToFactory = 118;

constexpr const char* kEmbroideryComponent = "EBY";
constexpr const char* kSewingComponent = "SWC";
// A catalog's button is enabled while it holds an entry: its maximum + 1.
constexpr float kCatalogCountOffset = 1.0f;

constexpr CTreeBuilder::Look kMachineCrumb =
    styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBMACHINESETTINGSNORMAL / button");
constexpr CTreeBuilder::Look kMenuLayoutLook =
    styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE07");

// What decides an operation button's enabled and shown state.
enum class EEnabled : std::uint8_t { kAlways, kPersonalPrograms, kMyDesigns, kCardDesigns, kEmbroidery };

// An operation of the menu: its help key, what enables it and the dialog it
// opens.
struct SOperation {
    const char* help;
    EEnabled enabled;
    std::int32_t dialog;
};
constexpr SOperation kDeletePersonal{"w4951", EEnabled::kPersonalPrograms, 1};
constexpr SOperation kDeleteMyDesigns{"w4952", EEnabled::kMyDesigns, 2};
constexpr SOperation kDeleteCardDesigns{"w4953", EEnabled::kCardDesigns, 3};
constexpr SOperation kResetSewing{"w4922", EEnabled::kAlways, 4};
constexpr SOperation kResetEmbroidery{"w4923", EEnabled::kEmbroidery, 5};
constexpr SOperation kResetAll{"w4924", EEnabled::kAlways, 6};

// A button of a layout: the operation, its place and look; null operation:
// the page crumb's place in the creation order.
struct SPlaced {
    const SOperation* operation;
    std::int16_t x;
    std::int16_t y;
    CTreeBuilder::Look look;
};

// The buttons' looks: the dial plate without an icon and the operation's
// icon in the normal, disabled and pressed states. Three operations look
// otherwise in the three-button layouts than in the full one.
constexpr CTreeBuilder::Look kLook042 = styleOf(
    "BUTTONIDIALOGVALUEEDITDIALNORMALNOICON + ICON_12_042_01NORMAL + BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON + "
    "ICON_12_042_01DISABLED + BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON + ICON_12_042_01PRESSED");
constexpr CTreeBuilder::Look kLook024 = styleOf(
    "BUTTONIDIALOGVALUEEDITDIALNORMALNOICON + ICON_12_024_01NORMAL + BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON + "
    "ICON_12_024_01DISABLED + BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON + ICON_12_024_01PRESSED");
constexpr CTreeBuilder::Look kLook026 = styleOf(
    "BUTTONIDIALOGVALUEEDITDIALNORMALNOICON + ICON_12_026_01NORMAL + BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON + "
    "ICON_12_026_01DISABLED + BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON + ICON_12_026_01PRESSED");
constexpr CTreeBuilder::Look kLook043 = styleOf(
    "BUTTONIDIALOGVALUEEDITDIALNORMALNOICON + ICON_12_043_01NORMAL + BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON + "
    "ICON_12_043_01DISABLED + BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON + ICON_12_043_01PRESSED");
constexpr CTreeBuilder::Look kLook044 = styleOf(
    "BUTTONIDIALOGVALUEEDITDIALNORMALNOICON + ICON_12_044_01NORMAL + BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON + "
    "ICON_12_044_01DISABLED + BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON + ICON_12_044_01PRESSED");
constexpr CTreeBuilder::Look kLook025 = styleOf(
    "BUTTONIDIALOGVALUEEDITDIALNORMALNOICON + ICON_12_025_01NORMAL + BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON + "
    "ICON_12_025_01DISABLED + BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON + ICON_12_025_01PRESSED");
constexpr CTreeBuilder::Look kLook043Three = styleOf(
    "BUTTONIDIALOGVALUEEDITDIALNORMALNOICON + ICON_12_043_01NORMAL + BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON + "
    "ICON_12_043_01DISABLED + BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON + ICON_12_043_01PRESSED / three");
constexpr CTreeBuilder::Look kLook044Three = styleOf(
    "BUTTONIDIALOGVALUEEDITDIALNORMALNOICON + ICON_12_044_01NORMAL + BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON + "
    "ICON_12_044_01DISABLED + BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON + ICON_12_044_01PRESSED / three");
constexpr CTreeBuilder::Look kLook025Three = styleOf(
    "BUTTONIDIALOGVALUEEDITDIALNORMALNOICON + ICON_12_025_01NORMAL + BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON + "
    "ICON_12_025_01DISABLED + BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON + ICON_12_025_01PRESSED / three");

// The three-button layouts: 121 x 67 in one row; the full layout: 221 x 67
// in two columns.
constexpr std::int16_t kRowWidth = 121;
constexpr std::int16_t kColumnWidth = 221;
constexpr std::int16_t kButtonHeight = 67;

constexpr SPlaced kSewingLayout[] = {
    {nullptr, 0, 0, nullptr},
    {&kDeletePersonal, 29, 112, kLook042},
    {&kResetSewing, 180, 112, kLook024},
    {&kResetAll, 330, 112, kLook026},
};
constexpr SPlaced kEmbroideryLayout[] = {
    {nullptr, 0, 0, nullptr},
    {&kDeleteMyDesigns, 29, 112, kLook043Three},
    {&kDeleteCardDesigns, 180, 112, kLook044Three},
    {&kResetEmbroidery, 330, 112, kLook025Three},
};
constexpr SPlaced kFullLayout[] = {
    {&kResetAll, 242, 192, kLook026},
    {&kResetEmbroidery, 242, 121, kLook025},
    {nullptr, 0, 0, nullptr},
    {&kDeletePersonal, 17, 50, kLook042},
    {&kDeleteMyDesigns, 17, 121, kLook043},
    {&kDeleteCardDesigns, 17, 192, kLook044},
    {&kResetSewing, 242, 50, kLook024},
};

}  // namespace

// One confirmation dialog: the operation's picture, what its confirm runs,
// and the reset kind its showing sets (negative: none).
struct CSetupTreeBuild::SResetDialog {
    enum class EConfirm : std::uint8_t { kDeletePersonal, kDeleteMyDesigns, kDeleteCardDesigns, kReset };
    Look picture;
    EConfirm confirm;
    float resetKind;
};

namespace {

using SResetDialog = CSetupTreeBuild::SResetDialog;
using EConfirm = SResetDialog::EConfirm;

// The deletion of the personal programs follows the reset kind of the last
// dialog shown: its own dialog sets "both", so that its confirm deletes them
// also after the embroidery reset's dialog was shown.
constexpr SResetDialog kDialogs[] = {
    {styleOf("ICON_12_042_01PRESSED"), EConfirm::kDeletePersonal, 2.0f},
    {styleOf("ICON_12_043_01PRESSED"), EConfirm::kDeleteMyDesigns, -1.0f},
    {styleOf("ICON_12_044_01PRESSED"), EConfirm::kDeleteCardDesigns, -1.0f},
    {styleOf("ICON_12_024_01PRESSED"), EConfirm::kReset, 0.0f},
    {styleOf("ICON_12_025_01PRESSED"), EConfirm::kReset, 1.0f},
    {styleOf("ICON_12_026_01PRESSED"), EConfirm::kReset, 2.0f},
};

}  // namespace

UIF::CUIFPanel* CSetupTreeBuild::buildResetArea()
{
    auto* area = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    m_resetDeck = deck(0, 0, kWidth, kHeight, nullptr, styleOf("styleNormalFrameFlat"), kResetCards);
    // The area always opens on its menu.
    m_resetDeck->addShowAction(new UIF::CUIFActionSelectValue(m_resetDeck->selector(), 0.0f));
    CTreeBuilder::attach(m_resetDeck, buildResetMenu());
    for (const SResetDialog& dialog : kDialogs) {
        CTreeBuilder::attach(m_resetDeck, buildResetDialog(dialog));
    }
    CTreeBuilder::attach(area, m_resetDeck);
    return area;
}

UIF::CUIFPanel* CSetupTreeBuild::buildResetMenu()
{
    auto* menu = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameThin"), true);
    UIF::CUIFCardDeck* const layouts =
        componentDeck(0, 0, kWidth, kHeight, kEmbroideryComponent, styleOf("applyCentredTextStyle"));
    CTreeBuilder::attach(layouts, resetLayout(EResetLayout::kSewing));
    auto* embroidery = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    UIF::CUIFCardDeck* const second =
        componentDeck(0, 0, kWidth, kHeight, kSewingComponent, styleOf("applyCentredTextStyle"));
    CTreeBuilder::attach(second, resetLayout(EResetLayout::kEmbroidery));
    CTreeBuilder::attach(second, resetLayout(EResetLayout::kFull));
    CTreeBuilder::attach(embroidery, second);
    CTreeBuilder::attach(layouts, embroidery);
    CTreeBuilder::attach(menu, layouts);
    CTreeBuilder::attach(menu, freeSpaceIndicator());
    return menu;
}

UIF::CUIFPanel* CSetupTreeBuild::resetLayout(EResetLayout layout)
{
    const bool full = layout == EResetLayout::kFull;
    auto* page =
        panel(0, 0, kWidth, kHeight,
              full ? styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE14") : kMenuLayoutLook, true);
    // Every showing, the return from a dialog included, asks for the sub
    // mode in which the setup application opens the catalogs.
    page->addShowAction(changeMode(kSetupRunMode, kSubModeResetToFactory));
    CTreeBuilder::attach(page, rootCrumb());
    CTreeBuilder::attach(page, crumbButton(47, kMachineCrumb, m_machineSettingsDeck, kMachineSettingsMenu));

    UIF::CUIFPresentationModel* const personal = m_window.getModelNrOfPersonalSewingEntries();
    UICUtil::CUIStorageDeviceCatalog* const myDesigns = m_window.getCatalogMyDesign();
    UICUtil::CUIStorageDeviceCatalog* const cardDesigns = m_window.getCatalogEbyPcCard();
    const auto enabledBy = [&](EEnabled enabled) -> UIF::CUIFPresentationModel* {
        switch (enabled) {
        case EEnabled::kPersonalPrograms:
            return personal;
        case EEnabled::kMyDesigns:
            return myDesigns != nullptr ? new UIF::CUIFMaxValueModel(myDesigns, kCatalogCountOffset) : nullptr;
        case EEnabled::kCardDesigns:
            return cardDesigns != nullptr ? new UIF::CUIFMaxValueModel(cardDesigns, kCatalogCountOffset) : nullptr;
        case EEnabled::kEmbroidery:
            return new UICUtil::CUIModelIsSubSystemRegistered(kEmbroideryComponent);
        case EEnabled::kAlways:
            break;
        }
        return nullptr;
    };
    const auto place = [&](const SPlaced& placed) {
        if (placed.operation == nullptr) {
            CTreeBuilder::attach(page, pageIcon(91, styleOf("styleNormalFrameFlat"),
                                                styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBRESETNORMAL")));
            return;
        }
        const std::int16_t width = full ? kColumnWidth : kRowWidth;
        UIF::CUIFPresentationModel* const model = enabledBy(placed.operation->enabled);
        auto* button = model != nullptr ? new UIF::CUIFActionButton(placed.x, placed.y, width, kButtonHeight, model)
                                        : new UIF::CUIFActionButton(placed.x, placed.y, width, kButtonHeight);
        CTreeBuilder::shape(button, placed.look, false, placed.operation->help);
        button->clearPressedFeedback();
        m_builder.selectCard(button, CTreeBuilder::EWhen::kClick, m_resetDeck, placed.operation->dialog);
        CTreeBuilder::attach(page, button);
    };
    switch (layout) {
    case EResetLayout::kSewing:
        for (const SPlaced& placed : kSewingLayout) {
            place(placed);
        }
        break;
    case EResetLayout::kEmbroidery:
        for (const SPlaced& placed : kEmbroideryLayout) {
            place(placed);
        }
        break;
    case EResetLayout::kFull:
        for (const SPlaced& placed : kFullLayout) {
            place(placed);
        }
        break;
    }
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

UIF::CUIFPanel* CSetupTreeBuild::freeSpaceIndicator()
{
    // The bar stands 4 pixels left of its background and draws itself from
    // its look's pictures; it only shows.
    auto* indicator = panel(295, 3, 110, 40, styleOf("PROGRESSBARDISKSPACEBACKGROUND"), true);
    UICUtil::CUIStorageDeviceCatalog* const myDesigns = m_window.getCatalogMyDesign();
    UIF::CUIFValueModel* const freeSpace =
        myDesigns != nullptr ? myDesigns->getModelDeviceFreeSpacePercentage("") : nullptr;
    auto* bar =
        freeSpace != nullptr ? new UIF::CUIFBarGraph(-4, 6, 98, 28, freeSpace) : new UIF::CUIFBarGraph(-4, 6, 98, 28);
    CTreeBuilder::shape(bar, styleOf("PROGRESSBARDISKSPACE"), false);
    bar->setOwnDrawing(true);
    CTreeBuilder::attach(indicator, bar);
    return indicator;
}

UIF::CUIFPanel* CSetupTreeBuild::buildResetDialog(const SResetDialog& member)
{
    // No title bar and no home button: every way out leads to the menu.
    auto* dialog = panel(0, 0, kWidth, kHeight, styleOf("PANELPOPUPALTERNATE"), true);
    UICUtil::CUIModelResetToFactory* const reset = m_window.getModelResetToFactory();
    if (member.resetKind >= 0.0f && reset != nullptr) {
        // Set at once, before the user decides; cancel does not restore it.
        dialog->addShowAction(new UIF::CUIFActionSelectValue(reset, member.resetKind));
    }
    auto* common = panel(249, 37, 161, 165, styleOf("ICON_07_014_01ALTERNATE"), false);
    common->setName("_noPlayPauseDecoration");
    CTreeBuilder::attach(dialog, common);
    CTreeBuilder::attach(dialog, panel(70, 37, 161, 165, member.picture, false));

    UIF::IUIFActionCB* operation = nullptr;
    switch (member.confirm) {
    case EConfirm::kDeletePersonal:
        operation = m_window.getActionDeletePersonalSewingProgram();
        break;
    case EConfirm::kDeleteMyDesigns:
        if (UICUtil::CUIStorageDeviceCatalog* const catalog = m_window.getCatalogMyDesign()) {
            operation = catalog->createActionDeleteAllEntries();
        }
        break;
    case EConfirm::kDeleteCardDesigns:
        if (UICUtil::CUIStorageDeviceCatalog* const catalog = m_window.getCatalogEbyPcCard()) {
            operation = catalog->createActionDeleteAllEntries();
        }
        break;
    case EConfirm::kReset:
        operation = reset != nullptr ? reset->actionToRun() : nullptr;
        break;
    }
    // The confirm runs the operation, then its link back to the menu. The
    // cancel button overlaps the confirm button by three pixels.
    auto* confirm = CTreeBuilder::shape(new UIF::CUIFActionButton(336, 208, 82, 44),
                                        styleOf("BUTTONPANELCONFIRMATIONBIGNORMAL + BUTTONPANELCONFIRMATIONBIGPRESSED"),
                                        false, "w0315");
    confirm->clearPressedFeedback();
    confirm->addClickAction(operation);
    m_builder.selectCard(confirm, CTreeBuilder::EWhen::kClick, m_resetDeck, kResetMenu);
    CTreeBuilder::attach(dialog, confirm);
    CTreeBuilder::attach(
        dialog,
        entryButton(257, 208, 82, 44, styleOf("BUTTONPANELCANCELATIONBIGNORMAL + BUTTONPANELCANCELATIONBIGPRESSED"),
                    "w0315", m_resetDeck, kResetMenu));
    CTreeBuilder::attach(
        dialog,
        entryButton(392, 15, 39, 39, styleOf("BUTTONPANELCLOSENORMAL + BACK + I_SMALL_ALERT + BUTTONPANELCLOSEPRESSED"),
                    nullptr, m_resetDeck, kResetMenu));
    return dialog;
}

}  // namespace UIM43
