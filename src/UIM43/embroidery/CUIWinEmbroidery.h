// The window of the embroidery screen area over its sub-application: one tree of every embroidery screen, built on entry (after the first, the screens off the screen when their deck first shows them) and kept until the window closes; card decks follow the sub-application's models.
#pragma once

#include "UIM43/shared/CUISubAppWindow.h"

#include "SYMI/RunModes.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyWinMain.h"
#include "UIM43/shared/CDeferredCards.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class PegThing;

namespace UIF {
class CUIFActionButton;
class CUIFCardDeck;
class CUIFHTMLPanel;
class CUIFDefaultValueModel;
class CUIFList;
class CUIFPanel;
class CUIFPresentationModel;
class CUIFValueButton;
class CUIFValueModel;
class CUIFWidget;
class IUIFActionPosCB;
}  // namespace UIF

namespace UIM43 {

class CTreeBuilder;
class CUISubAppEmbroidery;

class CUIWinEmbroidery : public CUISubAppWindow<UICEby::CUICEbyWinMain, CUISubAppEmbroidery> {
public:
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    // The sub mode whose screen is the advisor area.
    static constexpr std::int32_t kAdvisorSubMode = SYMI::kSubModeAdvisor;
    static constexpr std::int32_t kModeCards = 8;
    static constexpr std::int32_t kViewCards = 31;
    // The view number each view card serves, in card order; the view deck
    // shows the card whose number the controller holds.
    static constexpr std::array<std::int32_t, kViewCards> kViewNumbers{0,  8,  9,  10, 11, 14, 15, 1,  19, 2,  20,
                                                                       21, 22, 16, 23, 7,  24, 5,  3,  28, 27, 26,
                                                                       25, 6,  13, 30, 31, 4,  12, 33, 34};
    // The view numbers the menu bar's buttons select directly.
    static constexpr std::int32_t kViewThreadColours = 30;
    static constexpr std::int32_t kViewDesignActions = 31;
    // The view numbers of the stitch-out screens, the design edit view and
    // the blank full-screen card.
    static constexpr std::int32_t kViewStitchOutRunning = 8;
    static constexpr std::int32_t kViewStitchOutStopped = 7;
    static constexpr std::int32_t kViewEdit = 6;
    static constexpr std::int32_t kViewBlank = 13;
    // The views around the stitch-out: no module or hoop, hoop detection,
    // ready to start, the secured begin and the finished design.
    static constexpr std::int32_t kViewNoModule = 9;
    static constexpr std::int32_t kViewDetectHoop = 10;
    static constexpr std::int32_t kViewReadyToStart = 11;
    static constexpr std::int32_t kViewSecuredBegin = 14;
    static constexpr std::int32_t kViewDesignFinished = 15;
    // The views that position the selected design: the outline check and the
    // move view.
    static constexpr std::int32_t kViewOutlineCheck = 12;
    static constexpr std::int32_t kViewMove = 34;
    // The view that positions the selected design by its bounding box or by
    // selection points.
    static constexpr std::int32_t kViewBoundingBox = 33;
    // The setting cards 1 to 6 of the mode deck.
    static constexpr std::int32_t kSettingCards = 6;
    // The drawer's view options of the design views on the stitch-out screens.
    static constexpr std::uint16_t kDesignViewOptions = 0x1E00;
    // The devices of the design selection's source buttons. The browser tells
    // its device by the very pointer, so every widget takes these (arrays:
    // one address in the whole program).
    static constexpr const char* kUserDesignsDevice = UICEby::CUICEbyControl::kUserDesignsDevice;
    static constexpr const char* kCardDevice = UICEby::CUICEbyControl::kCardDevice;
    static constexpr const char* kUserDesignsFolder = UICEby::CUICEbyControl::kMyDesignDevice;
    static constexpr char kCategoryFolders[] = "Motifs,EbyAlphabets,SewingStitch,MyDesign";

