// The window of the sewing screen area over its sub-application: one tree of every sewing screen, built on entry (after the first, the screens off the screen when their deck first shows them) and kept until the window closes.
#pragma once

#include "UIM43/shared/CUISubAppWindow.h"

#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewWin.h"
#include "UIM43/shared/CDeferredCards.h"
#include "UIM43/shared/CTreeBuilder.h"

#include "UIF/CUIFColor.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <functional>
#include <memory>

class PegThing;

namespace UICSew {
class CUICSewStitchSnapshotCombination;
}

namespace UICI {
class CUIParamAdapter;
class CUIParameters;
}  // namespace UICI

namespace UICUtil {
class CUIModelSYMSubMode;
class CUIModelText;
class CUIStorageDeviceCatalog;
}  // namespace UICUtil

namespace UIF {
class CUIFActionButton;
class CUIFCardDeck;
class CUIFDefaultValueModel;
class CUIFList;
class CUIFPresentationModel;
class CUIFPanel;
class CUIFValueButton;
class CUIFValueModel;
class CUIFWidget;
class IUIFActionCB;
}  // namespace UIF

namespace UIM43 {

class CUISubAppSewing;

class CUIWinSewing : public CUISubAppWindow<UICSew::CUICSewWin, CUISubAppSewing> {
public:
    explicit CUIWinSewing(CUISubAppSewing* subApp);

    // The window-level models, in the order the build makes them.
    enum EWindowModel : std::int32_t {
        kIDialogOpen = 0,
        kSharedDisabled,
        kPersonalMemoryBrowse,
        kIDialogPage,
        kBalancePage,
        kWindowModelCount
    };

    ~CUIWinSewing() override;

    // Builds the tree on `presentation` (none: nothing) and adds its root
    // with drawing on; when it is built already, only asks for the redraw.
    // From the window's second tree on, the advisor's, the tutorial's and
    // the main deck's screens other than the main sewing screen are built
    // when their deck first shows them (`CDeferredCards`).
    void build(PegThing* presentation);
    void createWindow(PegThing* parent) { build(parent); }
    // Takes the tree off the screen and destroys it (nothing without one);
    // the window can be built again.
    void close() override;

    // Null before the first build; kept over a close for the next build.
    UIF::CUIFDefaultValueModel* windowModel(EWindowModel which) const { return m_models[which]; }
    // The tree's window deck (null when not built).
    UIF::CUIFCardDeck* windowDeck() const { return m_windowDeck; }
    // The sub-application's leave-state model (0 entered, 1.0 being left);
    // a plain model of the window's own while the sub-application has none.
    UIF::CUIFValueModel* getLeaveStateModel();
    // The machine's sub-mode (205: the stitch advisor) and the sewing
    // controller's tutorial flag; models of the window's own while the
    // sub-application has none.
    UIF::CUIFValueModel* getSubModeModel();
    UIF::CUIFValueModel* getTutorialIsActiveModel();
    // The sewing area's stitch advisor; one of the window's own (no file
    // access, no pattern selection) while the area has none.
    UICSew::CUICSewStitchAdvisor* stitchAdvisor();

    // The decks of the screen switching and the main sewing screen's
    // right-hand deck (null when not built).
    UIF::CUIFCardDeck* advisorDeck() const { return m_advisorDeck; }
    UIF::CUIFCardDeck* tutorialDeck() const { return m_tutorialDeck; }
    UIF::CUIFCardDeck* mainDeck() const { return m_mainDeck; }
    UIF::CUIFCardDeck* rightDeck() const { return m_rightDeck; }

    // The colour records of the stitch views (set by the build).
    const UIF::CUIFColor& stitchColour() const { return m_stitchColour; }
    const UIF::CUIFColor& highlightColour() const { return m_highlightColour; }

    // Sets the fourteen named stitch views of the sewing screens, drawing
    // from `combination` (may be null) in `light` and `blue`.
    static void configureStitchViews(UICSew::CUICSewStitchSnapshotCombination* combination, const UIF::CUIFColor& light,
                                     const UIF::CUIFColor& blue);

    // The pieces the dialog cards of the main sewing screen's right-hand
    // deck share, built the same way wherever a card uses them.
    // A dialog panel `width` wide filling its card: it slides in from 350
    // pixels right whenever it is shown and registers its 350-pixel exit
    // slide with the selector of `deck`; `look` null: the flat frame.
    static UIF::CUIFPanel* dialogPanel(CTreeBuilder& builder, UIF::CUIFCardDeck* deck, std::int16_t width,
                                       CTreeBuilder::Look look = nullptr);
    // The middle panel of the main sewing screen (44, 0, 188, 272): the
    // mode deck on combination mode with the single-pattern and the
    // combination card; while shown, the encoders change the stitch width
    // and length.
    UIF::CUIFPanel* middlePanel(CTreeBuilder& builder);
    // The middle panel (null when not built).
    UIF::CUIFPanel* middlePanelWidget() const { return m_middlePanel; }
    struct SPlace {
        std::int16_t x;
        std::int16_t y;
        std::int16_t width;
        std::int16_t height;
    };
    // The breadcrumb-first deck (`x`, 3, 56, 39): the pattern's position
    // while it has no pattern number, else the number.
    UIF::CUIFCardDeck* breadcrumbFirstDeck(std::int16_t x = 5);
    // The title row of a width or length dialog, added to `panel` after its
    // content: the attribute icon, the breadcrumb-first deck, then the back
    // button at `back` and the close button (the close button first when
    // `closeFirst`); both select card 0 of the right-hand deck.
    void titleRow(CTreeBuilder& builder, UIF::CUIFPanel* panel, bool width, bool closeFirst, const SPlace& back);
    // The slider scale of parameter `id` (`look` the horizontal scale's
    // picture; the vertical form has its own).
    UIF::CUIFPanel* sliderScale(std::int32_t id, bool vertical, CTreeBuilder::Look look);
    // One instance of the value editor: minus, dial (holding the value
    // text) and plus on parameter `id`, added to `parent` in this order,
    // or the dial first when `dialFirst`.
    struct SValueEditor {
        std::int32_t id;
        bool lengthForm;
        CTreeBuilder::Look minusLook;  // null: the shared minus look
        CTreeBuilder::Look dialLook;
        SPlace text;  // the value text inside the dial
        CTreeBuilder::Look textLook;
        UIF::CUIFPresentationModel* textModel;
        const char* minusHelp;  // null: none
        const char* plusHelp;
        std::int32_t encoder;  // 0: none
        bool dialFirst;
    };
    void valueEditor(CTreeBuilder& builder, UIF::CUIFWidget* parent, const SValueEditor& editor);
    // The machine-range deck at `place`: card 0 the 5.5-millimetre form,
    // card 1 the 9-millimetre form (the range maximum of the machine's
    // width above 2.75). `fill` (may be empty) adds the instance's pieces
    // to each card, told whether it is the 9-millimetre card; without it
    // the cards are empty panels.
    using FillRangeCard = std::function<void(UIF::CUIFPanel* card, bool wide)>;
    UIF::CUIFCardDeck* machineRangeDeck(const SPlace& place, const FillRangeCard& fill = FillRangeCard());
    // The parameter adapter of `id` (its value-model part is what widgets
    // bind to), made on the first call.
    UICI::CUIParamAdapter* getParamAdapter(std::int32_t id);

