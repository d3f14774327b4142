// The service menus "7 Embroidery", "2 Display", "4 Signals" and "6 Adjustments": their lettered tiles, the pages
// they request, and the screens and pages they turn between.
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/service/ServiceSubModes.h"

#include "UIM43/service/CUIWinService.h"

#include "UICSrc/CServiceAccessConfiguration.h"
#include "UICUtil/CUIActionCheckPassword.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"

#include <string>

namespace UIM43 {

namespace {

using namespace servicemode;

// Passed in place of a sub mode for tiles that request none themselves: blank keys, and tiles
// whose click is bound afterwards, such as "7b", which turns a deck, and "6t", which asks for a
// code first.
constexpr std::int32_t kNoPage = -1;
// Parameters shown on the menus.
constexpr std::int32_t kTimeEmbroideryId = 472;
constexpr std::int32_t kPositionMinFpgaId = 740;

// The grid of the menus that fill their card, and of the paged menus.
constexpr std::int16_t kEscX = 410;
constexpr std::int16_t kPageEscY = 228;
// For screens in a deck that starts at y 35, below the title. Child positions count from the
// parent, so 35 + 193 = 228 puts Esc at the height of kPageEscY. If such a deck moves, this value
// has to move with it.
constexpr std::int16_t kMenuEscY = 193;
constexpr std::int16_t kPreviousX = 161;
constexpr std::int16_t kNextX = 252;

}  // namespace

// Two screens share one deck, and the order of the attach calls is their index: the tiles are card
// 0, the operation times card 1. Tile "7b" selects 1 and Esc on the times screen selects 0, so
// swapping the calls would break both jumps.
UIF::CUIFPanel* CServiceTreeBuild::buildEmbroideryMenu()
{
    UIF::CUIFPanel* const card = panel(0, 0, kWidth, kHeight, "styleFramedPanel", true);
    // The deck has to exist before either screen is built, since both take it as the target of a
    // card change. The last argument matches the number of cards attached, here 2.
    UIF::CUIFCardDeck* const screens = ownDeck(0, 0, kWidth, kHeight, "styleRedWhenPressed", 2);
    CTreeBuilder::attach(screens, buildEmbroideryTiles(screens));
    CTreeBuilder::attach(screens, buildOperationTimes(screens));
    CTreeBuilder::attach(card, screens);
    return card;
}

// The sub mode constant decides what a tile requests. The number in a look's name does not have to
// agree with the menu, as "styleTileAs5L" on menu 7 shows.
UIF::CUIFPanel* CServiceTreeBuild::buildEmbroideryTiles(UIF::CUIFCardDeck* screens)
{
    UIF::CUIFPanel* const screen = panel(0, 0, kWidth, kHeight, "stylePageYellowSelectedRedPressed", true);
    CTreeBuilder::attach(screen, panel(15, 3, 450, 28, "styleTitle7Embroidery"));
    iconTile(screen, 18, 37, "styleTileAs5L", kInterfaceEmbroidery);
    // Gets no sub mode, because the operation times are a second screen of this menu and not a
    // page of the page deck. The click turns the menu's own deck instead.
    UIF::CUIFActionButton* const times = iconTile(screen, 110, 37, "styleTileAs6A", kNoPage);
    m_builder.selectCard(times, CTreeBuilder::EWhen::kClick, screens, 1);
    iconTile(screen, 198, 37, "styleKey7cEmbroideryXAxis", kSensorEbyXAxis);
    iconTile(screen, 288, 37, "styleKey7dEmbroideryYAxis", kSensorEbyYAxis);
    iconTile(screen, 378, 37, "styleKey7eEmbroideryMotors", kTestEbyStepperMotors);
    iconTile(screen, 18, 99, "styleKey7fEmbroideryMotorX", kTestEbyStepperMotorX);
    iconTile(screen, 110, 99, "styleTileAs6G", kTestEbyStepperMotorY);
    iconTile(screen, 198, 99, "styleTileAs6H", kCalibrateEbyReferencePoint);
    iconTile(screen, 288, 99, "styleTileAs6I", kUserEbyTestPattern);
    iconTile(screen, 378, 99, "styleKey7jUserEmbroidery", kUserEmbroidery);
    // The hoop tile stands 5 pixels right of its grid column.
    framedTile(screen, 18 + 5, 160, "styleTileSrcDetectHoop", kHoopDetection);
    // Tiles in a framed panel are placed from the panel's corner: x 0 and 88 here become 110 and
    // 198 on the screen, its second and third column.
    UIF::CUIFPanel* const blanks = panel(110, 160, 175, 58, "styleFramedPanel", true);
    iconTile(blanks, 0, 0, "styleTileBlank", kNoPage);
    iconTile(blanks, 88, 0, "styleTileBlank", kNoPage);
    CTreeBuilder::attach(screen, blanks);
    UIF::CUIFPanel* const durationRun = panel(288, 160, 175, 58, "styleFramedPanel", true);
    iconTile(durationRun, 0, 0, "styleTileAs6E2Min", kTestEbyStepperMotorsDurationRun);
    iconTile(durationRun, 90, 0, "styleYellowKey", kNoPage);
    CTreeBuilder::attach(screen, durationRun);
    escButton(screen, kEscX, kPageEscY, "styleKeyEscCyan", m_menuDeck, kStartMenu);
    // The idle request hangs on the tile screen and not on the menu's card, so it runs when the
    // tiles show. The operation times screen has no such action and requests no sub mode.
    screen->addShowAction(requestSubMode(kSubModeIdle));
    return screen;
}

// Esc hangs on the outer panel, below the 227 pixel high deck with the value, and returns to card
// 0 of the menu's deck. Esc on the tiles goes to the start menu, so leaving the menu from here
// takes two steps.
UIF::CUIFPanel* CServiceTreeBuild::buildOperationTimes(UIF::CUIFCardDeck* screens)
{
    UIF::CUIFPanel* const outer = flatPanel(0, 0, kWidth, kHeight, true);
    UIF::CUIFPanel* const frame = panel(0, 0, kWidth, kHeight, "styleFramedPanel", true);
    UIF::CUIFCardDeck* const deck = ownDeck(0, 0, kWidth, 227, nullptr, 1);
    UIF::CUIFPanel* const card = flatPanel(0, 0, kWidth, 227, true);
    CTreeBuilder::attach(card, panel(15, 5, 450, 21, "styleTitle7bOperationTimes"));
    CTreeBuilder::attach(card, styled(new UIF::CUIFPanel(6, 121, 467, 28, m_window.parameterAdapter(kTimeEmbroideryId)),
                                      "styleInfoTimeWorking"));
    CTreeBuilder::attach(deck, card);
    CTreeBuilder::attach(frame, deck);
    CTreeBuilder::attach(outer, frame);
    escButton(outer, kEscX, kPageEscY, "styleKeyEscCyan", screens, 0);
    return outer;
}

UIF::CUIFPanel* CServiceTreeBuild::buildDisplayMenu()
{
    UIF::CUIFPanel* const card = flatPanel(0, 0, kWidth, kHeight, true);
    UIF::CUIFCardDeck* const deck = ownDeck(0, 0, kWidth, kHeight, nullptr, 1);
    UIF::CUIFPanel* const screen = flatPanel(0, 0, kWidth, kHeight, true);
    CTreeBuilder::attach(screen, panel(15, 3, 450, 28, "styleTitle2Display"));
    CTreeBuilder::attach(screen, panel(18, 37, kTileWidth, kTileHeight, "styleBlankYellowCard"));
    iconTile(screen, 108, 37, "styleTileAs2B", kAVAdjustDisplay);
    iconTile(screen, 198, 37, "styleTileAs2C", kAVDarkscreen);
    iconTile(screen, 288, 37, "styleTileAs2D", kAVBrightscreen);
    // "e" shows three colour bars instead of a picture.
    UIF::CUIFActionButton* const rgb = button(nullptr, 378, 37, kTileWidth, kTileHeight, "styleKey2eTestRgbDisplay");
    rgb->addClickAction(requestSubMode(kTestRGBDisplay));
    CTreeBuilder::attach(rgb, panel(9, 18, 63, 9, "styleSwatchRed"));
    CTreeBuilder::attach(rgb, panel(9, 29, 63, 9, "styleSwatchGreen"));
    CTreeBuilder::attach(rgb, panel(9, 41, 63, 9, "styleSwatchBlue"));
    CTreeBuilder::attach(screen, rgb);
    iconTile(screen, 18, 104, "styleKey2fKeyboardLights", kTestKeyboardLights);
    // The watch shows only while the tile is held; it opens nothing.
    UIF::CUIFPanel* const watch = panel(108, 104, kTileWidth, kTileHeight, "styleFramedPanel", true);
    iconTile(watch, 0, 0, "styleTileWatchSmall", kNoPage);
    CTreeBuilder::attach(screen, watch);
    iconTile(screen, 198, 104, "styleKey2hLight", kAVSewingLight);
    escButton(screen, kEscX, kPageEscY, "styleKeyEscCyan", m_menuDeck, kStartMenu);
    screen->addShowAction(requestSubMode(kSubModeIdle));
    CTreeBuilder::attach(deck, screen);
    CTreeBuilder::attach(card, deck);
    return card;
}

// The title stays on the card and the deck below it starts at y 35. Esc and the page buttons
// belong to the screen, while the tiles sit in an inner deck 190 high, so turning that deck leaves
// the buttons at y 193 in place.
UIF::CUIFPanel* CServiceTreeBuild::buildSignalsMenu()
{
    UIF::CUIFPanel* const card = flatPanel(0, 0, kWidth, kHeight, true);
    CTreeBuilder::attach(card, panel(14, 3, 450, 28, "styleTitle4Signals"));
    UIF::CUIFCardDeck* const deck = ownDeck(0, 35, kWidth, 237, nullptr, 1);
    UIF::CUIFPanel* const screen = flatPanel(0, 0, kWidth, 237, true);
    screen->addShowAction(requestSubMode(kSubModeIdle));
    escButton(screen, kEscX, kMenuEscY, "styleKeyEscMenuPages", m_menuDeck, kStartMenu);
    UIF::CUIFCardDeck* const paged = ownDeck(0, 0, kWidth, 190, nullptr, 1);
    CTreeBuilder::attach(paged, buildSignalsTiles());
    CTreeBuilder::attach(screen, paged);
    pageButton(screen, kPreviousX, kMenuEscY, paged, true);
    pageButton(screen, kNextX, kMenuEscY, paged, false);
    CTreeBuilder::attach(deck, screen);
    CTreeBuilder::attach(card, deck);
    return card;
}

// Three rows, 62 pixels apart, at y 2, 64 and 126. They count from the paged deck, which starts at
// y 35 of the card, so the last row stands at 161 there.
UIF::CUIFPanel* CServiceTreeBuild::buildSignalsTiles()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, 190, true);
    iconTile(page, 18, 2, "styleTileSrc3B", kSensorKnobs);
    iconTile(page, 108, 2, "styleTileSrc3C", kSensorKeyboard);
    iconTile(page, 198, 2, "styleTileSrc3D", kSensorStartStopUnit);
    iconTile(page, 287, 2, "styleTileAs3D", kSensorFootControl);
    framedTile(page, 377, 2, "styleKey4ePS2Interface", kInterfacePS2);
    framedTile(page, 18, 64, "styleKey4fUpperThread", kSensorUpperThread);
    // The callback fills the holder it is given. The holder already stands at 108, 64, so its tile
    // goes at 0, 0; grid coordinates inside the callback would shift the tile twice.
    CTreeBuilder::attach(page, optionalEntry(108, 64, kTileWidth, kTileHeight, "ASL", "styleOptionalEntryDeck",
                                             [this](UIF::CUIFPanel* holder) {
                                                 iconTile(holder, 0, 0, "styleKey4gZRGSensor", kSensorZRG);
                                             }));
    framedTile(page, 198, 64, "styleKey4hCrankPositionEncoder", kSensorMainCrankPosition);
    iconTile(page, 287, 64, "styleTileAudioOn", kAVSpeaker);
    iconTile(page, 377, 64, "styleTileAs5J", kInterfaceUSBHost);
    CTreeBuilder::attach(page, optionalEntry(18, 126, kTileWidth, kTileHeight, "NBC", "styleOptionalEntryDeck",
                                             [this](UIF::CUIFPanel* holder) {
                                                 // The subsystem name stands twice, once for the
                                                 // entry and once in the model bound to the tile.
                                                 // Change both together, or entry and tile would go
                                                 // by different subsystems.
                                                 iconTile(holder, 0, 0, "styleKey4kBastingSolenoid",
                                                          kTestBastingSolenoid,
                                                          new UICUtil::CUIModelIsSubSystemRegistered("NBC"));
                                             }));
    framedTile(page, 108, 126, "styleKey4lOpticalFootSensor", kSensorButtonHoleFoot);
    CTreeBuilder::attach(
        page,
        optionalEntry(198, 126, kTileWidth, kTileHeight, "ASL", "styleValueGreyField", [this](UIF::CUIFPanel* holder) {
            iconTile(holder, 0, 0, "styleKey4mPresserFootInterface", kInterfacePresserFoot);
        }));
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildAdjustmentsMenu()
{
    UIF::CUIFPanel* const card = panel(0, 0, kWidth, kHeight, "styleGreyBackgroundFrame2", true);
    CTreeBuilder::attach(card, panel(15, 3, 450, 28, "styleTitle6Adjustments"));
    UIF::CUIFCardDeck* const pages = ownDeck(0, 35, kWidth, 237, "styleRedWhenPressed", 2);
    // The order counts twice: the first page becomes card 0, and its page buttons are created
    // before the second page adds its own rows to m_pageBindings.
    CTreeBuilder::attach(pages, buildAdjustmentsFirstPage(pages));
    CTreeBuilder::attach(pages, buildAdjustmentsSecondPage(pages));
    CTreeBuilder::attach(card, pages);
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::buildAdjustmentsFirstPage(UIF::CUIFCardDeck* pages)
{
    UIF::CUIFPanel* const page = panel(0, 0, kWidth, 237, "styleRedWhenPressed", true);
    // The second page has no such show action, so turning to it requests no sub mode.
    page->addShowAction(requestSubMode(kSubModeIdle));
    CTreeBuilder::attach(
        page,
        optionalEntry(18, 2, kTileWidth, kTileHeight, "SWC", "styleOptionalEntryDeck", [this](UIF::CUIFPanel* holder) {
            // This tile leads to another menu and not to a test page, so its click turns the menu
            // deck to kTestSewingMenu instead of requesting a sub mode.
            UIF::CUIFActionButton* const sewing = iconTile(holder, 0, 0, "styleTileAs5A", kNoPage);
            m_builder.selectCard(sewing, CTreeBuilder::EWhen::kClick, m_menuDeck, kTestSewingMenu);
        }));
    CTreeBuilder::attach(page, optionalEntry(108, 2, kTileWidth, kTileHeight, "FFY", "styleOptionalEntryDeck",
                                             [this](UIF::CUIFPanel* holder) {
                                                 iconTile(holder, 0, 0, "styleTileAs5B", kAdjustmentBalance);
                                             }));
    CTreeBuilder::attach(page, optionalEntry(198, 2, kTileWidth, kTileHeight, "LMS", "styleOptionalEntryDeck",
                                             [this](UIF::CUIFPanel* holder) {
                                                 iconTile(holder, 0, 0, "styleTileAs5C", kCalibrationButtonhole);
                                             }));
    framedTile(page, 288, 2, "styleTileAs4N", kTestThreadClampMagnet);
    iconTile(page, 378, 2, "styleKey6eThreadCutter", kTestThreadCutting);
    framedTile(page, 18, 64, "styleTileAs5E", kResetTension);
    iconTile(page, 108, 64, "styleKey6gResetAllSettings", kResetToFactoryVXK);
    UIF::CUIFPanel* const blank = panel(198, 64, kTileWidth, kTileHeight, "styleFramedPanel", true);
    CTreeBuilder::attach(blank, panel(0, 0, kTileWidth, kTileHeight, "styleYellowKey"));
    CTreeBuilder::attach(page, blank);
    iconTile(page, 288, 64, "styleYellowKeyGreyLineSelected", kNoPage);
    framedTile(page, 378, 64, "styleTileThreadTensionOffset", kAdjustThreadTension);
    framedTile(page, 18, 126, "styleTileSecuringFunction", kTestTieOn);
    iconTile(page, 108, 126, "styleKey6lCalibrateStartStop", kCalibrateStartStopUnit);
    iconTile(page, 198, 126, "styleKey6mStartStopUnit", kTestStartStopUnit);
    CTreeBuilder::attach(page, optionalEntry(288, 126, kTileWidth, kTileHeight, "ASL", "styleOptionalEntryDeck",
                                             [this](UIF::CUIFPanel* holder) {
                                                 iconTile(holder, 0, 0, "styleTileSrc4TN", kStitchRegulatorZRGSewing);
                                             }));
    // "o" shows the encoder's lower limit as its value text.
    UIF::CUIFPanel* const encoder = panel(378, 126, kTileWidth, kTileHeight, "styleFramedPanel", true);
    iconTile(encoder, 0, 0, "styleTileMagneticEncoder", kMagneticEncoderAdjustment,
             m_window.parameterAdapter(kPositionMinFpgaId));
    CTreeBuilder::attach(page, encoder);
    escButton(page, kEscX, kMenuEscY, "styleKeyEscCyan", m_menuDeck, kStartMenu);
    pageButton(page, kPreviousX, kMenuEscY, pages, true);
    pageButton(page, kNextX, kMenuEscY, pages, false);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildAdjustmentsSecondPage(UIF::CUIFCardDeck* pages)
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, 237, true);
    iconTile(page, 18, 2, "styleYellowKeySunkenSelected", kNoPage);
    iconTile(page, 108, 2, "styleKey6rDifferenceWeight", kDifferenceWeightMeasurement);
    iconTile(page, 198, 2, "styleKey6sCalibrateThreadTension", kCalibrateThreadTension);
    // "t" asks for the service access code of the configuration first; a
    // wrong or no entry requests nothing, and without a configured code no
    // entry is right.
    UIF::CUIFActionButton* const offset = iconTile(page, 287, 2, "styleKey6tThreadTensionOffset", kNoPage);
    // The code is loaded while the page is built and not at the click, so a code changed
    // afterwards does not reach this tile until the page is built again.
    const std::string code = UICSrc::CServiceAccessConfiguration::loadAccessCode();
    offset->addClickAction(
        new UICUtil::CUIActionCheckPassword(code.c_str(), requestSubMode(kAdjustThreadTension3), nullptr));
    iconTile(page, 376, 2, "styleKey6uHookNoise", kAdjustHookNoise);
    escButton(page, kEscX, kMenuEscY, "styleKeyEscCyan", m_menuDeck, kStartMenu);
    // Bound after the first page's buttons: next, then previous.
    UIF::CUIFActionButton* const previous = pageButton(page, kPreviousX, kMenuEscY, pages, true, false);
    UIF::CUIFActionButton* const next = pageButton(page, kNextX, kMenuEscY, pages, false, false);
    // A row holds the deck, the button and the direction, true for previous, as in the calls
    // above. The buttons are created previous first but bound next first, which is why the binding
    // is not left to pageButton.
    m_pageBindings.push_back({pages, next, false});
    m_pageBindings.push_back({pages, previous, true});
    return page;
}

}  // namespace UIM43