    // The menu bar's instances, one per view card that has it.
    enum class EMenuBar : std::uint8_t { kA, kB, kC, kD, kE, kF, kG };

    explicit CUIWinEmbroidery(CUISubAppEmbroidery* subApp);
    ~CUIWinEmbroidery() override;

    // Builds the tree on `parent` (none: nothing) and adds its root with
    // drawing on; when it is built already, only asks for the redraw. From
    // the window's second tree on, the advisor area, the tutorial card, the
    // mode deck's cards 1 to 7 and the view cards other than the edit view
    // and the thread colour view are built when their deck first shows them
    // (`CDeferredCards`).
    void createWindow(PegThing* parent);
    // Takes the tree off the screen and destroys it (nothing without one);
    // the window can be built again.
    void close() override;

    // The decks of the tree (null when not built).
    UIF::CUIFCardDeck* windowDeck() const { return m_windowDeck; }
    UIF::CUIFCardDeck* areaDeck() const { return m_areaDeck; }
    UIF::CUIFCardDeck* mainDeck() const { return m_mainDeck; }
    UIF::CUIFCardDeck* modeDeck() const { return m_modeDeck; }
    UIF::CUIFCardDeck* viewDeck() const { return m_viewDeck; }
    // The disabled model made right after the root (null before the first
    // build; kept over a close until the next build).
    UIF::CUIFDefaultValueModel* disabledModel() const { return m_disabled; }

    // The menu bar `which` as a complete panel, for the view card that has it.
    UIF::CUIFPanel* buildMenuBar(EMenuBar which);

    // The side panel frame (x, 0, 54, 272) of the setting cards with the side
    // panel and its buttons; each button shows its setting card of the mode
    // deck once the builder makes its select actions.
    UIF::CUIFPanel* buildSidePanelFrame(CTreeBuilder& builder, std::int16_t x);

    // The design edit view's decks and models (null when not built): the
    // edit deck (edit card, i-dialog card), the zoom state, its fader model
    // (selector of both canvas decks), the zoom level of the canvas and the
    // design stack.
    UIF::CUIFCardDeck* editDeck() const { return m_editDeck; }
    UIF::CUIFDefaultValueModel* zoomStateModel() const { return m_zoomState; }
    UIF::CUIFValueModel* zoomFaderModel() const { return m_zoomFader; }
    UIF::CUIFValueModel* zoomLevelModel() const { return m_zoomLevel; }
    UIF::CUIFValueModel* designStackModel() const { return m_designStack; }
    UIF::CUIFValueModel* stopLayerModeModel() const { return m_stopLayerMode; }
    // The i-dialog's deck (tool grid, then the six tool pages) and the knob
    // function model its pages set (null when not built).
    UIF::CUIFCardDeck* iDialogDeck() const { return m_iDialogDeck; }
    UIF::CUIFValueModel* knobActionsModel() const { return m_knobActions; }
    // The combined design's stitching time (a plain model without one).
    UIF::CUIFPresentationModel* stitchingTimeModel();

    // The view numbers of the design search by number and of the blank
    // view that only the controller's design deletion sets.
    static constexpr std::int32_t kViewByNumber = 1;
    static constexpr std::int32_t kViewBlankBackground = 4;
    // The tutorial card's page and its paging buttons and the advisor's
    // decks (null when not built); the advisor's models are those of
    // `getStitchAdvisorControl`.
    UIF::CUIFHTMLPanel* tutorialPage() const { return m_tutorialPage; }
    UIF::CUIFActionButton* tutorialBackButton() const { return m_tutorialBack; }
    UIF::CUIFActionButton* tutorialForwardButton() const { return m_tutorialForward; }
    UIF::CUIFCardDeck* advisorDeck() const { return m_advisorDeck; }
    UIF::CUIFCardDeck* advisorTopicDeck() const { return m_advisorTopics; }
    // The thread colour view's page deck (stop layers, chart, wheel) and the
    // model of its stepper (1 while the wheel is open); null when not built.
    UIF::CUIFCardDeck* threadDeck() const { return m_threadDeck; }
    UIF::CUIFDefaultValueModel* threadStepperModel() const { return m_threadStepper; }

private:
    UIF::CUIFCardDeck* buildWindowDeck(CTreeBuilder& builder);
    UIF::CUIFCardDeck* buildAreaDeck(CTreeBuilder& builder);
    UIF::CUIFPanel* buildWorkArea(CTreeBuilder& builder);
    UIF::CUIFPanel* buildViewCard(CTreeBuilder& builder, std::int32_t card);
    UIF::CUIFPanel* buildDesignSelection();
    void buildBreadcrumbs(UIF::CUIFPanel* card);
    void buildDesignTiles(UIF::CUIFPanel* card);
    void buildSourceButtons(UIF::CUIFPanel* card);
    void buildFolderControls(UIF::CUIFPanel* card);