    // The status bar (0, 0, 54, 272) that the machine-setting screens place
    // at their left: its grid stacks the six cells (thread tension, presser
    // foot, pressure, needle with the stitch plate, feed dog, bobbin), each
    // opening the main deck's screen of its setting.
    UIF::CUIFPanel* statusBar(CTreeBuilder& builder);
    // The pattern i-dialog, card 1 of the right-hand deck: the outer deck
    // (pages, pattern-number keypad) and the page deck on the i-dialog page
    // model; showing it sets the open flag, hiding it clears the flag.
    UIF::CUIFPanel* patternIDialog(CTreeBuilder& builder);
    // Makes `widget`'s click open the pattern i-dialog; a resetting opener
    // first sets the page model to page 0 and the open flag to 1.0, the
    // other shows the page that was open last.
    void iDialogOpener(CTreeBuilder& builder, UIF::CUIFWidget* widget, bool resetPage);
    // The i-dialog's page deck (null when not built).
    UIF::CUIFCardDeck* iDialogPageDeck() const { return m_iDialogPages; }
    // The sewing screens' pattern-selection type (enabled while a pattern
    // may be chosen); a model of the window's own while there is no
    // controller (an area never entered).
    UIF::CUIFValueModel* modelPatternSelectionType();
    // The sewing screens' process-wide model: selected while a stitch
    // attribute differs from its default.
    UIF::CUIFPresentationModel* getAttributesChangedModel();
    struct SIDialogPage;

    // The stitch selection: card 0 of the right-hand deck (category bar,
    // category's lists, personal memory's file menu, pattern-number keypad)
    // and the full-screen selection, card 1 of the main deck.
    UIF::CUIFPanel* stitchSelectionCard(CTreeBuilder& builder);
    UIF::CUIFPanel* fullScreenSelection(CTreeBuilder& builder);
    // The full-screen selection's deck of the single-pattern and the
    // combination card (null when not built).
    UIF::CUIFCardDeck* selectionModeDeck() const { return m_selectionModes; }
    // A stand-in value model of fixed limits: decks bound to it do not
    // narrow its range.
    class CFixedRangeModel : public UIF::CUIFDefaultValueModel {
    public:
        explicit CFixedRangeModel(float maximum) : m_fixedMaximum(maximum) {}
        float maximum() override { return m_fixedMaximum; }
        void setMaximum(float /*value*/) override {}

    private:
        float m_fixedMaximum;
    };
    // The controller's stitch-category model and pattern-number text;
    // window-owned stand-ins while there is no controller.
    UIF::CUIFValueModel* modelStitchCategory();
    UICUtil::CUIModelText* patternNumberText();

    // The pieces the selection screens share.
    // Six full cards (user values 1 to 6) over the stitch category in
    // `looks`; `resetBrowse`: cards 1 to 5 show the personal memory's file
    // menu again when shown.
    UIF::CUIFCardDeck* categoryBackdrop(const SPlace& place, const CTreeBuilder::Look (&looks)[6], bool resetBrowse);
    // Six invisible tabs selecting the categories 1 to 6; the sixth then
    // shows card 0 of `memoryView` (null: nothing more).
    UIF::CUIFPanel* categoryBar(CTreeBuilder& builder, const SPlace& place, const std::int16_t (&heights)[6],
                                UIF::CUIFCardDeck* memoryView);
    // A breadcrumb slot holding an icon that slides in from the left; the
    // icon is on `model` when given.
    UIF::CUIFPanel* slideInCrumb(const SPlace& place, CTreeBuilder::Look look, UIF::CUIFValueModel* model);
    // The memory screens' first two breadcrumbs on `parent`: the personal
    // memory's, then the screen's task (`task`) sliding in.
    void attachMemoryCrumbs(UIF::CUIFWidget* parent, CTreeBuilder::Look task);
    // The parent-folder icon of `catalog`, shown while a parent folder
    // exists, and the invisible button that opens that folder.
    UIF::CUIFPanel* parentFolderCrumb(UICUtil::CUIStorageDeviceCatalog* catalog, const SPlace& place,
                                      CTreeBuilder::Look look);
    UIF::CUIFValueButton* upButton(UICUtil::CUIStorageDeviceCatalog* catalog, const SPlace& place);
    // The fourth breadcrumb slot: a folder picture from folder depth 2 on.
    UIF::CUIFCardDeck* folderDepthDeck(UICUtil::CUIStorageDeviceCatalog* catalog);
    // The machine and stick buttons, their looks for the shown source;
    // `stickSlot`: the stick button stands in a slot of its own. `machine`
    // and `stick` (may be null) receive the buttons for their actions.
    UIF::CUIFPanel* sourceSwitch(bool showsStick, bool stickSlot, UIF::CUIFActionButton** machine = nullptr,
                                 UIF::CUIFActionButton** stick = nullptr);
    // Opens the search by number, or closes it while it is open.
    UIF::CUIFCardDeck* searchToggle();
    // Upper case, lower case, numbers and signs, shown with the alphabet list
    // only: each filters the stitch catalog by its character type.
    UIF::CUIFCardDeck* characterTypeBar();
    struct SKeypadLayout {
        SPlace panel;
        SPlace backspace;
        std::int16_t columns[3];
        std::int16_t rows[3];
        SPlace zero;
        SPlace field;
        SPlace confirm;
        SPlace cancel;
    };
    static const SKeypadLayout kTallKeypad;
    static const SKeypadLayout kWideKeypad;
    // The pattern-number keypad on the pattern-number text; `confirm`
    // (may be null) receives the confirm key for further actions.
    UIF::CUIFPanel* numberKeypad(const SKeypadLayout& layout, UIF::CUIFActionButton** confirm);
    // The free space of the catalog's current device; the delete screen has
    // its own bar look, the save screens their own background with a help
    // key, the combination memory's other screens that background alone.
    enum class EGaugeForm : std::uint8_t { kPlain, kDelete, kSave, kCombination };
    UIF::CUIFPanel* freeSpaceGauge(UICUtil::CUIStorageDeviceCatalog* catalog, EGaugeForm form);
    // A list of a catalog's entries made from one template item, in its
    // frame (and scrollable panel); it slides in whenever it is shown.
    struct SEntryList {
        SPlace frame;
        bool scrolls;
        CTreeBuilder::Look scrollLook;
        SPlace list;
        std::int32_t left;
        std::int32_t top;
        std::int32_t horizontalGap;
        std::int32_t verticalGap;
        SPlace item;
        CTreeBuilder::Look itemLook;
        std::int32_t slide;
        std::int32_t slideMs;
    };
    static const SEntryList kPersonalPatternList;
    static const SEntryList kPersonalFolderList;
    static const SEntryList kStitchPatternList;
    static const SEntryList kStitchFolderList;
    static const SEntryList kAlphabetList;
    UIF::CUIFPanel* catalogEntryList(UICUtil::CUIStorageDeviceCatalog* catalog, const SEntryList& row);
    // A grid of a catalog's entries on the full screens: an optional frame
    // panel, an optional scrollable panel, then the list with its template
    // item (user value 1 unless `itemUserValue` is off).
    struct SEntryGrid {
        bool framed;
        SPlace frame;
        CTreeBuilder::Look frameLook;
        bool scrolls;
        SPlace scroll;
        CTreeBuilder::Look scrollLook;  // null: none
        SPlace list;
        CTreeBuilder::Look listLook;  // null: none
        const char* help;
        std::int32_t left;
        std::int32_t top;
        std::int32_t horizontalGap;
        std::int32_t verticalGap;
        bool noChildModels;           // the entries' models reach the item only
        std::int32_t firstRowIndent;  // 0: none
        SPlace item;
        CTreeBuilder::Look itemLook;
        bool itemUserValue;
        bool itemHolds;  // the item holds children (a mark)
    };
    struct SGridParts {
        UIF::CUIFWidget* outer;
        UIF::CUIFWidget* holder;  // the list's parent
        UIF::CUIFList* list;
        UIF::CUIFActionButton* item;
    };
    SGridParts entryGrid(UICUtil::CUIStorageDeviceCatalog* catalog, const SEntryGrid& row);

