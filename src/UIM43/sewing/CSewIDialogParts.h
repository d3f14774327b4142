// What the page builders of the sewing window's pattern i-dialog share: the window's models (with stand-ins where the sewing screen area has none), the parameter adapters and the cells the pages are made of.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/sewing/CUIWinSewing.h"

#include <cstdint>
#include <vector>

namespace UICI {
class CUIParamAdapter;
class IUIAction;
}  // namespace UICI

namespace UICUtil {
class CUIModelText;
}

namespace UIF {
class CUIFActionButton;
class CUIFCardDeck;
class CUIFPanel;
class CUIFPresentationModel;
class CUIFValueButton;
class CUIFValueModel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

// Window thread; one object serves one build of the tree and lets go of the
// stand-ins it made when it goes (the widgets bound to them hold their own).
class CSewIDialogParts {
public:
    using Look = CTreeBuilder::Look;
    using SPlace = CUIWinSewing::SPlace;

    // The pages of the page deck.
    enum EPage : std::int32_t {
        kFunctionPage = 0,
        kBalancePage,
        kDarningLengthPage,
        kSlitPage,
        kPatternExtendPage,
        kSubdividerPage,
        kWholeCombinationPage,
        kPatternRepeatPage,
        kPageCount
    };

    // How a button keeps to the sewing screen: enabled only while the
    // pattern-selection type is, and drawn disabled instead of hidden while
    // its model does not apply.
    enum EButtonRule : std::uint8_t {
        kPlain = 0,
        kEnabledBySelectionType = 1,
        kStaysDisabled = 2,
    };

    CSewIDialogParts(CUIWinSewing& window, CTreeBuilder& builder);
    ~CSewIDialogParts();
    CSewIDialogParts(const CSewIDialogParts&) = delete;
    CSewIDialogParts& operator=(const CSewIDialogParts&) = delete;

    CUIWinSewing& window() const { return m_window; }
    CTreeBuilder& builder() const { return m_builder; }
    UICI::CUIParamAdapter* adapter(std::int32_t id) const;

    // The sewing screen area's models; a plain model of this build's own
    // while the area has none (an area never entered).
    UIF::CUIFValueModel* lengthControlFeature();
    UIF::CUIFValueModel* manualSegmentFeature();
    UIF::CUIFValueModel* allPatternsSelected();
    UIF::CUIFValueModel* selectedPattern();
    UICUtil::CUIModelText* iDialogNumberText();
    UICUtil::CUIModelText* patternNumberText() const;
    UIF::CUIFValueModel* selectionType() const;
    UIF::CUIFDefaultValueModel* sharedDisabled() const;

    // A panel at `place`; with a model when given.
    static UIF::CUIFPanel* panel(const SPlace& place, Look look, bool container, const char* help = nullptr,
                                 UIF::CUIFPresentationModel* model = nullptr);
    // A 52 x 48 (or `width` x `height`) card panel of a cell.
    static UIF::CUIFPanel* card(Look look, bool container, std::int16_t width = 52, std::int16_t height = 48);
    UIF::CUIFValueButton* valueButton(const SPlace& place, UIF::CUIFValueModel* model, Look look, const char* help,
                                      std::uint8_t rules, bool container = false) const;
    // A model of null makes the button's own.
    UIF::CUIFActionButton* actionButton(const SPlace& place, UIF::CUIFPresentationModel* model, Look look,
                                        const char* help, std::uint8_t rules, bool container = false) const;
    void applyRules(UIF::CUIFWidget* button, std::uint8_t rules) const;
    // A deck of `cards` cards on `selector` (null: its own default
    // selector), its range set.
    static UIF::CUIFCardDeck* deck(const SPlace& place, UIF::CUIFValueModel* selector, Look look, std::int32_t cards,
                                   std::int32_t pagingMode = 0, const char* help = nullptr);
    // The cell of a combination switch: card 0 for a single pattern, card
    // 1 in combination mode.
    UIF::CUIFCardDeck* combinationSwitch(const SPlace& place) const;
    // A one-card deck showing `content` on its own card (`cardLook`).
    static UIF::CUIFCardDeck* oneCardDeck(const SPlace& place, Look cardLook, UIF::CUIFWidget* content);
    // The click of `widget` opens `page` of the i-dialog.
    void opensPage(UIF::CUIFWidget* widget, EPage page) const;
    // Adds `action` as the widget's click action when there is one.
    static void clicks(UIF::CUIFWidget* widget, UICI::IUIAction* action);

private:
    UIF::CUIFValueModel* orStandIn(UIF::CUIFValueModel* model, UIF::CUIFValueModel*& standIn);

    CUIWinSewing& m_window;
    CTreeBuilder& m_builder;
    UIF::CUIFValueModel* m_lengthControlStandIn{nullptr};
    UIF::CUIFValueModel* m_manualSegmentStandIn{nullptr};
    UIF::CUIFValueModel* m_allSelectedStandIn{nullptr};
    UIF::CUIFValueModel* m_selectedPatternStandIn{nullptr};
    UICUtil::CUIModelText* m_numberTextStandIn{nullptr};
};

}  // namespace UIM43