    UIF::CUIFPanel* buildSettingCard(CTreeBuilder& builder, std::int32_t card);
    // The content of setting cards 2, 3 and 6 in their content panel; the
    // foot card's own show and hide actions on its content panel.
    void buildTensionContent(CTreeBuilder& builder, UIF::CUIFPanel* content);
    void buildNeedleContent(CTreeBuilder& builder, UIF::CUIFPanel* content);
    void buildFootContent(CTreeBuilder& builder, UIF::CUIFPanel* content);
    void addFootCardActions(UIF::CUIFPanel* content);
    void buildHoopContent(CTreeBuilder& builder, UIF::CUIFPanel* content);
    // View cards 2 to 6: views 9, 10, 11 (one panel: `ebyStyle040`), 14, 15.
    UIF::CUIFPanel* buildNoModuleView();
    UIF::CUIFPanel* buildHoopDetectionView();
    UIF::CUIFPanel* buildSecuredBeginView();
    UIF::CUIFPanel* buildDesignFinishedView(CTreeBuilder& builder);
    UIF::CUIFPanel* buildStitchOutRunning(CTreeBuilder& builder);
    UIF::CUIFPanel* buildStitchOutStopped(CTreeBuilder& builder);
    UIF::CUIFPanel* buildStitchOutTools();
    UIF::CUIFList* buildStopLayerRow();
    UIF::CUIFPanel* buildEditView(CTreeBuilder& builder);
    UIF::CUIFCardDeck* buildCanvasDeck(CTreeBuilder& builder, bool iDialog);
    UIF::CUIFPanel* buildNormalCanvas(CTreeBuilder& builder, bool iDialog, std::int16_t width);
    UIF::CUIFPanel* buildZoomedCanvas(CTreeBuilder& builder, bool iDialog, std::int16_t width);
    UIF::CUIFCardDeck* buildDesignSize(std::int16_t x);
    UIF::CUIFPanel* buildEditMenuColumn();
    UIF::CUIFPanel* buildStackScrollButtons(std::int16_t x, std::int16_t buttonWidth);
    UIF::CUIFPanel* buildDesignStack(std::int16_t x, std::int16_t y);
    // The i-dialog panel of the i-dialog card (`EbyTreeIDialog.cpp`); after
    // the edit deck.
    UIF::CUIFPanel* buildIDialogPanel(CTreeBuilder& builder);
    // The views that position the selected design (`EbyTreePositioning.cpp`):
    // the outline check (view 12) and the move view (view 34), and the parts
    // they share.
    UIF::CUIFPanel* buildOutlineCheckView(CTreeBuilder& builder);
    UIF::CUIFPanel* buildMoveView(CTreeBuilder& builder);
    UIF::CUIFPanel* buildPositioningSidePanel(CTreeBuilder& builder);
    void buildToolPanelHeader(CTreeBuilder& builder, UIF::CUIFPanel* toolPanel, void (*crumbLook)(UIF::CUIFWidget*));
    void buildDesignChooser(CTreeBuilder& builder, UIF::CUIFPanel* card, std::int16_t buttonWidth);
    UIF::CUIFValueButton* buildPositionDial(std::int16_t x, std::int16_t y, std::int32_t kind,
                                            void (*look)(UIF::CUIFWidget*), void (*textLook)(UIF::CUIFWidget*),
                                            const char* format);
    // The bounding-box view (`EbyTreeBoundingBox.cpp`): its zoom models, a
    // canvas, the deck that chooses the canvas by the two positioning
    // switches, and the positioning tool panel with the design chooser.
    struct SBoundingBoxZoom {
        UIF::CUIFValueModel* saved{nullptr};
        UIF::CUIFValueModel* layout{nullptr};
        UIF::CUIFValueModel* level{nullptr};
    };
    UIF::CUIFPanel* buildBoundingBoxView(CTreeBuilder& builder);
    UIF::CUIFCardDeck* buildCanvasChoiceDeck(std::int16_t x, std::int16_t y, std::int16_t width, bool zoomed,
                                             const SBoundingBoxZoom& zoom);
    UIF::CUIFActionButton* buildBoundingBoxCanvas(std::int16_t width, bool zoomed, std::uint16_t options,
                                                  UIF::IUIFActionPosCB* press, const SBoundingBoxZoom& zoom);
    void buildPositioningToolPanel(CTreeBuilder& builder, UIF::CUIFPanel* card);
    // While `widget` is shown, `knob` steps transformation `kind` of the
    // selected design (100 units a rotation).
    void pushKnobWhileShown(UIF::CUIFWidget* widget, std::int32_t knob, std::int32_t kind);
    // The models of the edit view the two canvas decks share (the zoom-state
    // fader model also serves the side panels of other view cards).
    void makeEditModels();