    // The full-screen selection's cards: single-pattern (mode deck card 0)
    // and combination (card 1).
    UIF::CUIFPanel* singlePatternCard(CTreeBuilder& builder);
    UIF::CUIFPanel* combinationCard(CTreeBuilder& builder);
    // The memory screens of the main deck: the personal memory's delete and
    // save screens (cards 2 and 3), the combination memory's open, save and
    // delete screens (cards 4 to 6). Each slides in from the right when
    // shown and out before the main deck shows another card.
    UIF::CUIFPanel* personalDeleteScreen(CTreeBuilder& builder);
    UIF::CUIFPanel* personalSaveScreen(CTreeBuilder& builder);
    UIF::CUIFPanel* combinationOpenScreen(CTreeBuilder& builder);
    UIF::CUIFPanel* combinationSaveScreen(CTreeBuilder& builder);
    UIF::CUIFPanel* combinationDeleteScreen(CTreeBuilder& builder);
    // The screens' source decks (machine card 0, stick card 1) of the
    // single-pattern card, the delete and the save screen (null when not
    // built).
    UIF::CUIFCardDeck* singleSourceDeck() const { return m_singleSources; }
    UIF::CUIFCardDeck* deleteSourceDeck() const { return m_deleteSources; }
    UIF::CUIFCardDeck* saveSourceDeck() const { return m_saveSources; }
    // The controller's save state (0 ready, 1 accepted, 2 saved) and the
    // combination's pattern position; models of the window's own while
    // there is no controller.
    UIF::CUIFValueModel* modelSaveState();
    UIF::CUIFValueModel* modelPatternPosition();

