// One build of the service window's widget tree: the root, the main deck over the sub mode, the deck of the thirteen
// menu screens, the page deck of the eighty pages, and the links between them made once the tree is complete.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace UIF {
class CUIFActionButton;
class CUIFCardDeck;
class CUIFList;
class CUIFPanel;
class CUIFPresentationModel;
class CUIFValueButton;
class CUIFValueModel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

class CUIWinService;

// Window thread; made for one `CUIWinService::build` and dropped after it. The
// widgets it makes belong to the tree under the root it answers.
class CServiceTreeBuild {
public:
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    static constexpr std::int32_t kMainCards = 2;
    static constexpr std::int32_t kMenuCards = 13;
    static constexpr std::int32_t kPageCards = 80;
    // The run mode of every page request, the sub mode of the menus and the
    // parameter the start menu switches on when it shows.
    static constexpr std::int32_t kServiceRunMode = 2;
    static constexpr std::int32_t kSubModeIdle = 1;
    static constexpr std::int32_t kUpperThreadMonitorId = 90;
    // Icon tiles of the menus, and the ESC, OK and page buttons.
    static constexpr std::int16_t kTileWidth = 83;
    static constexpr std::int16_t kTileHeight = 58;
    static constexpr std::int16_t kKeyWidth = 60;
    static constexpr std::int16_t kKeyHeight = 41;
    // The status line's text keeps this far from the screen's left edge and from the OK key's column, as the
    // other texts of the pages do: a long line wraps inside, centred where a full-width line would be.
    static constexpr std::int16_t kStatusMargin = 15;
    static constexpr std::int16_t kStatusWidth = 327 - 2 * kStatusMargin;
    // The cards of the menu deck.
    enum EMenu : std::int32_t {
        kStartMenu = 0,
        kEmbroideryMenu = 1,
        kDisplayMenu = 2,
        kSignalsMenu = 3,
        kAdjustmentsMenu = 4,
        kServiceInfoMenu = 5,
        kServiceScriptsList = 6,
        kStandardScriptsList = 7,
        kSensorsMenu = 8,
        kSensorsGMenu = 9,
        kNotYetImplemented = 10,
        kMotorsMenu = 11,
        kTestSewingMenu = 12,
    };
    // A card of the page deck: the sub mode it serves (its user value), the
    // builder that makes its page, and the script of
    // "servicescriptsstandard.zip" the page runs each time it shows (null:
    // none).
    struct SPage {
        std::int32_t subMode;
        UIF::CUIFPanel* (*build)(CServiceTreeBuild& builder, std::int32_t subMode);
        const char* script{nullptr};
    };
    // The cards of the page deck in their order.
    static std::span<const SPage> pages();
    // The script the page of `subMode` runs as it shows (null: none).
    static const char* showScript(std::int32_t subMode);

    CServiceTreeBuild(CUIWinService& window, CTreeBuilder& builder) : m_window(window), m_builder(builder) {}

    // The tree's root panel with its links made; not yet placed on the screen.
    UIF::CUIFPanel* build();

    UIF::CUIFCardDeck* mainDeck() const { return m_mainDeck; }
    UIF::CUIFCardDeck* menuDeck() const { return m_menuDeck; }
    UIF::CUIFCardDeck* pageDeck() const { return m_pageDeck; }

    // The standard elements of the test pages, each made and attached to
    // `page` (the result deck is answered unattached: its cards come first).
    static void titleBar(UIF::CUIFWidget* page, const char* look);
    // The answer and the always-shown OK and ESC buttons answer the button,
    // so that a page can add its further click actions after the answer.
    UIF::CUIFActionButton* answerOkButton(UIF::CUIFWidget* page);
    UIF::CUIFActionButton* answerEscButton(UIF::CUIFWidget* page);
    UIF::CUIFActionButton* okButton(UIF::CUIFWidget* page);
    UIF::CUIFActionButton* pageEscButton(UIF::CUIFWidget* page);
    void testButton(UIF::CUIFWidget* page, const char* look);
    void testButtonAt(UIF::CUIFWidget* page, std::int16_t x, std::int16_t y, const char* look);
    static void picturePanel(UIF::CUIFWidget* page, const char* look);
    void statusBar(UIF::CUIFWidget* page);
    UIF::CUIFCardDeck* resultDeck(std::int16_t x, std::int16_t width, const char* look, std::int32_t cards);
    // An on/off indicator over the boolean parameter `parameterId`.
    void indicator(UIF::CUIFWidget* page, std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                   const char* look, std::int32_t parameterId);
    // The show action that starts the page's test each time it shows.
    void autoStart(UIF::CUIFWidget* page);
    // A page whose test key starts one axis test: its title, the key, the
    // caption under it, the answering OK and ESC and the status bar.
    UIF::CUIFPanel* axisTestPage(const char* title, const char* key, const char* caption);

