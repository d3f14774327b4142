// The window of the stitch-regulator screen area over its sub-application: one tree of the regulator's screens (screen, tutorial and view decks, the main view's frame), built once on entry and kept until the window closes.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/shared/CUISubAppWindow.h"

#include "UICSew/CUICSewWin.h"

#include <cstdint>
#include <memory>

class PegThing;

namespace UICSew {
class CUIActionSewRemovePattern;
}

namespace UICI {
class CUIParamAdapter;
class CUIParameters;
}  // namespace UICI

namespace UICUtil {
class CUIActionInvokeSYMModeFactory;
class CUIModelSYMSubMode;
}  // namespace UICUtil

namespace UIF {
class CUIFCardDeck;
class CUIFDefaultPresentationModel;
class CUIFHTMLPanel;
class CUIFDefaultValueModel;
class CUIFPanel;
class CUIFPresentationModel;
class CUIFValueModel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

class CUISubAppZRG;

// Window thread only.
class CUIWinZRG : public CUISubAppWindow<UICSew::CUICSewWin, CUISubAppZRG> {
public:
    // The models several views share, made again for each tree.
    enum EWindowModel : std::int32_t { kDisabled = 0, kIDialogOpen, kIDialogPage, kWindowModelCount };

    // The screen's size, and where the main view's regions go.
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    static constexpr std::int32_t kViewCount = 6;

    explicit CUIWinZRG(CUISubAppZRG* subApp);
    ~CUIWinZRG() override;

    // Builds the whole tree on `parent` (none: nothing) and adds its root
    // with drawing on, after the tree is complete; when it is built already,
    // only asks the presentation manager for the redraw.
    void build(PegThing* parent);
    void createWindow(PegThing* parent) { build(parent); }
    // Takes the tree off the screen and destroys it (nothing without one);
    // the window can be built again.
    void close() override;

    // Null before the first build; kept over a close until the next build.
    UIF::CUIFDefaultValueModel* windowModel(EWindowModel which) const { return m_models[which]; }
    // The decks of the tree (null when not built).
    UIF::CUIFCardDeck* screenDeck() const { return m_screenDeck; }
    UIF::CUIFCardDeck* tutorialDeck() const { return m_tutorialDeck; }
    UIF::CUIFCardDeck* viewDeck() const { return m_viewDeck; }
    // The sub-application's value model (0 entered, 1.0 not shown); a plain
    // model of the window's own while the sub-application has none.
    UIF::CUIFValueModel* appValueModel();
    // The sewing controller's tutorial model; a plain model of the window's
    // own while there is no controller.
    UIF::CUIFValueModel* tutorialModel();

    // The window's adapter of parameter `id`, made on first use.
    UICI::CUIParamAdapter* getParamAdapter(std::int32_t id);
    // What the regions read of the sewing screens' application. Each is the
    // sub-application's or its controller's; while there is none (a window
    // over an area never entered), a model of the window's own stands in.
    // The machine's current sub mode.
    UIF::CUIFValueModel* modelSubMode();
    // Makes the mode-change actions; null without the area's factory (the
    // keys then request nothing).
    UICUtil::CUIActionInvokeSYMModeFactory* symModeActionFactory();
    // The kind of pattern selection: enables the mode-switch keys and the
    // side bar's needle entry, and chooses whether the home page lists.
    UIF::CUIFValueModel* modelPatternSelectionType();
    // The selected stitch category.
    UIF::CUIFValueModel* modelStitchCategory();
    // The pattern list's selection: the controller's pattern catalog.
    UIF::CUIFValueModel* patternCatalog();
    // The stitch width and length as values and texts with the fields' states.
    UIF::CUIFValueModel* modelStitchWidth();
    UIF::CUIFValueModel* modelStitchLength();
    // 1 while every pattern of the combination is selected.
    UIF::CUIFValueModel* modelAllPatternsSelected();
    // 1 while the pattern has a length-control feature (a buttonhole's
    // cutting space).
    UIF::CUIFValueModel* modelHasLengthControlFeature();
    // The area's remove-pattern action; null without the area.
    UICSew::CUIActionSewRemovePattern* removePatternAction();
    // Alert while the pattern's attributes differ from their defaults.
    UIF::CUIFPresentationModel* modelAttributesChanged();
    // The foot view's model: the controller's combination snapshot.
    UIF::CUIFPresentationModel* stitchSnapshotCombination();
    // The sewing screens' process-wide models: whether the pattern is a
    // darning stitch (1) or not (0); 1 while the pattern has a number; alert
    // while the pattern is wider than the mounted plate.
    UIF::CUIFValueModel* modelIsDarningStitch();
    // 2 while tapering is on, 1 while manual segments are, else 0.
    UIF::CUIFValueModel* modelIsManualSegmentFeatureActive();
    UIF::CUIFValueModel* modelHasPatternNumber();
    UIF::CUIFPresentationModel* modelStitchPlateAlerted();