    // The message, file and endless embroidery views (EbyTreeMessages.cpp,
    // EbyTreeDesignFiles.cpp, EbyTreeStitchType.cpp, EbyTreeEndless.cpp): the card of view number `view`, null for a view
    // they do not build.
    UIF::CUIFPanel* buildMessageView(CTreeBuilder& builder, std::int32_t view);
    UIF::CUIFPanel* buildFitCheck();
    UIF::CUIFPanel* buildRecalculation();
    UIF::CUIFPanel* buildOutOfHoop();
    UIF::CUIFPanel* buildSkipStitches(CTreeBuilder& builder);
    UIF::CUIFPanel* buildSaving();
    UIF::CUIFPanel* buildWaiting();
    UIF::CUIFPanel* buildSaveDesign();
    UIF::CUIFPanel* buildDeleteDesign();
    UIF::CUIFPanel* buildDeleteMenuBar();
    UIF::CUIFPanel* buildStitchType(CTreeBuilder& builder);
    // The endless embroidery views (EbyTreeEndless.cpp).
    UIF::CUIFPanel* buildFillHoop(CTreeBuilder& builder);
    UIF::CUIFPanel* buildBorderReference(CTreeBuilder& builder);
    UIF::CUIFPanel* buildBorderFabric(CTreeBuilder& builder);