    // Gives `widget` the service style `name` and keeps the name for the
    // tree's listing; answers the widget.
    // A help key (a text id, null: none) is stored with the look.
    template <typename Widget>
    static Widget* styled(Widget* widget, const char* name, bool container = false, const char* help = nullptr)
    {
        prepare(widget, name, container, help);
        return widget;
    }

private:
    // Makes the entry of an optional component inside the card that holds it.
    using MakeEntry = std::function<void(UIF::CUIFPanel* card)>;

    static void prepare(UIF::CUIFWidget* widget, const char* name, bool container, const char* help);

    // Frame (CServiceTreeBuild.cpp)
    UIF::CUIFCardDeck* buildMenuDeck();
    UIF::CUIFPanel* buildPagePanel();
    // The empty card a family builder answers for a sub mode it has no row
    // of.
    static UIF::CUIFPanel* emptyCard();
    // The two-card deck of an entry that only machines with `component`
    // have: card 0 the yellow placeholder, card 1 a frame holding the entry
    // at (0, 0). `deckLook` null: the deck takes no look of its own.
    UIF::CUIFCardDeck* optionalEntry(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                     const char* component, const char* deckLook, const MakeEntry& makeEntry);
    UIF::IUIFActionCB* requestSubMode(std::int32_t subMode) const;