    // The main view's regions (null when not built).
    UIF::CUIFCardDeck* rightDeck() const { return m_rightDeck; }
    UIF::CUIFPanel* middlePanel() const { return m_middlePanel; }
    UIF::CUIFPanel* sideBar() const { return m_sideBar; }
    // The page decks of the thread-tension view (view 1) and of the needle
    // view (view 4), and the full-screen help page (null when not built).
    UIF::CUIFCardDeck* tensionPages() const { return m_tensionPages; }
    UIF::CUIFCardDeck* needlePages() const { return m_needlePages; }
    UIF::CUIFHTMLPanel* helpPage() const { return m_helpPage; }

private:
    void makeWindowModels();
    void configureSingleView();
    UIF::CUIFCardDeck* buildScreenDeck(CTreeBuilder& builder);
    UIF::CUIFPanel* buildMainView(CTreeBuilder& builder);
    // One copy of the side bar of every view; its entries open `views`.
    UIF::CUIFPanel* buildSideBar(CTreeBuilder& builder, UIF::CUIFCardDeck* views);
    UIF::CUIFWidget* sideBarNeedleEntry(CTreeBuilder& builder, UIF::CUIFCardDeck* views);
    UIF::CUIFWidget* sideBarBobbinDeck(CTreeBuilder& builder, UIF::CUIFCardDeck* views);
    // Card 0 of the right-hand deck: the home page; card 1: the i-dialog page.
    UIF::CUIFPanel* buildHomePage(UIF::CUIFCardDeck* right);
    UIF::CUIFPanel* buildIDialogPage(CTreeBuilder& builder, UIF::CUIFCardDeck* right);
    // The i-dialog's first column: how the pattern's length is controlled.
    UIF::CUIFCardDeck* buildLengthControlColumn();
    // Beside it, the twelve function tiles, added to `scroll` in turn.
    void buildFunctionTiles(UIF::CUIFWidget* scroll);
    // Cards 2 and 3: the width and the length page.
    UIF::CUIFPanel* buildWidthPage(CTreeBuilder& builder, UIF::CUIFCardDeck* right);
    UIF::CUIFPanel* buildLengthPage(CTreeBuilder& builder, UIF::CUIFCardDeck* right);
    // The first crumb: the pattern's picture, or its number while it has one.
    UIF::CUIFCardDeck* patternCrumb();
    // The main view's middle panel with its regulator controls.
    UIF::CUIFPanel* buildMiddlePanel(CTreeBuilder& builder, UIF::CUIFCardDeck* right);
    void buildPatternInfo(CTreeBuilder& builder, UIF::CUIFPanel* card, UIF::CUIFCardDeck* right);
    UIF::CUIFCardDeck* buildFootDeck(CTreeBuilder& builder);
    UIF::CUIFCardDeck* buildLengthDeck(CTreeBuilder& builder, UIF::CUIFCardDeck* right);
    UIF::CUIFCardDeck* buildLengthControlDeck(CTreeBuilder& builder, UIF::CUIFCardDeck* right);
    UIF::CUIFCardDeck* buildSegmentDeck();
    UIF::CUIFCardDeck* buildModeSwitch();
    UIF::CUIFPanel* buildToggleBar();
    UIF::CUIFCardDeck* buildIDialogKey(CTreeBuilder& builder, UIF::CUIFCardDeck* right);
    // Views 1 to 5 of the view deck, and the tutorial deck's full-screen help.
    UIF::CUIFPanel* buildThreadTensionView(CTreeBuilder& builder);
    UIF::CUIFPanel* buildTensionPage(CTreeBuilder& builder);
    UIF::CUIFPanel* buildTensionDebugPanel();
    UIF::CUIFPanel* buildOffsetPage(CTreeBuilder& builder);
    // Views 2, 3 and 5: a help page the encoders scroll.
    UIF::CUIFPanel* buildHelpPageView(CTreeBuilder& builder, std::int32_t view);
    UIF::CUIFPanel* buildNeedleView(CTreeBuilder& builder);
    UIF::CUIFPanel* buildNeedlePage(CTreeBuilder& builder);
    UIF::CUIFPanel* buildNeedleTypePage(CTreeBuilder& builder);
    UIF::CUIFPanel* buildHelpCard(CTreeBuilder& builder);
    // The content panel of a view: slides in from the right when shown, and
    // out before the view deck shows another view.
    UIF::CUIFPanel* viewContentPanel(CTreeBuilder::Look look, std::int32_t slideMs, bool freeOnHide);
    // A window-owned stand-in, made once and kept to the window's end.
    template <typename Model> Model* standIn(Model*& held);
    // One that keeps any value and its own range (a deck does not limit it).
    static UIF::CUIFValueModel* freeStandIn(UIF::CUIFValueModel*& held);

    UIF::CUIFDefaultValueModel* m_models[kWindowModelCount]{};
    UIF::CUIFDefaultValueModel* m_appStandIn{nullptr};
    UIF::CUIFDefaultValueModel* m_tutorialStandIn{nullptr};
    UIF::CUIFCardDeck* m_screenDeck{nullptr};
    UIF::CUIFCardDeck* m_tutorialDeck{nullptr};
    UIF::CUIFCardDeck* m_viewDeck{nullptr};
    UIF::CUIFCardDeck* m_rightDeck{nullptr};
    UIF::CUIFPanel* m_middlePanel{nullptr};
    UIF::CUIFPanel* m_sideBar{nullptr};
    UIF::CUIFCardDeck* m_tensionPages{nullptr};
    UIF::CUIFCardDeck* m_needlePages{nullptr};
    UIF::CUIFHTMLPanel* m_helpPage{nullptr};
    std::unique_ptr<UICI::CUIParameters> m_parameters;
    UICUtil::CUIModelSYMSubMode* m_subModeStandIn{nullptr};
    UIF::CUIFValueModel* m_selectionTypeStandIn{nullptr};
    UIF::CUIFValueModel* m_categoryStandIn{nullptr};
    UIF::CUIFValueModel* m_catalogStandIn{nullptr};
    UIF::CUIFDefaultPresentationModel* m_snapshotStandIn{nullptr};
    UIF::CUIFValueModel* m_allSelectedStandIn{nullptr};
    UIF::CUIFValueModel* m_manualSegmentStandIn{nullptr};
    UIF::CUIFValueModel* m_lengthControlStandIn{nullptr};
};

}  // namespace UIM43