    // The looks of the window's own widgets (those other windows use too
    // are free functions, UIM43/sewing/SewingLooks.h): each gives the widget its
    // look from the window's look records.
    static void sewStyle001(UIF::CUIFWidget* widget);
    static void sewStyle002(UIF::CUIFWidget* widget);
    static void sewStyle003(UIF::CUIFWidget* widget);
    static void sewStyle004(UIF::CUIFWidget* widget);
    static void sewStyle005(UIF::CUIFWidget* widget);
    static void sewStyle006(UIF::CUIFWidget* widget);
    static void sewStyle007(UIF::CUIFWidget* widget);
    static void sewStyle008(UIF::CUIFWidget* widget);
    static void sewStyle009(UIF::CUIFWidget* widget);
    static void sewStyle010(UIF::CUIFWidget* widget);
    static void sewStyle011(UIF::CUIFWidget* widget);
    static void sewStyle012(UIF::CUIFWidget* widget);
    static void sewStyle013(UIF::CUIFWidget* widget);
    static void sewStyle014(UIF::CUIFWidget* widget);
    static void sewStyle015(UIF::CUIFWidget* widget);
    static void sewStyle016(UIF::CUIFWidget* widget);
    static void sewStyle017(UIF::CUIFWidget* widget);
    static void sewStyle018(UIF::CUIFWidget* widget);
    static void sewStyle019(UIF::CUIFWidget* widget);
    static void sewStyle020(UIF::CUIFWidget* widget);
    static void sewStyle021(UIF::CUIFWidget* widget);
    static void sewStyle022(UIF::CUIFWidget* widget);
    static void sewStyle023(UIF::CUIFWidget* widget);
    static void sewStyle024(UIF::CUIFWidget* widget);
    static void sewStyle025(UIF::CUIFWidget* widget);
    static void sewStyle026(UIF::CUIFWidget* widget);
    static void sewStyle027(UIF::CUIFWidget* widget);
    static void sewStyle028(UIF::CUIFWidget* widget);
    static void sewStyle029(UIF::CUIFWidget* widget);
    static void sewStyle030(UIF::CUIFWidget* widget);
    static void sewStyle031(UIF::CUIFWidget* widget);
    static void sewStyle032(UIF::CUIFWidget* widget);
    static void sewStyle033(UIF::CUIFWidget* widget);
    static void sewStyle035(UIF::CUIFWidget* widget);
    static void sewStyle037(UIF::CUIFWidget* widget);
    static void sewStyle038(UIF::CUIFWidget* widget);
    static void sewStyle039(UIF::CUIFWidget* widget);
    static void sewStyle040(UIF::CUIFWidget* widget);
    static void sewStyle041(UIF::CUIFWidget* widget);
    static void sewStyle042(UIF::CUIFWidget* widget);
    static void sewStyle043(UIF::CUIFWidget* widget);
    static void sewStyle044(UIF::CUIFWidget* widget);
    static void sewStyle045(UIF::CUIFWidget* widget);
    static void sewStyle046(UIF::CUIFWidget* widget);
    static void sewStyle047(UIF::CUIFWidget* widget);
    static void sewStyle048(UIF::CUIFWidget* widget);
    static void sewStyle049(UIF::CUIFWidget* widget);
    static void sewStyle050(UIF::CUIFWidget* widget);
    static void sewStyle051(UIF::CUIFWidget* widget);
    static void sewStyle052(UIF::CUIFWidget* widget);
    static void sewStyle053(UIF::CUIFWidget* widget);
    static void sewStyle054(UIF::CUIFWidget* widget);
    static void sewStyle055(UIF::CUIFWidget* widget);
    static void sewStyle056(UIF::CUIFWidget* widget);
    static void sewStyle057(UIF::CUIFWidget* widget);
    static void sewStyle058(UIF::CUIFWidget* widget);
    static void sewStyle059(UIF::CUIFWidget* widget);
    static void sewStyle060(UIF::CUIFWidget* widget);
    static void sewStyle061(UIF::CUIFWidget* widget);
    static void sewStyle062(UIF::CUIFWidget* widget);
    static void sewStyle063(UIF::CUIFWidget* widget);
    static void sewStyle064(UIF::CUIFWidget* widget);
    static void sewStyle065(UIF::CUIFWidget* widget);
    static void sewStyle066(UIF::CUIFWidget* widget);
    static void sewStyle067(UIF::CUIFWidget* widget);
    static void sewStyle068(UIF::CUIFWidget* widget);
    static void sewStyle069(UIF::CUIFWidget* widget);
    static void sewStyle070(UIF::CUIFWidget* widget);
    static void sewStyle071(UIF::CUIFWidget* widget);
    static void sewStyle072(UIF::CUIFWidget* widget);
    static void sewStyle073(UIF::CUIFWidget* widget);
    static void sewStyle074(UIF::CUIFWidget* widget);
    static void sewStyle075(UIF::CUIFWidget* widget);
    static void sewStyle076(UIF::CUIFWidget* widget);
    static void sewStyle077(UIF::CUIFWidget* widget);
    static void sewStyle078(UIF::CUIFWidget* widget);
    static void sewStyle079(UIF::CUIFWidget* widget);
    static void sewStyle080(UIF::CUIFWidget* widget);
    static void sewStyle081(UIF::CUIFWidget* widget);
    static void sewStyle082(UIF::CUIFWidget* widget);
    static void sewStyle083(UIF::CUIFWidget* widget);
    static void sewStyle084(UIF::CUIFWidget* widget);
    static void sewStyle085(UIF::CUIFWidget* widget);
    static void sewStyle086(UIF::CUIFWidget* widget);
    static void sewStyle087(UIF::CUIFWidget* widget);
    static void sewStyle088(UIF::CUIFWidget* widget);
    static void sewStyle089(UIF::CUIFWidget* widget);
    static void sewStyle090(UIF::CUIFWidget* widget);
    static void sewStyle091(UIF::CUIFWidget* widget);
    static void sewStyle092(UIF::CUIFWidget* widget);
    static void sewStyle093(UIF::CUIFWidget* widget);
    static void sewStyle094(UIF::CUIFWidget* widget);
    static void sewStyle095(UIF::CUIFWidget* widget);
    static void sewStyle096(UIF::CUIFWidget* widget);
    static void sewStyle097(UIF::CUIFWidget* widget);
    static void sewStyle099(UIF::CUIFWidget* widget);
    static void sewStyle100(UIF::CUIFWidget* widget);
    static void sewStyle101(UIF::CUIFWidget* widget);
    static void sewStyle102(UIF::CUIFWidget* widget);
    static void sewStyle103(UIF::CUIFWidget* widget);
    static void sewStyle104(UIF::CUIFWidget* widget);
    static void sewStyle105(UIF::CUIFWidget* widget);
    static void sewStyle106(UIF::CUIFWidget* widget);
    static void sewStyle107(UIF::CUIFWidget* widget);
    static void sewStyle108(UIF::CUIFWidget* widget);
    static void sewStyle109(UIF::CUIFWidget* widget);
    static void sewStyle110(UIF::CUIFWidget* widget);
    static void sewStyle111(UIF::CUIFWidget* widget);
    static void sewStyle112(UIF::CUIFWidget* widget);
    static void sewStyle113(UIF::CUIFWidget* widget);
    static void sewStyle114(UIF::CUIFWidget* widget);
    static void sewStyle115(UIF::CUIFWidget* widget);
    static void sewStyle116(UIF::CUIFWidget* widget);
    static void sewStyle117(UIF::CUIFWidget* widget);
    static void sewStyle118(UIF::CUIFWidget* widget);
    static void sewStyle119(UIF::CUIFWidget* widget);
    static void sewStyle120(UIF::CUIFWidget* widget);
    static void sewStyle121(UIF::CUIFWidget* widget);
    static void sewStyle122(UIF::CUIFWidget* widget);
    static void sewStyle123(UIF::CUIFWidget* widget);
    static void sewStyle124(UIF::CUIFWidget* widget);
    static void sewStyle125(UIF::CUIFWidget* widget);
    static void sewStyle126(UIF::CUIFWidget* widget);
    static void sewStyle127(UIF::CUIFWidget* widget);
    static void sewStyle128(UIF::CUIFWidget* widget);
    static void sewStyle129(UIF::CUIFWidget* widget);
    static void sewStyle130(UIF::CUIFWidget* widget);
    static void sewStyle131(UIF::CUIFWidget* widget);
    static void sewStyle132(UIF::CUIFWidget* widget);
    static void sewStyle133(UIF::CUIFWidget* widget);
    static void sewStyle134(UIF::CUIFWidget* widget);
    static void sewStyle135(UIF::CUIFWidget* widget);
    static void sewStyle136(UIF::CUIFWidget* widget);
    static void sewStyle137(UIF::CUIFWidget* widget);
    static void sewStyle138(UIF::CUIFWidget* widget);
    static void sewStyle139(UIF::CUIFWidget* widget);
    static void sewStyle140(UIF::CUIFWidget* widget);
    static void sewStyle141(UIF::CUIFWidget* widget);
    static void sewStyle142(UIF::CUIFWidget* widget);
    static void sewStyle143(UIF::CUIFWidget* widget);
    static void sewStyle144(UIF::CUIFWidget* widget);
    static void sewStyle145(UIF::CUIFWidget* widget);
    static void sewStyle146(UIF::CUIFWidget* widget);
    static void sewStyle147(UIF::CUIFWidget* widget);
    static void sewStyle148(UIF::CUIFWidget* widget);
    static void sewStyle149(UIF::CUIFWidget* widget);
    static void sewStyle150(UIF::CUIFWidget* widget);
    static void sewStyle151(UIF::CUIFWidget* widget);
    static void sewStyle152(UIF::CUIFWidget* widget);
    static void sewStyle153(UIF::CUIFWidget* widget);
    static void sewStyle154(UIF::CUIFWidget* widget);
    static void sewStyle155(UIF::CUIFWidget* widget);
    static void sewStyle156(UIF::CUIFWidget* widget);
    static void sewStyle157(UIF::CUIFWidget* widget);
    static void sewStyle158(UIF::CUIFWidget* widget);
    static void sewStyle159(UIF::CUIFWidget* widget);
    static void sewStyle160(UIF::CUIFWidget* widget);
    static void sewStyle161(UIF::CUIFWidget* widget);
    static void sewStyle162(UIF::CUIFWidget* widget);
    static void sewStyle163(UIF::CUIFWidget* widget);
    static void sewStyle164(UIF::CUIFWidget* widget);
    static void sewStyle165(UIF::CUIFWidget* widget);
    static void sewStyle166(UIF::CUIFWidget* widget);
    static void sewStyle167(UIF::CUIFWidget* widget);
    static void sewStyle168(UIF::CUIFWidget* widget);
    static void sewStyle169(UIF::CUIFWidget* widget);
    static void sewStyle170(UIF::CUIFWidget* widget);
    static void sewStyle171(UIF::CUIFWidget* widget);
    static void sewStyle172(UIF::CUIFWidget* widget);
    static void sewStyle173(UIF::CUIFWidget* widget);
    static void sewStyle174(UIF::CUIFWidget* widget);
    static void sewStyle175(UIF::CUIFWidget* widget);
    static void sewStyle176(UIF::CUIFWidget* widget);
    static void sewStyle177(UIF::CUIFWidget* widget);
    static void sewStyle178(UIF::CUIFWidget* widget);
    static void sewStyle179(UIF::CUIFWidget* widget);
    static void sewStyle180(UIF::CUIFWidget* widget);
    static void sewStyle181(UIF::CUIFWidget* widget);
    static void sewStyle182(UIF::CUIFWidget* widget);
    static void sewStyle184(UIF::CUIFWidget* widget);
    static void sewStyle187(UIF::CUIFWidget* widget);
    static void sewStyle188(UIF::CUIFWidget* widget);
    static void sewStyle189(UIF::CUIFWidget* widget);
    static void sewStyle190(UIF::CUIFWidget* widget);
    static void sewStyle191(UIF::CUIFWidget* widget);
    static void sewStyle192(UIF::CUIFWidget* widget);
    static void sewStyle193(UIF::CUIFWidget* widget);
    static void sewStyle194(UIF::CUIFWidget* widget);
    static void sewStyle195(UIF::CUIFWidget* widget);
    static void sewStyle196(UIF::CUIFWidget* widget);
    static void sewStyle197(UIF::CUIFWidget* widget);
    static void sewStyle198(UIF::CUIFWidget* widget);
    static void sewStyle199(UIF::CUIFWidget* widget);
    static void sewStyle200(UIF::CUIFWidget* widget);
    static void sewStyle201(UIF::CUIFWidget* widget);
    static void sewStyle203(UIF::CUIFWidget* widget);
    static void sewStyle204(UIF::CUIFWidget* widget);
    static void sewStyle205(UIF::CUIFWidget* widget);
    static void sewStyle206(UIF::CUIFWidget* widget);
    static void sewStyle207(UIF::CUIFWidget* widget);
    static void sewStyle208(UIF::CUIFWidget* widget);
    static void sewStyle209(UIF::CUIFWidget* widget);
    static void sewStyle210(UIF::CUIFWidget* widget);
    static void sewStyle211(UIF::CUIFWidget* widget);
    static void sewStyle212(UIF::CUIFWidget* widget);
    static void sewStyle213(UIF::CUIFWidget* widget);
    static void sewStyle214(UIF::CUIFWidget* widget);
    static void sewStyle215(UIF::CUIFWidget* widget);
    static void sewStyle216(UIF::CUIFWidget* widget);
    static void sewStyle217(UIF::CUIFWidget* widget);
    static void sewStyle218(UIF::CUIFWidget* widget);
    static void sewStyle219(UIF::CUIFWidget* widget);
    static void sewStyle220(UIF::CUIFWidget* widget);
    static void sewStyle221(UIF::CUIFWidget* widget);
    static void sewStyle222(UIF::CUIFWidget* widget);
    static void sewStyle223(UIF::CUIFWidget* widget);
    static void sewStyle224(UIF::CUIFWidget* widget);
    static void sewStyle226(UIF::CUIFWidget* widget);
    static void sewStyle227(UIF::CUIFWidget* widget);
    static void sewStyle228(UIF::CUIFWidget* widget);
    static void sewStyle229(UIF::CUIFWidget* widget);
    static void sewStyle230(UIF::CUIFWidget* widget);
    static void sewStyle231(UIF::CUIFWidget* widget);
    static void sewStyle232(UIF::CUIFWidget* widget);
    static void sewStyle233(UIF::CUIFWidget* widget);
    static void sewStyle234(UIF::CUIFWidget* widget);
    static void sewStyle235(UIF::CUIFWidget* widget);
    static void sewStyle236(UIF::CUIFWidget* widget);
    static void sewStyle237(UIF::CUIFWidget* widget);
    static void sewStyle238(UIF::CUIFWidget* widget);
    static void sewStyle239(UIF::CUIFWidget* widget);
    static void sewStyle240(UIF::CUIFWidget* widget);
    static void sewStyle241(UIF::CUIFWidget* widget);
    static void sewStyle242(UIF::CUIFWidget* widget);
    static void sewStyle243(UIF::CUIFWidget* widget);
    static void sewStyle244(UIF::CUIFWidget* widget);
    static void sewStyle245(UIF::CUIFWidget* widget);
    static void sewStyle246(UIF::CUIFWidget* widget);
    static void sewStyle247(UIF::CUIFWidget* widget);
    static void sewStyle248(UIF::CUIFWidget* widget);
    static void sewStyle249(UIF::CUIFWidget* widget);
    static void sewStyle250(UIF::CUIFWidget* widget);
    static void sewStyle251(UIF::CUIFWidget* widget);
    static void sewStyle252(UIF::CUIFWidget* widget);
    static void sewStyle253(UIF::CUIFWidget* widget);
    static void sewStyle254(UIF::CUIFWidget* widget);
    static void sewStyle255(UIF::CUIFWidget* widget);
    static void sewStyle256(UIF::CUIFWidget* widget);
    static void sewStyle257(UIF::CUIFWidget* widget);
    static void sewStyle258(UIF::CUIFWidget* widget);
    static void sewStyle259(UIF::CUIFWidget* widget);
    static void sewStyle260(UIF::CUIFWidget* widget);
    static void sewStyle261(UIF::CUIFWidget* widget);
    static void sewStyle262(UIF::CUIFWidget* widget);
    static void sewStyle263(UIF::CUIFWidget* widget);
    static void sewStyle264(UIF::CUIFWidget* widget);
    static void sewStyle265(UIF::CUIFWidget* widget);
    static void sewStyle266(UIF::CUIFWidget* widget);
    static void sewStyle267(UIF::CUIFWidget* widget);
    static void sewStyle268(UIF::CUIFWidget* widget);
    static void sewStyle269(UIF::CUIFWidget* widget);
    static void sewStyle270(UIF::CUIFWidget* widget);
    static void sewStyle271(UIF::CUIFWidget* widget);
    static void sewStyle272(UIF::CUIFWidget* widget);
    static void sewStyle273(UIF::CUIFWidget* widget);
    static void sewStyle274(UIF::CUIFWidget* widget);
    static void sewStyle275(UIF::CUIFWidget* widget);
    static void sewStyle276(UIF::CUIFWidget* widget);
    static void sewStyle277(UIF::CUIFWidget* widget);
    static void sewStyle278(UIF::CUIFWidget* widget);
    static void sewStyle279(UIF::CUIFWidget* widget);
    static void sewStyle280(UIF::CUIFWidget* widget);
    static void sewStyle281(UIF::CUIFWidget* widget);
    static void sewStyle282(UIF::CUIFWidget* widget);
    static void sewStyle283(UIF::CUIFWidget* widget);
    static void sewStyle284(UIF::CUIFWidget* widget);
    static void sewStyle285(UIF::CUIFWidget* widget);
    static void sewStyle286(UIF::CUIFWidget* widget);
    static void sewStyle287(UIF::CUIFWidget* widget);
    static void sewStyle288(UIF::CUIFWidget* widget);
    static void sewStyle289(UIF::CUIFWidget* widget);
    static void sewStyle290(UIF::CUIFWidget* widget);
    static void sewStyle291(UIF::CUIFWidget* widget);
    static void sewStyle292(UIF::CUIFWidget* widget);
    static void sewStyle293(UIF::CUIFWidget* widget);
    static void sewStyle294(UIF::CUIFWidget* widget);
    static void sewStyle295(UIF::CUIFWidget* widget);
    static void sewStyle296(UIF::CUIFWidget* widget);
    static void sewStyle297(UIF::CUIFWidget* widget);
    static void sewStyle298(UIF::CUIFWidget* widget);
    static void sewStyle299(UIF::CUIFWidget* widget);
    static void sewStyle300(UIF::CUIFWidget* widget);
    static void sewStyle301(UIF::CUIFWidget* widget);
    static void sewStyle302(UIF::CUIFWidget* widget);
    static void sewStyle303(UIF::CUIFWidget* widget);
    static void sewStyle304(UIF::CUIFWidget* widget);
    static void sewStyle305(UIF::CUIFWidget* widget);
    static void sewStyle309(UIF::CUIFWidget* widget);
    static void sewStyle310(UIF::CUIFWidget* widget);
    static void sewStyle311(UIF::CUIFWidget* widget);
    static void sewStyle312(UIF::CUIFWidget* widget);
    static void sewStyle313(UIF::CUIFWidget* widget);
    static void sewStyle314(UIF::CUIFWidget* widget);
    static void sewStyle315(UIF::CUIFWidget* widget);
    static void sewStyle316(UIF::CUIFWidget* widget);
    static void sewStyle317(UIF::CUIFWidget* widget);
    static void sewStyle318(UIF::CUIFWidget* widget);
    static void sewStyle319(UIF::CUIFWidget* widget);
    static void sewStyle320(UIF::CUIFWidget* widget);
    static void sewStyle321(UIF::CUIFWidget* widget);
    static void sewStyle322(UIF::CUIFWidget* widget);
    static void sewStyle323(UIF::CUIFWidget* widget);
    static void sewStyle324(UIF::CUIFWidget* widget);
    static void sewStyle325(UIF::CUIFWidget* widget);
    static void sewStyle326(UIF::CUIFWidget* widget);
    static void sewStyle327(UIF::CUIFWidget* widget);
    static void sewStyle328(UIF::CUIFWidget* widget);
    static void sewStyle329(UIF::CUIFWidget* widget);
    static void sewStyle330(UIF::CUIFWidget* widget);
    static void sewStyle331(UIF::CUIFWidget* widget);
    static void sewStyle332(UIF::CUIFWidget* widget);
    static void sewStyle333(UIF::CUIFWidget* widget);
    static void sewStyle334(UIF::CUIFWidget* widget);
    static void sewStyle335(UIF::CUIFWidget* widget);
    static void sewStyle336(UIF::CUIFWidget* widget);
    static void sewStyle337(UIF::CUIFWidget* widget);
    static void sewStyle338(UIF::CUIFWidget* widget);
    static void sewStyle339(UIF::CUIFWidget* widget);
    static void sewStyle340(UIF::CUIFWidget* widget);
    static void sewStyle341(UIF::CUIFWidget* widget);
    static void sewStyle342(UIF::CUIFWidget* widget);
    static void sewStyle343(UIF::CUIFWidget* widget);
    static void sewStyle344(UIF::CUIFWidget* widget);
    static void sewStyle345(UIF::CUIFWidget* widget);
    static void sewStyle346(UIF::CUIFWidget* widget);
    static void sewStyle347(UIF::CUIFWidget* widget);
    static void sewStyle348(UIF::CUIFWidget* widget);
    static void sewStyle349(UIF::CUIFWidget* widget);
    static void sewStyle350(UIF::CUIFWidget* widget);
    static void sewStyle351(UIF::CUIFWidget* widget);
    static void sewStyle352(UIF::CUIFWidget* widget);
    static void sewStyle353(UIF::CUIFWidget* widget);
    static void sewStyle354(UIF::CUIFWidget* widget);
    static void sewStyle355(UIF::CUIFWidget* widget);
    static void sewStyle356(UIF::CUIFWidget* widget);
    static void sewStyle357(UIF::CUIFWidget* widget);
    static void sewStyle358(UIF::CUIFWidget* widget);
    static void sewStyle359(UIF::CUIFWidget* widget);
    static void sewStyle360(UIF::CUIFWidget* widget);
    static void sewStyle361(UIF::CUIFWidget* widget);
    static void sewStyle362(UIF::CUIFWidget* widget);
    static void sewStyle363(UIF::CUIFWidget* widget);
    static void sewStyle364(UIF::CUIFWidget* widget);
    static void sewStyle365(UIF::CUIFWidget* widget);
    static void sewStyle366(UIF::CUIFWidget* widget);
    static void sewStyle367(UIF::CUIFWidget* widget);
    static void sewStyle368(UIF::CUIFWidget* widget);
    static void sewStyle369(UIF::CUIFWidget* widget);
    static void sewStyle370(UIF::CUIFWidget* widget);
    static void sewStyle371(UIF::CUIFWidget* widget);
    static void sewStyle372(UIF::CUIFWidget* widget);
    static void sewStyle373(UIF::CUIFWidget* widget);
    static void sewStyle374(UIF::CUIFWidget* widget);
    static void sewStyle375(UIF::CUIFWidget* widget);
    static void sewStyle376(UIF::CUIFWidget* widget);
    static void sewStyle377(UIF::CUIFWidget* widget);
    static void sewStyle378(UIF::CUIFWidget* widget);
    static void sewStyle379(UIF::CUIFWidget* widget);
    static void sewStyle380(UIF::CUIFWidget* widget);
    static void sewStyle381(UIF::CUIFWidget* widget);
    static void sewStyle382(UIF::CUIFWidget* widget);
    static void sewStyle383(UIF::CUIFWidget* widget);
    static void sewStyle384(UIF::CUIFWidget* widget);
    static void sewStyle385(UIF::CUIFWidget* widget);
    static void sewStyle386(UIF::CUIFWidget* widget);
    static void sewStyle387(UIF::CUIFWidget* widget);
    static void sewStyle388(UIF::CUIFWidget* widget);
    static void sewStyle389(UIF::CUIFWidget* widget);
    static void sewStyle390(UIF::CUIFWidget* widget);
    static void sewStyle391(UIF::CUIFWidget* widget);
    static void sewStyle392(UIF::CUIFWidget* widget);
    static void sewStyle393(UIF::CUIFWidget* widget);
    static void sewStyle394(UIF::CUIFWidget* widget);
    static void sewStyle395(UIF::CUIFWidget* widget);
    static void sewStyle396(UIF::CUIFWidget* widget);
    static void sewStyle397(UIF::CUIFWidget* widget);
    static void sewStyle398(UIF::CUIFWidget* widget);
    static void sewStyle399(UIF::CUIFWidget* widget);
    static void sewStyle400(UIF::CUIFWidget* widget);
    static void sewStyle401(UIF::CUIFWidget* widget);
    static void sewStyle402(UIF::CUIFWidget* widget);
    static void sewStyle403(UIF::CUIFWidget* widget);
    static void sewStyle404(UIF::CUIFWidget* widget);
    static void sewStyle405(UIF::CUIFWidget* widget);
    static void sewStyle406(UIF::CUIFWidget* widget);
    static void sewStyle407(UIF::CUIFWidget* widget);
    static void sewStyle408(UIF::CUIFWidget* widget);
    static void sewStyle409(UIF::CUIFWidget* widget);
    static void sewStyle410(UIF::CUIFWidget* widget);
    static void sewStyle411(UIF::CUIFWidget* widget);
    static void sewStyle412(UIF::CUIFWidget* widget);
    static void sewStyle413(UIF::CUIFWidget* widget);
    static void sewStyle414(UIF::CUIFWidget* widget);
    static void sewStyle415(UIF::CUIFWidget* widget);
    static void sewStyle416(UIF::CUIFWidget* widget);
    static void sewStyle417(UIF::CUIFWidget* widget);
    static void sewStyle418(UIF::CUIFWidget* widget);
    static void sewStyle419(UIF::CUIFWidget* widget);
    static void sewStyle420(UIF::CUIFWidget* widget);
    static void sewStyle421(UIF::CUIFWidget* widget);
    static void sewStyle422(UIF::CUIFWidget* widget);
    static void sewStyle423(UIF::CUIFWidget* widget);
    static void sewStyle424(UIF::CUIFWidget* widget);
    static void sewStyle425(UIF::CUIFWidget* widget);
    static void sewStyle426(UIF::CUIFWidget* widget);
    static void sewStyle427(UIF::CUIFWidget* widget);
    static void sewStyle428(UIF::CUIFWidget* widget);
    static void sewStyle429(UIF::CUIFWidget* widget);
    static void sewStyle430(UIF::CUIFWidget* widget);
    static void sewStyle431(UIF::CUIFWidget* widget);
    static void sewStyle432(UIF::CUIFWidget* widget);
    static void sewStyle433(UIF::CUIFWidget* widget);
    static void sewStyle434(UIF::CUIFWidget* widget);
    static void sewStyle435(UIF::CUIFWidget* widget);
    static void sewStyle436(UIF::CUIFWidget* widget);
    static void sewStyle437(UIF::CUIFWidget* widget);
    static void sewStyle438(UIF::CUIFWidget* widget);
    static void sewStyle439(UIF::CUIFWidget* widget);
    static void sewStyle440(UIF::CUIFWidget* widget);
    static void sewStyle441(UIF::CUIFWidget* widget);
    static void sewStyle442(UIF::CUIFWidget* widget);
    static void sewStyle443(UIF::CUIFWidget* widget);
    static void sewStyle444(UIF::CUIFWidget* widget);
    static void sewStyle445(UIF::CUIFWidget* widget);
    static void sewStyle446(UIF::CUIFWidget* widget);
    static void sewStyle447(UIF::CUIFWidget* widget);
    static void sewStyle448(UIF::CUIFWidget* widget);
    static void sewStyle449(UIF::CUIFWidget* widget);
    static void sewStyle450(UIF::CUIFWidget* widget);
    static void sewStyle451(UIF::CUIFWidget* widget);
    static void sewStyle452(UIF::CUIFWidget* widget);
    static void sewStyle454(UIF::CUIFWidget* widget);
    static void sewStyle455(UIF::CUIFWidget* widget);
    static void sewStyle456(UIF::CUIFWidget* widget);
    static void sewStyle457(UIF::CUIFWidget* widget);
    static void sewStyle458(UIF::CUIFWidget* widget);
    static void sewStyle459(UIF::CUIFWidget* widget);

private:
    UIF::CUIFCardDeck* buildWindowDeck(CTreeBuilder& builder);
    UIF::CUIFCardDeck* buildAdvisorDeck(CTreeBuilder& builder);
    UIF::CUIFCardDeck* buildTutorialDeck(CTreeBuilder& builder);
    UIF::CUIFPanel* buildTutorialCard(CTreeBuilder& builder);
    UIF::CUIFCardDeck* buildMainDeck(CTreeBuilder& builder);
    // Card `card` of the main deck when it is one of the machine-setting
    // screens or the cutting length's, else null.
    UIF::CUIFPanel* buildSettingScreen(CTreeBuilder& builder, std::int32_t card);
    static bool isSettingScreen(std::int32_t card);
    UIF::CUIFPanel* buildMainSewingScreen(CTreeBuilder& builder);
    UIF::CUIFPanel* functionPage(CTreeBuilder& builder, UIF::CUIFWidget* body);
    UIF::CUIFCardDeck* memoryViewDeck(CTreeBuilder& builder);
    UIF::CUIFCardDeck* stitchTypeDeck(CTreeBuilder& builder);
    // The screen faders of a full screen: in from 800 pixels right, and the
    // slide-out registered with the main deck.
    void screenFaders(UIF::CUIFPanel* screen);
    // The sewing controller's action `code` added to `widget` (nothing
    // without a controller).
    void controllerAction(UIF::CUIFWidget* widget, CTreeBuilder::EWhen when, std::int32_t code);
    // The leave pair: controller action `code`, then main-deck card 0.
    void leaveAction(CTreeBuilder& builder, UIF::CUIFWidget* widget, std::int32_t code);
    // The stick's action `code` (with `action` for code 4) added to `widget`.
    void stickAction(UIF::CUIFWidget* widget, CTreeBuilder::EWhen when, std::int32_t code, UIF::IUIFActionCB* action);
    UICUtil::CUIStorageDeviceCatalog* stickCatalog();
    UIF::CUIFCardDeck* categoryIconDeck(bool combinationForm);
    UIF::CUIFPanel* selectionMachineCard(CTreeBuilder& builder);
    UIF::CUIFPanel* selectionStickCard(CTreeBuilder& builder);
    UIF::CUIFPanel* combinationBar();
    UIF::CUIFPanel* personalDeleteMachineCard(CTreeBuilder& builder);
    UIF::CUIFPanel* personalDeleteStickCard(CTreeBuilder& builder);
    UIF::CUIFPanel* personalDeleteColumn(CTreeBuilder& builder, bool stickCard);
    UIF::CUIFPanel* personalSaveMachineCard(CTreeBuilder& builder);
    UIF::CUIFPanel* personalSaveStickCard(CTreeBuilder& builder);
    // The combination memory's screen frame and its back column's back button.
    UIF::CUIFPanel* combinationScreenFrame(CTreeBuilder::Look look);
    UIF::CUIFActionButton* combinationBackButton(CTreeBuilder& builder, const SPlace& place, CTreeBuilder::Look look,
                                                 UIF::IUIFActionCB* leave);
    void releaseMemoryStandIns();
    void releaseSelectionStandIns();
    // The frame pieces of a page in its row's order, `body` in its place.
    void framePage(CTreeBuilder& builder, UIF::CUIFPanel* page, const SIDialogPage& row, UIF::CUIFWidget* body);
    static UIF::CUIFPanel* changedMark();
    // A button at `place` whose click selects the right-hand deck's card 0.
    UIF::CUIFActionButton* iDialogCloser(CTreeBuilder& builder, const SPlace& place, CTreeBuilder::Look look,
                                         UIF::CUIFPresentationModel* model);
    void forgetTree();