    // A panel of frame style 1 (the shared flat look).
    static UIF::CUIFPanel* flatPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                     bool container);
    // A panel of the service look `look`.
    static UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                 const char* look, bool container = false);
    // A deck with its own value model and `cards` cards.
    static UIF::CUIFCardDeck* ownDeck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                      const char* look, std::int32_t cards);
    // An action button of the service look `look`, attached to `parent`
    // unless that is null.
    static UIF::CUIFActionButton* button(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y, std::int16_t width,
                                         std::int16_t height, const char* look,
                                         UIF::CUIFPresentationModel* model = nullptr);
    // An icon tile (83 x 58) requesting the service page of `subMode`
    // (none: -1), attached to `parent`.
    UIF::CUIFActionButton* iconTile(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y, const char* look,
                                    std::int32_t subMode, UIF::CUIFPresentationModel* model = nullptr);
    // An icon tile on a frame-style-2 panel at (x, y) of `parent`.
    UIF::CUIFActionButton* framedTile(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y, const char* look,
                                      std::int32_t subMode);
    // An ESC button (60 x 41) selecting card `card` of `deck`.
    void escButton(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y, const char* look, UIF::CUIFCardDeck* deck,
                   std::int32_t card);
    // A previous or next button (60 x 41, repeating while held) of `deck`;
    // with `bind`, bound in the navigation step in the order of the calls.
    UIF::CUIFActionButton* pageButton(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y, UIF::CUIFCardDeck* deck,
                                      bool previous, bool bind = true);
    // The navigation step: select actions, then the page buttons.
    void wire();

    // Start menu (CServiceTreeStartMenu.cpp)
    UIF::CUIFPanel* buildStartMenu();
    // A menu tile of the start menu opening `menu` (none: -1).
    UIF::CUIFActionButton* menuTile(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y, const char* look,
                                    std::int32_t menu, UIF::CUIFPresentationModel* model = nullptr);

    // Menus of the menu deck's cards 1 to 4 (CServiceTreeMenus.cpp)
    UIF::CUIFPanel* buildEmbroideryMenu();
    UIF::CUIFPanel* buildEmbroideryTiles(UIF::CUIFCardDeck* screens);
    UIF::CUIFPanel* buildOperationTimes(UIF::CUIFCardDeck* screens);
    UIF::CUIFPanel* buildDisplayMenu();
    UIF::CUIFPanel* buildSignalsMenu();
    UIF::CUIFPanel* buildSignalsTiles();
    UIF::CUIFPanel* buildAdjustmentsMenu();
    UIF::CUIFPanel* buildAdjustmentsFirstPage(UIF::CUIFCardDeck* pages);
    UIF::CUIFPanel* buildAdjustmentsSecondPage(UIF::CUIFCardDeck* pages);

    // The service information area, card 5 of the menu deck, and the cards
    // of its info deck (CServiceTreeInfo.cpp)
    UIF::CUIFPanel* buildServiceInfoArea();
    UIF::CUIFPanel* buildServiceInfoMenu(UIF::CUIFCardDeck* info);
    UIF::CUIFPanel* buildSaveLoadSettings(UIF::CUIFCardDeck* info);
    UIF::CUIFPanel* buildSystemLog(UIF::CUIFCardDeck* info);
    // The dealer's or the customer's four data fields.
    UIF::CUIFPanel* buildDataScreen(UIF::CUIFCardDeck* info, bool dealer);
    UIF::CUIFPanel* buildInformation(UIF::CUIFCardDeck* info);
    UIF::CUIFPanel* buildVersions(UIF::CUIFCardDeck* info);
    // The operation times or the stitch counters.
    UIF::CUIFPanel* buildCounterScreen(UIF::CUIFCardDeck* info, bool stitches);
    UIF::CUIFPanel* buildZrgFootScreen(UIF::CUIFCardDeck* info);
    // A parameter row (28 high) over the parameter's adapter.
    UIF::CUIFPanel* parameterRow(std::int16_t x, std::int16_t y, std::int16_t width, const char* look,
                                 std::int32_t parameterId);

    // The service scripts: the list that runs a script when it is touched,
    // card 6 of the menu deck, and the list with the chosen script's card,
    // card 7 (CServiceTreeScripts.cpp)
    UIF::CUIFPanel* buildServiceScripts();
    UIF::CUIFPanel* buildStandardScripts();
    // The ESC button (to the start menu), the list of four script items over
    // `scripts` and its two arrows of a script list screen, the foot row at
    // `footY`; answers the list.
    UIF::CUIFList* scriptList(UIF::CUIFWidget* screen, std::int16_t footY, UIF::CUIFValueModel* scripts);

    // The sensor menus "3 Sensors", "3g Sensors" and the card not yet made,
    // cards 8 to 10; "5 Motors" and "6a Test Sewing", cards 11 and 12
    // (CServiceTreeSensors.cpp)
    UIF::CUIFPanel* buildSensorsMenu();
    UIF::CUIFPanel* buildSensorsPictureMenu();
    UIF::CUIFPanel* buildNotYetImplemented();
    UIF::CUIFPanel* buildMotorsMenu();
    UIF::CUIFPanel* buildTestSewingMenu();
    // A two-card deck of `component` (card 0 while it is missing), no card yet.
    static UIF::CUIFCardDeck* componentDeck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                            const char* component);
    // A frame-style-2 panel that holds one widget at (0, 0), or none.
    static UIF::CUIFPanel* holder(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                  UIF::CUIFWidget* held);
    // A button of `look` requesting the page of `subMode`, not attached.
    UIF::CUIFActionButton* pageRequestButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                             const char* look, std::int32_t subMode,
                                             UIF::CUIFPresentationModel* model = nullptr);
    // A thread monitor's row over the boolean parameter `parameterId`: the
    // on/off panel with its eye switch and the deck of two pictures that
    // alternate.
    UIF::CUIFPanel* monitorRow(std::int32_t parameterId, const char* firstPicture, const char* secondPicture);

    // Test pages (CServiceTreePages.cpp)
    UIF::CUIFPanel* buildInterfacePage(const char* title, const char* testButton);
    UIF::CUIFPanel* buildPresserFootInterfacePage();

    // The display and speaker pages (CServiceTreeDisplayPages.cpp)
    UIF::CUIFPanel* buildTouchCalibrationPage();
    UIF::CUIFPanel* buildBrightnessPage();
    // The black or white surface of the screen check (`look`).
    UIF::CUIFPanel* buildScreenCheckPage(const char* look);
    UIF::CUIFPanel* buildSpeakerPage();
    // The title bar and the picture panel of a page with a title.
    static void titleAndPicture(UIF::CUIFWidget* page, const char* title, const char* picture);

    // The thread-tension, loading and balance pages
    // (CServiceTreeTensionPages.cpp)
    UIF::CUIFPanel* buildAdjustThreadTensionPage();
    UIF::CUIFPanel* buildResetTensionsPage();
    UIF::CUIFPanel* buildLoadingPage();
    UIF::CUIFPanel* buildBalancePage();
    UIF::CUIFPanel* buildBalancePanel();
    // A value button over the parameter `parameterId` stepping by `step`,
    // repeating while held and stopping at the parameter's limits.
    UIF::CUIFValueButton* stepButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                     const char* look, std::int32_t parameterId, float step);

    // The settings pages "6g Reset All Settings", "1g Save/Load Customer
    // Settings" and the service-check page "1f" (CServiceTreeSettingsPages.cpp)
    UIF::CUIFPanel* buildResetAllSettingsPage();
    // The save (`save`) or the load page of the customer settings.
    UIF::CUIFPanel* buildCustomerSettingsPage(bool save);
    UIF::CUIFCardDeck* customerSettingsResults(bool save);
    UIF::CUIFPanel* buildServiceCheckPage();
    UIF::CUIFPanel* buildLubricateServiceCard();
    UIF::CUIFPanel* buildServiceCheckCard();

    // The magnetic position encoder's calibration and check pages
    // (CServiceTreeEncoderPages.cpp)
    UIF::CUIFPanel* buildEncoderCalibrationPage();
    UIF::CUIFPanel* buildEncoderStepCard(bool checking);
    // The card of the grey prompt with its ESC, shown outside the window.
    UIF::CUIFPanel* buildEncoderOutsideCard();
    UIF::CUIFPanel* buildEncoderInsideCard();
    UIF::CUIFPanel* buildEncoderCheckPage();
    // A two-card deck over a comparison of parameter `parameterId`'s value
    // with `constant` (card 1 while it holds), thin-framed or of the
    // centred-text look.
    UIF::CUIFCardDeck* comparisonDeck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                      bool thinFrame, std::int32_t parameterId, std::int32_t comparison,
                                      float constant);
    // A panel over parameter `parameterId`'s adapter.
    UIF::CUIFPanel* parameterPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                   const char* look, std::int32_t parameterId, bool container = false);

    // The main-motor page "6m Start/Stop Unit" and the six test-run pages
    // of the stepping motors, the basting solenoid and the bobbin winder
    // (CServiceTreeTestRunPages.cpp)
    UIF::CUIFPanel* buildStartStopUnitPage();
    UIF::CUIFPanel* buildTestRunPage(std::int32_t subMode);
    // The buttonhole calibration page and the operator input test pages
    // (CServiceTreeInputTestPages.cpp)
    UIF::CUIFPanel* buildButtonholeCalibrationPage();
    UIF::CUIFPanel* buildButtonsPage();
    UIF::CUIFPanel* buildStartStopUnitSensorPage();
    UIF::CUIFPanel* buildKnobsPage();
    UIF::CUIFPanel* buildFootControlPage();

    // The thread, stitch-regulator and optical foot sensor pages and the
    // thread cutter test (CServiceTreeSensorTestPages.cpp)
    UIF::CUIFPanel* buildLowerBobbinPage();
    UIF::CUIFPanel* buildUpperThreadPage();
    UIF::CUIFPanel* buildZrgSensorPage();
    UIF::CUIFPanel* buildOpticalFootPage();
    UIF::CUIFPanel* buildThreadCutterPage();
    // The instruction deck of the thread cutter's step tests (0, 226, 480,
    // 46) over the test state, the answer buttons inside its cards.
    UIF::CUIFCardDeck* cutterInstructions();
    // The answer OK (`ok`) or ESC button at (x, y) of `parent`.
    UIF::CUIFActionButton* answerButtonAt(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y, bool ok);

    // The calibration pages, the stepping-motor test pages and the
    // firmware update page (CServiceTreeCalibrationPages.cpp)
    UIF::CUIFPanel* buildCalibrateCnsPage();
    UIF::CUIFPanel* buildCalibratePressurePage();
    UIF::CUIFPanel* buildCalibrateStartStopPage();
    UIF::CUIFPanel* buildSteppingMotorPage(std::int32_t subMode);
    UIF::CUIFPanel* buildFirmwareUpdatePage();
    // OK's further click actions after the answer: the calibration-done
    // parameter `doneParameterId` := 1.0, then apply and save.
    void markDoneAndSave(UIF::CUIFActionButton* ok, std::int32_t doneParameterId);

    // The sensor pages of one family: title, picture, OK and ESC, readings
    // (CServiceTreeSignalPages.cpp)
    UIF::CUIFPanel* buildSignalPage(std::int32_t subMode);

    // The embroidery module's test pages (CServiceTreeEmbroideryTestPages.cpp)
    UIF::CUIFPanel* buildAxisSensorPage(bool yAxis);
    UIF::CUIFPanel* buildEmbroideryMotorPage(std::int32_t subMode);
    UIF::CUIFPanel* buildBeltTensionPage(bool yAxis);
    // The deck of the X (Y) sensor: card 0 not detected, card 1 detected.
    UIF::CUIFCardDeck* axisSensorDeck(std::int16_t x, std::int16_t y, bool yAxis);
    // The hoop model's sensor value model, or one of the window's own that
    // follows the module's report while there is no hoop model.
    UIF::CUIFValueModel* axisSensorModel(bool yAxis);

    // The key-light, colour test and sewing light pages
    // (CServiceTreeLightPages.cpp)
    UIF::CUIFPanel* buildKeyboardLightsPage();
    UIF::CUIFPanel* buildRgbTestPage();
    UIF::CUIFPanel* buildSewingLightPage();

    // The threader, hook swing, tension actuator and presser-foot height
    // pages (CServiceTreeActuatorPages.cpp)
    UIF::CUIFPanel* buildThreaderPage();
    UIF::CUIFPanel* buildHookSwingPage();
    UIF::CUIFPanel* buildCalibrateTtaPage();
    UIF::CUIFPanel* buildCalibrateFootHeightPage();

    // The position tests, feed dog, clamping magnet, PS2, duration run,
    // noise level and tie-on pages (CServiceTreeFinalTestPages.cpp)
    UIF::CUIFPanel* buildPositionTestPage(bool yAxis);
    UIF::CUIFPanel* buildFeedDogPage();
    UIF::CUIFPanel* buildClampingMagnetPage();
    UIF::CUIFPanel* buildPs2Page();
    UIF::CUIFPanel* buildDurationRunPage();
    UIF::CUIFPanel* buildNoiseLevelPage();
    UIF::CUIFPanel* buildTieOnPage();

    // The thread tension measurements, the hoop recognition and the
    // reference-point calibration (CServiceTreeMeasurementPages.cpp)
    UIF::CUIFPanel* buildWeightMeasurementPage();
    UIF::CUIFPanel* buildTensionCalibrationPage();
    // The grey panel over parameter 429 of both measurement pages, with
    // their answer buttons: OK marks the steps done and saves, ESC drops
    // the TEMP layer.
    UIF::CUIFPanel* measurementPanel(const char* title, std::int16_t titleWidth);
    UIF::CUIFPanel* buildHoopRecognitionPage();
    UIF::CUIFPanel* buildReferencePointPage();
    UIF::CUIFPanel* buildReferencePointPopup();

    // A previous or next button of a deck, or (with `list`) a back or
    // forward button of a list.
    struct SPageBinding {
        UIF::CUIFCardDeck* deck;
        UIF::CUIFWidget* button;
        bool previous;
        UIF::CUIFList* list{nullptr};
    };

    CUIWinService& m_window;
    CTreeBuilder& m_builder;
    std::vector<SPageBinding> m_pageBindings;
    UIF::CUIFCardDeck* m_mainDeck{nullptr};
    UIF::CUIFCardDeck* m_menuDeck{nullptr};
    UIF::CUIFCardDeck* m_pageDeck{nullptr};
};

}  // namespace UIM43
