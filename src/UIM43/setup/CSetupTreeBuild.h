// One build of the setup window's widget tree: the frame, the pages card by card, and the links between them made once the tree is complete.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include "UICStp/CUICStpWinSetup.h"

#include <cstdint>

namespace UICI {
class CUIParamAdapter;
}

namespace UIF {
class CUIFActionButton;
class CUIFCardDeck;
class CUIFHTMLPanel;
class CUIFList;
class CUIFPanel;
class CUIFPresentationModel;
class CUIFValueButton;
class CUIFValueModel;
class CUIFWidget;
class IUIFActionCB;
}  // namespace UIF

namespace UIM43 {

class CUIWinSetup;

// Window thread; made for one `CUIWinSetup::createWindow` and dropped after
// it. The widgets it makes belong to the tree under the root it answers.
class CSetupTreeBuild {
public:
    // The screen and every full-screen card.
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    // Cards of the page deck (the setup menu first) and of the home deck.
    static constexpr std::int32_t kPageCards = 7;
    static constexpr std::int32_t kHomeCards = 8;
    static constexpr std::int32_t kTutorialCard = 6;
    // The run mode the home button and the setup menu ask for, and the sub
    // modes they name.
    static constexpr std::int32_t kSetupRunMode = UICStp::CUICStpWinSetup::kSetupRunMode;
    static constexpr std::int32_t kSubModeIdle = 1;
    static constexpr std::int32_t kSubModeHome = 183;

    using Look = CTreeBuilder::Look;

    // A widget's place in its parent.
    struct SRect {
        std::int16_t x;
        std::int16_t y;
        std::int16_t width;
        std::int16_t height;
    };
    // One page of the value-dial template: the member's parameter, its head
    // and pictures, and how the controls move it.
    struct SValueDial {
        std::int32_t parameter;
        Look areaCrumb;
        UIF::CUIFCardDeck* areaDeck;
        Look crumbIcon;
        Look picture;
        SRect pictureRect;
        SRect strip;
        SRect label;
        float knobAngle;
        float knobStep;
        float minusStep;
        float plusStep;
    };
    // A securing-mode selector: a deck over the mode parameter showing the
    // card of its value (off, in line, on the position), each mode with its
    // stitch count, at the member's places and with its help keys.
    struct SSecuring {
        SRect deck;
        std::int16_t row;
        std::int16_t columns[6];
        std::int32_t mode;
        std::int32_t inLineCount;
        std::int32_t onPositionCount;
        std::int32_t off;
        std::int32_t inLine;
        std::int32_t onPosition;
        Look switchOn;
        const char* helpOnOff;
        const char* helpOnPositionButton;
        const char* helpInLineButton;
        const char* helpOnPositionLook;
        const char* helpInLineLook;
    };

    // One page of the service progress family (CSetupTreeServiceArea.cpp),
    // one instruction page (CSetupTreeServicePages.cpp), one reset dialog
    // (CSetupTreeReset.cpp).
    struct SProgress;
    struct SInstruction;
    struct SResetDialog;

    CSetupTreeBuild(CUIWinSetup& window, CTreeBuilder& builder) : m_window(window), m_builder(builder) {}

    // The tree's root panel, its links made and its tutorial's history
    // controls bound; not yet placed on the screen.
    UIF::CUIFPanel* build();

    UIF::CUIFCardDeck* windowDeck() const { return m_windowDeck; }
    UIF::CUIFCardDeck* modeDeck() const { return m_modeDeck; }
    UIF::CUIFCardDeck* pageDeck() const { return m_pageDeck; }
    UIF::CUIFCardDeck* homeDeck() const { return m_homeDeck; }
    UIF::CUIFCardDeck* sewingDeck() const { return m_sewingDeck; }
    UIF::CUIFCardDeck* embroideryDeck() const { return m_embroideryDeck; }
    UIF::CUIFCardDeck* monitoringDeck() const { return m_monitoringDeck; }
    UIF::CUIFCardDeck* machineSettingsDeck() const { return m_machineSettingsDeck; }
    UIF::CUIFCardDeck* serviceDeck() const { return m_serviceDeck; }
    UIF::CUIFCardDeck* machineInfoDeck() const { return m_machineInfoDeck; }
    UIF::CUIFCardDeck* resetDeck() const { return m_resetDeck; }

private:
    // Frame (CSetupTreeBuild.cpp)
    UIF::CUIFCardDeck* buildModeDeck();
    UIF::CUIFPanel* buildSetupPagesCard();
    void wire();

    // Title bar
    UIF::CUIFPanel* homeButtonHolder();

