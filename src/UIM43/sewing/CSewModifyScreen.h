// The modify screen of the sewing window (card 11 of the main deck): its frame, the modify deck of seven cards, the overview card, and the pieces every card of the deck places (modify view, pattern column, preview frame, zoom pair, the dialog pages' header).
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UICI {
class CUIParamAdapter;
}

namespace UIF {
class CUIFActionButton;
class CUIFCardDeck;
class CUIFPanel;
class CUIFPresentationModel;
class CUIFValueModel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

class CUIWinSewing;

// Window thread only; one object serves one build of the window's tree and
// is dropped after it (the widgets hold what they are bound to). Builds
// after the main deck and the main sewing screen's right-hand deck exist.
class CSewModifyScreen {
public:
    using Look = CTreeBuilder::Look;

    static constexpr std::int32_t kCards = 7;
    // The modify deck's cards.
    static constexpr std::int32_t kOverviewCard = 0;
    static constexpr std::int32_t kAttributeCard = 1;
    static constexpr std::int32_t kBalanceCard = 2;
    static constexpr std::int32_t kPatternWidthCard = 3;
    static constexpr std::int32_t kPatternLengthCard = 4;
    static constexpr std::int32_t kCombinationWidthCard = 5;
    static constexpr std::int32_t kCombinationLengthCard = 6;
    // A readout without a click.
    static constexpr std::int32_t kNoCard = -1;
    static constexpr const char* kViewName = "ModifyView";
    static constexpr const char* kPreviewName = "ModifyPreviewView";
    static constexpr const char* kListItemName = "CombiActionView";
    static constexpr std::uint16_t kStyleModifyView = 0x20A0;
    static constexpr std::uint16_t kStylePatternList = 0x4000;

    // The cards the size readouts of a modify view open.
    struct SReadouts {
        std::int32_t patternWidth;
        std::int32_t combinationWidth;
        std::int32_t patternLength;
        std::int32_t stitchLength;
        std::int32_t combinationLength;
    };
    // The readouts of the overview, attribute and balance cards.
    static constexpr SReadouts kStandardReadouts{kPatternWidthCard, kCombinationWidthCard, kPatternLengthCard,
                                                 kPatternLengthCard, kCombinationLengthCard};
    // What differs between the modify views of the cards.
    struct SViewForm {
        std::int16_t width;
        std::int16_t iButtonX;
        Look iButtonLook;
        std::int32_t iButtonCard;
        // The i button after the other overlays (else before them).
        bool iButtonLast;
        // The mode switch holds the deck over the combination mode (else
        // the combination-mode button itself).
        bool modeDeck;
        SReadouts readouts;
    };
    // Which items of a pattern column carry the gesture delete.
    enum class EDelete : std::uint8_t { kNone, kFirstFive, kAll };

    CSewModifyScreen(CUIWinSewing& window, CTreeBuilder& builder);

    // The frame of the screen, holding the modify deck with its seven cards.
    UIF::CUIFPanel* build();
    UIF::CUIFCardDeck* modifyDeck() const { return m_modifyDeck; }
    CUIWinSewing& window() const { return m_window; }
    CTreeBuilder& builder() const { return m_builder; }

    // The pieces the cards share.
    UIF::CUIFActionButton* modifyView(const SViewForm& form);
    UIF::CUIFPanel* patternColumn(std::int16_t x, EDelete deletes);
    UIF::CUIFPanel* previewFrame();
    UIF::CUIFPanel* zoomPair();
    // Selected while a stitch attribute or either pattern offset is changed
    // (a new model each call).
    UIF::CUIFPresentationModel* iButtonModel();
    // The i-dialog crumb at (x, y) on the i button's model.
    UIF::CUIFPanel* firstCrumb(std::int16_t x, std::int16_t y);
    // A crumb holder at (x, y) whose icon slides in from 64 pixels left.
    UIF::CUIFPanel* followCrumb(std::int16_t x, std::int16_t y, Look look);
    // A close button at (x, 0) selecting the overview card.
    UIF::CUIFActionButton* closeButton(std::int16_t x);
    // A click on `widget` selects card `card` of the modify deck.
    void selectModifyCard(UIF::CUIFWidget* widget, std::int32_t card);
    // Adds to `card`, in this order, the modify view of `form`, the preview
    // frame and the zoom pair.
    void addViewColumn(UIF::CUIFWidget* card, const SViewForm& form);
    // A full-screen card of the modify deck.
    static UIF::CUIFPanel* fullCard();

    // Sewing screens' models, or models of their own while the window has
    // no controller (an area never entered).
    UIF::CUIFValueModel* combinationModel();
    UIF::CUIFValueModel* allPatternsSelected();
    UIF::CUIFValueModel* selectedPatternModel();
    UIF::CUIFValueModel* patternPosition();
    UIF::CUIFValueModel* stitchLength();
    UIF::CUIFValueModel* lengthControlFeature();
    UIF::CUIFValueModel* selectionType();
    UICI::CUIParamAdapter* adapter(std::int32_t id);

private:
    UIF::CUIFPanel* overviewCard();
    UIF::CUIFCardDeck* widthReadout(const SReadouts& readouts);
    UIF::CUIFCardDeck* lengthReadout(const SReadouts& readouts);
    UIF::CUIFActionButton* modeSwitch(bool modeDeck);
    UIF::CUIFActionButton* combinationModeButton();
    UIF::CUIFActionButton* iButton(const SViewForm& form);
    // A click on `widget` selects card `card` (none for `kNoCard`).
    void clickOpens(UIF::CUIFWidget* widget, std::int32_t card);

    CUIWinSewing& m_window;
    CTreeBuilder& m_builder;
    UIF::CUIFCardDeck* m_modifyDeck{nullptr};
    UIF::CUIFValueModel* m_allSelectedStandIn{nullptr};
};

}  // namespace UIM43