    // The design search by number (EbyTreeByNumber.cpp), the help pages of
    // mode cards 4 and 5 and the tutorial card of the main deck with its
    // history controls bound at the end (EbyTreeHelpCards.cpp), the advisor
    // area (EbyTreeAdvisor.cpp).
    UIF::CUIFPanel* buildDesignByNumber();
    void buildHelpPageContent(CTreeBuilder& builder, UIF::CUIFPanel* content, const char* page);
    UIF::CUIFPanel* buildTutorialCard(CTreeBuilder& builder);
    void bindTutorialHistory();
    UIF::CUIFPanel* buildAdvisorArea(CTreeBuilder& builder);
    UIF::CUIFCardDeck* buildTechniqueIcons();
    UIF::CUIFCardDeck* buildFabricIcons(bool overview);
    UIF::CUIFCardDeck* buildAdvisorTopics(CTreeBuilder& builder);
    UIF::CUIFPanel* buildAdvisorOverview(CTreeBuilder& builder);
    UIF::CUIFPanel* buildAdvisorHelpPage(CTreeBuilder& builder, std::int32_t card);
    void addAdvisorCrumbs(CTreeBuilder& builder, UIF::CUIFPanel* page, bool overview);
    UIF::IUIFActionCB* previousRunModeAction() const;
    // The advisor pages' close key (437, 3), 39 square.
    UIF::CUIFActionButton* advisorCloseButton() const;
    // The design actions view (31) and the blank view (4)
    // (EbyTreeDesignActions.cpp).
    UIF::CUIFPanel* buildDesignActions(CTreeBuilder& builder);
    UIF::CUIFPanel* buildBlankView();
    // The thread colour view (30) with its three pages, its column and its
    // stepper (EbyTreeThreadColours.cpp), and the thread-number card 7 of
    // the mode deck (EbyTreeThreadNumber.cpp), built after the view.
    UIF::CUIFPanel* buildThreadColours(CTreeBuilder& builder);
    UIF::CUIFPanel* buildStopLayerPage(CTreeBuilder& builder);
    UIF::CUIFPanel* buildThreadChartPage(CTreeBuilder& builder);
    UIF::CUIFPanel* buildColorWheelPage(CTreeBuilder& builder);
    UIF::CUIFPanel* buildThreadMenuColumn(CTreeBuilder& builder);
    UIF::CUIFPanel* buildThreadStepper();
    UIF::CUIFPanel* buildThreadNumberCard(CTreeBuilder& builder);

    // Whether view card `card` is built with every tree: the edit view and
    // the thread colour view hold the decks that other cards' select actions
    // target (the edit deck and the i-dialog's, the thread colour pages).
    static bool isViewBuiltWithTree(std::int32_t card);

    // The screens built when their deck first shows them: the advisor area,
    // the tutorial card, the mode deck's cards 1 to 7, then one slot per view
    // card (the two built with every tree leave theirs unused).
    enum EDeferredCard : std::size_t {
        kDeferredAdvisor = 0,
        kDeferredTutorial,
        kDeferredModeFirst,
        kDeferredViewFirst = kDeferredModeFirst + kModeCards - 1
    };
    CDeferredCards m_deferred;

    UIF::CUIFCardDeck* m_threadDeck{nullptr};
    UIF::CUIFDefaultValueModel* m_threadStepper{nullptr};

    UIF::CUIFHTMLPanel* m_tutorialPage{nullptr};
    UIF::CUIFActionButton* m_tutorialBack{nullptr};
    UIF::CUIFActionButton* m_tutorialForward{nullptr};
    UIF::CUIFCardDeck* m_advisorDeck{nullptr};
    UIF::CUIFCardDeck* m_advisorTopics{nullptr};

    UIF::CUIFDefaultValueModel* m_disabled{nullptr};
    UIF::CUIFCardDeck* m_windowDeck{nullptr};
    UIF::CUIFCardDeck* m_areaDeck{nullptr};
    UIF::CUIFCardDeck* m_mainDeck{nullptr};
    UIF::CUIFCardDeck* m_modeDeck{nullptr};
    UIF::CUIFCardDeck* m_viewDeck{nullptr};
    UIF::CUIFCardDeck* m_editDeck{nullptr};
    UIF::CUIFDefaultValueModel* m_zoomState{nullptr};
    UIF::CUIFValueModel* m_zoomFader{nullptr};
    UIF::CUIFValueModel* m_zoomLevel{nullptr};
    UIF::CUIFValueModel* m_panning{nullptr};
    UIF::CUIFValueModel* m_designStack{nullptr};
    UIF::CUIFValueModel* m_stopLayerMode{nullptr};
    UIF::CUIFCardDeck* m_iDialogDeck{nullptr};
    UIF::CUIFValueModel* m_knobActions{nullptr};
};

}  // namespace UIM43