    // Setup menu (CSetupTreeMenu.cpp)
    UIF::CUIFPanel* buildSetupMenu();
    UIF::CUIFPanel* buttonPanelA();
    UIF::CUIFPanel* buttonPanelB();
    UIF::CUIFPanel* buttonPanelC();
    // One menu button of 145 x 102 opening `card` of the page deck.
    void menuButton(UIF::CUIFWidget* panel, std::int16_t x, std::int16_t y, const char* help, Look look,
                    std::int32_t card, UIF::CUIFPresentationModel* model = nullptr);

    // The area's adapter of parameter `id`; null while the window has no
    // sub-application (the tree is then built without the area's models).
    UICI::CUIParamAdapter* parameter(std::int32_t id) const;
    // A panel on `model`, or on its own presentation model when it is null.
    static UIF::CUIFPanel* modelPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                      UIF::CUIFPresentationModel* model);
    // A page head's elements: the first crumb (to the setup menu), a crumb
    // button opening `card` of `deck`, and the page's own icon in a holder
    // at `x`, sliding in from the left each time it is shown.
    UIF::CUIFActionButton* rootCrumb();
    UIF::CUIFActionButton* crumbButton(std::int16_t x, Look look, UIF::CUIFCardDeck* deck, std::int32_t card);
    static UIF::CUIFPanel* pageIcon(std::int16_t x, Look holderLook, Look iconLook);
    // An action button of the menus acting on release, opening `card` of
    // `deck`.
    UIF::CUIFActionButton* entryButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                       Look look, const char* help, UIF::CUIFCardDeck* deck, std::int32_t card);
    // A value button on the parameter `id`: stepping by `step` with repeat
    // and no wrap-around.
    UIF::CUIFValueButton* stepButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                     std::int32_t id, float step, Look look, const char* help = nullptr);
    // A value button on `id` writing `value` and selected while the
    // parameter holds it.
    UIF::CUIFValueButton* choiceButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                       std::int32_t id, float value, Look look, const char* help);
    // A switch on `id`: each press toggles 0 and 1.
    UIF::CUIFValueButton* switchButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                       std::int32_t id, Look look, const char* help);
    // The dial button on `id` (mode 2) holding the knobs while it is shown.
    UIF::CUIFValueButton* dialButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                     std::int32_t id, Look look, float angle, float step);
    // The same holding only knob `knob`.
    UIF::CUIFValueButton* dialButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                     std::int32_t id, Look look, float angle, float step, std::int32_t knob);
    // The 182 x 85 slider of `id` at (x, y): value and default tracks with
    // their handle and mark, and the touch strip at `strip`.
    UIF::CUIFPanel* valueSlider(std::int16_t x, std::int16_t y, std::int32_t id, const SRect& strip);

    UIF::CUIFPanel* buildValueDialPage(const SValueDial& dial);

    // Sewing settings, programmable buttons and back kick
    // (CSetupTreeSewing.cpp)
    UIF::CUIFPanel* buildSewingSettingsArea();
    UIF::CUIFPanel* buildSewingSettingsMenu();
    UIF::CUIFPanel* buildProgrammableButtonsMenu();

    // The programmable-button pages and the back kick
    // (CSetupTreeSewingButtons.cpp).
    UIF::CUIFCardDeck* securingModeSelector(const SSecuring& securing);
    UIF::CUIFPanel* securingModeCard(const SSecuring& securing, std::int32_t count);
    // A programmable-button page up to its content: the page, its four
    // crumbs and its picture.
    UIF::CUIFPanel* buttonPage(Look crumbIcon, Look picture, const SRect& pictureRect,
                               const char* pictureHelp = nullptr);
    UIF::CUIFPanel* buildPresserFootHoverPage();
    UIF::CUIFPanel* buildThreadCutterButtonPage();
    UIF::CUIFPanel* buildQuickReverseButtonPage();
    UIF::CUIFPanel* buildPatternEndButtonPage();
    UIF::CUIFPanel* buildNeedleStopButtonPage();
    UIF::CUIFPanel* buildFootControlBackKickPage();
    UIF::CUIFPanel* buildSecuringButtonPage();

    // Thread monitoring (CSetupTreeMonitoring.cpp)
    UIF::CUIFPanel* buildThreadMonitoringArea();
    UIF::CUIFPanel* monitoringPage(Look background);
    // A monitor's switch, saving the settings once released.
    UIF::CUIFValueButton* monitorSwitch(std::int16_t y, std::int32_t id, const char* help);
    UIF::CUIFPanel* monitorIndicator(std::int16_t y, std::int32_t id, const char* help);

    // Embroidery settings (CSetupTreeEmbroidery.cpp)
    UIF::CUIFPanel* buildEmbroiderySettingsArea();
    UIF::CUIFPanel* buildEmbroiderySettingsMenu();
    UIF::CUIFPanel* buildEmbroideryThreadCutterPage();
    // The head of the area's pages: the first crumb, the area button (in
    // `areaLook`, the first one when null) and the page's icon.
    void embroideryHead(UIF::CUIFWidget* page, Look icon, Look areaLook = nullptr);
    // Fabric thickness and the unit (CSetupTreeEmbroideryPages.cpp).
    UIF::CUIFPanel* buildFabricThicknessPage();
    UIF::CUIFPanel* buildMeasurementUnitPage();
    // The reference-point calibration: hourglass, the dialog while the hoop
    // is at its centre, hourglass back to the menu
    // (CSetupTreeEmbroideryCalibration.cpp).
    UIF::CUIFPanel* buildReferencePointPage();
    UIF::CUIFPanel* buildCalibrationDialog();
    UIF::CUIFCardDeck* buildHoopPictureDeck();
    // The switch pages (CSetupTreeEmbroideryPages.cpp).
    UIF::CUIFPanel* buildAutomaticSecuringPage();
    UIF::CUIFPanel* buildSwitchPage(Look icon, Look picture, std::int32_t id, const char* switchHelp,
                                    const char* pictureHelp);

    // Busy card, home screen and tutorial (CSetupTreeHome.cpp)
    UIF::CUIFPanel* buildRestoreBusyCard();
    UIF::CUIFPanel* buildHomeScreen();
    UIF::CUIFPanel* buildModeSelectionPage();
    UIF::CUIFCardDeck* buildModeButtonDeck();
    UIF::CUIFCardDeck* buildSewingButtonDeck();
    UIF::CUIFPanel* buildBottomMenu();
    UIF::CUIFPanel* modeChangeCard(std::int32_t runMode, std::int32_t subMode);
    UIF::CUIFPanel* buildTutorialPage();
    UIF::CUIFPanel* buildTutorialPanel();
    // A 153 x 153 mode button on the presence of `component`, opening `card`
    // of the home deck on release.
    UIF::CUIFActionButton* modeButton(std::int16_t x, std::int16_t y, const char* component, const char* help,
                                      Look look, std::int32_t card);

    // Sound settings (CSetupTreeSound.cpp)
    UIF::CUIFPanel* buildSoundSettingsPage();
    UIF::CUIFPanel* soundOffCard();
    UIF::CUIFPanel* soundOnCard();
    // The first row's picture: the stitch picture with the sewing
    // controller, else the embroidery one.
    UIF::CUIFCardDeck* firstRowPictureDeck(std::int16_t pictureX, std::int16_t pictureY);

    // Machine settings: the group, its menu and the display-and-light page
    // (CSetupTreeMachineSettings.cpp)
    UIF::CUIFPanel* buildMachineSettingsGroup();
    UIF::CUIFPanel* buildMachineSettingsMenu();
    UIF::CUIFPanel* buildDisplayAndLightPage();
    void sewingLightGroup(UIF::CUIFPanel* content);
    void displayBrightnessGroup(UIF::CUIFPanel* content);
    // The title bar's home button in a one-card deck of its own.
    UIF::CUIFCardDeck* homeButtonDeck();
    // A page's own crumb as a button (no container bit) holding its sliding
    // icon; its click opens `card` of `deck`.
    UIF::CUIFActionButton* crumbIconButton(Look icon, UIF::CUIFCardDeck* deck, std::int32_t card);

    // The service area: its deck of ten cards, the menu, the update page with
    // its restore confirmation and the three progress pages
    // (CSetupTreeServiceArea.cpp).
    UIF::CUIFPanel* buildServiceArea();
    UIF::CUIFPanel* buildServiceMenu();
    UIF::CUIFPanel* serviceMenuEntries(std::int32_t layout);
    // The title bar the service pages repeat: the setup, machine-settings
    // and service crumbs and the page's sliding icon.
    void serviceTitleBar(UIF::CUIFWidget* page, Look setupCrumb, Look machineCrumb, Look serviceCrumb, Look icon);
    UIF::CUIFPanel* versionBlock();
    UIF::CUIFPanel* buildUpdatePage();
    UIF::CUIFPanel* buildRestoreConfirmation();
    UIF::CUIFPanel* buildProgressPage(const SProgress& member);
    UIF::CUIFCardDeck* progressStateDeck(const SProgress& member);
    // The buttonhole calibration and the three instruction pages of the
    // service area (CSetupTreeServicePages.cpp).
    // Cards 2 to 5 of `serviceDeck`, in card order.
    void buildServicePages(UIF::CUIFCardDeck* serviceDeck);
    UIF::CUIFPanel* buildButtonholeCalibrationPage();
    UIF::CUIFCardDeck* calibrationResultDeck();
    UIF::CUIFPanel* buildInstructionPage(const SInstruction& member);
    // The reset area of the machine settings: its deck of the menu in the
    // layout of the machine's components and the six confirmation dialogs
    // (CSetupTreeReset.cpp).
    enum class EResetLayout : std::uint8_t { kSewing, kEmbroidery, kFull };
    UIF::CUIFPanel* buildResetArea();
    UIF::CUIFPanel* buildResetMenu();
    UIF::CUIFPanel* resetLayout(EResetLayout layout);
    UIF::CUIFPanel* freeSpaceIndicator();
    UIF::CUIFPanel* buildResetDialog(const SResetDialog& member);
    // The language page (CSetupTreeLanguage.cpp) and the customization page
    // (CSetupTreeCustomization.cpp): choice lists in scrolling panels.
    UIF::CUIFPanel* buildLanguageSelectionPage();
    UIF::CUIFPanel* buildCustomizationPage();
    // A 24 x 30 deck at (x, y) showing its tick (in `tick`) while the list
    // item holding it shows the chosen entry.
    static UIF::CUIFCardDeck* tickDeck(std::int16_t x, std::int16_t y, Look tick);
    // A choice list of `items` 142 x 52 pictures on `model`, each saving the
    // settings once released over it: two columns of four (themes) or one
    // column of four (wallpapers).
    UIF::CUIFList* pictureList(std::int16_t width, UIF::CUIFValueModel* model, std::int32_t items, bool twoColumns);

    // Machine information: the group, its menu and its three pages
    // (CSetupTreeMachineInfo.cpp).
    UIF::CUIFPanel* buildMachineInfoGroup();
    UIF::CUIFPanel* buildMachineInfoMenu();
    // The head of the group's pages: three crumbs, the page's own icon, the
    // home button on the page itself.
    void machineInfoHead(UIF::CUIFWidget* page, Look icon);
    UIF::CUIFPanel* buildSoftwareVersionPage();
    UIF::CUIFPanel* buildDealerDataPage();
    UIF::CUIFPanel* buildTraceLogPage();

    // The calculator (CSetupTreeCalculator.cpp).
    UIF::CUIFPanel* buildCalculatorPage();

    // A full-screen panel (x, y, w, h) with its look, container bit and
    // help key.
    static UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                                 bool container, const char* help = nullptr);
    // A card deck with the range rule; null selector: its own.
    static UIF::CUIFCardDeck* deck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                   UIF::CUIFPresentationModel* selector, Look look, std::int32_t cards,
                                   std::int32_t selectionMode = 0, std::int32_t animationTicks = 0);
    // A deck selecting card 1 while `component` is registered.
    static UIF::CUIFCardDeck* componentDeck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                            const char* component, Look look);
    // Asks for run mode `runMode` with `subMode`; null without the area's
    // mode actions.
    UIF::IUIFActionCB* changeMode(std::int32_t runMode, std::int32_t subMode) const;

    CUIWinSetup& m_window;
    CTreeBuilder& m_builder;
    UIF::CUIFCardDeck* m_windowDeck{nullptr};
    UIF::CUIFCardDeck* m_modeDeck{nullptr};
    UIF::CUIFCardDeck* m_pageDeck{nullptr};
    UIF::CUIFCardDeck* m_homeDeck{nullptr};
    UIF::CUIFCardDeck* m_sewingDeck{nullptr};
    UIF::CUIFCardDeck* m_embroideryDeck{nullptr};
    UIF::CUIFCardDeck* m_monitoringDeck{nullptr};
    UIF::CUIFCardDeck* m_machineSettingsDeck{nullptr};
    UIF::CUIFCardDeck* m_serviceDeck{nullptr};
    UIF::CUIFCardDeck* m_machineInfoDeck{nullptr};
    UIF::CUIFCardDeck* m_resetDeck{nullptr};
    // The trace log's list and its paging buttons, bound once the tree is
    // complete.
    UIF::CUIFList* m_logList{nullptr};
    UIF::CUIFWidget* m_logPrevious{nullptr};
    UIF::CUIFWidget* m_logNext{nullptr};
    UIF::CUIFHTMLPanel* m_tutorialPage{nullptr};
    UIF::CUIFWidget* m_tutorialBack{nullptr};
    UIF::CUIFWidget* m_tutorialForward{nullptr};
};

}  // namespace UIM43