    // The screens built when their deck first shows them: the advisor's,
    // the tutorial's, then the main deck's cards 1 to 14.
    enum EDeferredCard : std::size_t { kDeferredAdvisor = 0, kDeferredTutorial, kDeferredMainFirst };
    CDeferredCards m_deferred;
    UIF::CUIFDefaultValueModel* m_models[kWindowModelCount]{};
    UIF::CUIFDefaultValueModel* m_leaveStandIn{nullptr};
    UICUtil::CUIModelSYMSubMode* m_subModeStandIn{nullptr};
    UIF::CUIFValueModel* m_tutorialStandIn{nullptr};
    UIF::CUIFCardDeck* m_windowDeck{nullptr};
    UIF::CUIFCardDeck* m_advisorDeck{nullptr};
    UIF::CUIFCardDeck* m_tutorialDeck{nullptr};
    UIF::CUIFCardDeck* m_mainDeck{nullptr};
    UIF::CUIFCardDeck* m_rightDeck{nullptr};
    UIF::CUIFPanel* m_middlePanel{nullptr};
    std::unique_ptr<UICI::CUIParameters> m_parameters;
    UIF::CUIFDefaultValueModel* m_selectionTypeStandIn{nullptr};
    UIF::CUIFCardDeck* m_iDialogPages{nullptr};
    UIF::CUIFCardDeck* m_selectionModes{nullptr};
    UIF::CUIFDefaultValueModel* m_categoryStandIn{nullptr};
    UICUtil::CUIModelText* m_numberTextStandIn{nullptr};
    UIF::CUIFCardDeck* m_singleSources{nullptr};
    UIF::CUIFCardDeck* m_deleteSources{nullptr};
    UIF::CUIFCardDeck* m_saveSources{nullptr};
    UIF::CUIFDefaultValueModel* m_saveStateStandIn{nullptr};
    UIF::CUIFDefaultValueModel* m_positionStandIn{nullptr};
    // The advisor of an area never entered, which selects no pattern.
    class CNoPatternSelection : public UICSew::ISewPatternSelector {
    public:
        void registerSewControlCB(UICSew::ISewControlCB* /*callback*/, bool /*add*/) override {}
        void selectPatternByNumber(std::int32_t /*number*/) override {}
    };
    CNoPatternSelection m_noPatternSelection;
    UICSew::CUICSewStitchAdvisor* m_advisorStandIn{nullptr};
    UIF::CUIFColor m_stitchColour;
    UIF::CUIFColor m_highlightColour;
};

}  // namespace UIM43
