// The sound settings page: the sound switch, which saves the settings once released, and the beep types of the stitch and function keys and of the fabric warning, live only while sound is on.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <array>

namespace UIM43 {

using setuptree::styleOf;

namespace {

// The sub mode showing the page announces.
constexpr std::int32_t kSubModeMessageAndAudio = 165;

constexpr std::int32_t kAudioOutputIsOn = 84;
constexpr std::int32_t kStitchBeepType = 85;
constexpr std::int32_t kFunctionBeepType = 86;
constexpr std::int32_t kFabricTooFastBeepType = 101;

// The components that bring the stitch picture of the first row and the
// fabric warning's row.
constexpr const char* kSewingComponent = "SWC";
constexpr const char* kRegulatorComponent = "ASL";

constexpr std::int16_t kCardWidth = 300;
constexpr std::int16_t kCardHeight = 212;
// The beep grid: columns 0 to 3 the beep types 1 to 4, column 4 none.
constexpr std::int16_t kTile = 44;
constexpr std::int16_t kSilentColumn = 4;
constexpr std::int16_t kRowY[] = {14, 85, 156};
constexpr std::int16_t columnX(std::int32_t column)
{
    return static_cast<std::int16_t>(63 + 46 * column);
}
// The key feedback kind a beep button's click names: none of the player's.
constexpr std::int32_t kNoFeedbackKind = 10;

constexpr const char* kStitchRowHelp = "w5062";
constexpr const char* kFunctionRowHelp = "w5063";
constexpr const char* kFabricRowHelp = "w5064";
constexpr const char* kSilentHelp = "w5065";

constexpr CTreeBuilder::Look kSilentOffLook =
    styleOf("BUTTONSETUPDISABLED + ICON_12_051_01DISABLED + BUTTONIDIALOGREGULARPRESSED + ICON_12_051_01PRESSED");
constexpr std::array<CTreeBuilder::Look, 4> kLiveLooks = {
    styleOf("BUTTONSETUP1NORMAL + BUTTONSETUP1PRESSED"), styleOf("BUTTONSETUP2NORMAL + BUTTONSETUP2PRESSED"),
    styleOf("BUTTONSETUP3NORMAL + BUTTONSETUP3PRESSED"), styleOf("BUTTONSETUP4NORMAL + BUTTONSETUP4PRESSED")};
constexpr CTreeBuilder::Look kSilentLiveLook =
    styleOf("BUTTONSETUPNORMAL + ICON_12_051_01NORMAL + BUTTONSETUPPRESSED + ICON_12_051_01PRESSED");

// The disabled tiles of a row while sound is off; the two rows differ only
// in the fourth tile's look (one carries the digit).
std::array<CTreeBuilder::Look, 4> offLooks(bool digit)
{
    return {styleOf("BUTTONSETUP1DISABLED"), styleOf("BUTTONSETUP2DISABLED"),
            styleOf("BUTTONSETUP3DISABLED + BUTTONIDIALOGREGULARPRESSED"),
            digit ? styleOf("BUTTONSETUP4DISABLED + BUTTONIDIALOGREGULARPRESSED / digit")
                  : styleOf("BUTTONSETUP4DISABLED + BUTTONIDIALOGREGULARPRESSED")};
}

}  // namespace

UIF::CUIFPanel* CSetupTreeBuild::buildSoundSettingsPage()
{
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE15"), true);
    page->addShowAction(changeMode(kSetupRunMode, kSubModeMessageAndAudio));
    CTreeBuilder::attach(page, rootCrumb());
    // The page's own crumb opens the sewing-settings menu, which is not on
    // screen: the page stays.
    CTreeBuilder::attach(
        page, crumbIconButton(styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSOUNDNORMAL"), m_sewingDeck, 0));
    CTreeBuilder::attach(page, CTreeBuilder::shape(modelPanel(26, 116, 50, 70, parameter(kAudioOutputIsOn)),
                                                   styleOf("ICON_12_004_02NORMAL + ICON_12_004_01NORMAL"), false));
    UIF::CUIFValueButton* const soundSwitch = switchButton(
        85, 122, 66, 62, kAudioOutputIsOn, styleOf("BUTTONPANELSWITCHBACKGROUND + BUTTONPANELSWITCHSLIDER"), "w4740");
    soundSwitch->addReleaseAction(m_window.getActionParamApplyAndSave());
    CTreeBuilder::attach(page, soundSwitch);

    // Card 0 while sound is off, card 1 while it is on.
    UIF::CUIFCardDeck* const beeps =
        deck(165, 48, kCardWidth, kCardHeight, parameter(kAudioOutputIsOn), styleOf("styleNormalTextFont5"), 2);
    CTreeBuilder::attach(beeps, soundOffCard());
    CTreeBuilder::attach(beeps, soundOnCard());
    CTreeBuilder::attach(page, beeps);
    CTreeBuilder::attach(page, homeButtonDeck());
    return page;
}

UIF::CUIFCardDeck* CSetupTreeBuild::firstRowPictureDeck(std::int16_t pictureX, std::int16_t pictureY)
{
    UIF::CUIFCardDeck* const pictures =
        componentDeck(0, 0, kCardWidth, kCardHeight, kSewingComponent, styleOf("applyCentredTextStyle"));
    const CTreeBuilder::Look looks[] = {styleOf("ICONBREADCRUMBFOLDEREMBROIDERYNORMAL"),
                                        styleOf("ICON_12_052_01NORMAL")};
    for (const CTreeBuilder::Look look : looks) {
        auto* card = panel(0, 0, kCardWidth, kCardHeight, styleOf("styleNormalFrameThin"), true);
        CTreeBuilder::attach(card, panel(pictureX, pictureY, 37, 62, look, false));
        CTreeBuilder::attach(pictures, card);
    }
    return pictures;
}

UIF::CUIFPanel* CSetupTreeBuild::soundOffCard()
{
    auto* card = panel(0, 0, kCardWidth, kCardHeight, styleOf("styleNormalFrameFlat"), true);
    auto* grid = panel(0, 0, 299, 201, styleOf("styleNormalFrameFlat"), true);

    // Pictures and tiles only: nothing here reacts to a touch.
    const struct {
        const char* help;
        bool digit;
    } rows[] = {{kStitchRowHelp, true}, {kFunctionRowHelp, false}};
    for (std::size_t row = 0; row < 2; ++row) {
        if (row == 0) {
            auto* holder = panel(13, 5, 37, 62, styleOf("styleNormalFrameFlat"), true);
            CTreeBuilder::attach(holder, firstRowPictureDeck(0, 0));
            CTreeBuilder::attach(grid, holder);
        } else {
            CTreeBuilder::attach(grid, panel(13, 76, 37, 62, styleOf("ICON_12_053_01NORMAL"), false));
        }
        const std::array<CTreeBuilder::Look, 4> looks = offLooks(rows[row].digit);
        for (std::int32_t column = 0; column < 4; ++column) {
            CTreeBuilder::attach(
                grid, panel(columnX(column), kRowY[row], kTile, kTile, looks[column], false, rows[row].help));
        }
        CTreeBuilder::attach(
            grid, panel(columnX(kSilentColumn), kRowY[row], kTile, kTile, kSilentOffLook, false, kSilentHelp));
    }
    CTreeBuilder::attach(
        grid, CTreeBuilder::shape(
                  modelPanel(14, 147, 37, 62, new UICUtil::CUIModelIsSubSystemRegistered(kRegulatorComponent)),
                  styleOf("ICON_12_054_01NORMAL"), false));
    CTreeBuilder::attach(
        grid, CTreeBuilder::shape(modelPanel(columnX(kSilentColumn), kRowY[2], kTile, kTile,
                                             new UICUtil::CUIModelIsSubSystemRegistered(kRegulatorComponent)),
                                  kSilentOffLook, false, kFabricRowHelp));
    CTreeBuilder::attach(card, grid);
    return card;
}

UIF::CUIFPanel* CSetupTreeBuild::soundOnCard()
{
    auto* card = panel(0, 0, kCardWidth, kCardHeight, styleOf("styleNormalFrameFlat"), true);
    CTreeBuilder::attach(card, firstRowPictureDeck(13, 5));

    // A beep button writes its row's fixed value; no click of it names a
    // key feedback.
    const auto beep = [&](std::int32_t row, std::int32_t column, std::int32_t id, const char* help) {
        const bool silent = column == kSilentColumn;
        UIF::CUIFValueButton* const button = choiceButton(
            columnX(column), kRowY[row], kTile, kTile, id, silent ? 0.0f : static_cast<float>(column + 1),
            silent ? kSilentLiveLook : kLiveLooks[static_cast<std::size_t>(column)], silent ? kSilentHelp : help);
        button->setUserValueFromInt(kNoFeedbackKind);
        CTreeBuilder::attach(card, button);
    };
    for (const std::int32_t column : {4, 0, 1, 2, 3}) {
        beep(0, column, kStitchBeepType, kStitchRowHelp);
    }
    CTreeBuilder::attach(card, panel(13, 76, 37, 62, styleOf("ICON_12_053_01NORMAL"), false));
    for (const std::int32_t column : {4, 3, 2, 1, 0}) {
        beep(1, column, kFunctionBeepType, kFunctionRowHelp);
    }

    // The fabric warning's row, with the stitch regulator only: one button
    // stepping through the warning's beep types.
    CTreeBuilder::attach(
        card, CTreeBuilder::shape(
                  modelPanel(14, 147, 37, 62, new UICUtil::CUIModelIsSubSystemRegistered(kRegulatorComponent)),
                  styleOf("ICON_12_054_01NORMAL"), false));
    auto* holder = CTreeBuilder::shape(modelPanel(columnX(kSilentColumn), kRowY[2], kTile, kTile,
                                                  new UICUtil::CUIModelIsSubSystemRegistered(kRegulatorComponent)),
                                       kSilentOffLook, true, kFabricRowHelp);
    UIF::CUIFValueButton* const fabric =
        switchButton(0, 0, kTile, kTile, kFabricTooFastBeepType,
                     styleOf("BUTTONSETUPPRESSED + ICON_12_051_01PRESSED + BUTTONSETUPNORMAL + ICON_12_051_01NORMAL"),
                     kFabricRowHelp);
    fabric->setUserValueFromInt(kNoFeedbackKind);
    CTreeBuilder::attach(holder, fabric);
    CTreeBuilder::attach(card, holder);
    return card;
}

}  // namespace UIM43
