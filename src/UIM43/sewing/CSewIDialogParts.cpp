#include "UIM43/sewing/CSewIDialogParts.h"

#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUICSewFeatureModels.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICUtil/CUIModelText.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFValueModel.h"

namespace UIM43 {

namespace {

constexpr std::int32_t kModeIsCombinationId = 81;

}  // namespace

CSewIDialogParts::CSewIDialogParts(CUIWinSewing& window, CTreeBuilder& builder) : m_window(window), m_builder(builder)
{
}

CSewIDialogParts::~CSewIDialogParts()
{
    for (UIF::CUIFValueModel* standIn :
         {m_lengthControlStandIn, m_manualSegmentStandIn, m_allSelectedStandIn, m_selectedPatternStandIn}) {
        if (standIn != nullptr) {
            standIn->release();
        }
    }
    // The qualified name calls the release of exactly this base class, without virtual dispatch,
    // and pairs with the equally qualified retain in iDialogNumberText.
    if (m_numberTextStandIn != nullptr) {
        m_numberTextStandIn->UIF::CUIFSimpleTextPresentationModel::release();
    }
}

UICI::CUIParamAdapter* CSewIDialogParts::adapter(std::int32_t id) const
{
    return m_window.getParamAdapter(id);
}

// Prefers the real model; otherwise fills the member passed by reference once and returns the same
// object on later calls. Widgets bound to one missing model during a build therefore share one
// value. The caller gets a plain pointer, not a reference of its own.
UIF::CUIFValueModel* CSewIDialogParts::orStandIn(UIF::CUIFValueModel* model, UIF::CUIFValueModel*& standIn)
{
    if (model != nullptr) {
        return model;
    }
    if (standIn == nullptr) {
        standIn = new UIF::CUIFDefaultValueModel;
        standIn->retain();
    }
    return standIn;
}

UIF::CUIFValueModel* CSewIDialogParts::lengthControlFeature()
{
    return orStandIn(m_window.getHasLengthControlFeatureModel(), m_lengthControlStandIn);
}

UIF::CUIFValueModel* CSewIDialogParts::manualSegmentFeature()
{
    return orStandIn(m_window.getManualSegmentFeatureActiveModel(), m_manualSegmentStandIn);
}

UIF::CUIFValueModel* CSewIDialogParts::allPatternsSelected()
{
    UICSew::CUICSewStitchSnapshotCombination* const combination = m_window.getStitchSnapshotCombination();
    return orStandIn(combination != nullptr ? combination->getAllPatternsSelectedModel() : nullptr,
                     m_allSelectedStandIn);
}

UIF::CUIFValueModel* CSewIDialogParts::selectedPattern()
{
    UICSew::CUICSewStitchSnapshotCombination* const combination = m_window.getStitchSnapshotCombination();
    return orStandIn(combination != nullptr ? combination->getSelectedPatternModel() : nullptr,
                     m_selectedPatternStandIn);
}

UICUtil::CUIModelText* CSewIDialogParts::iDialogNumberText()
{
    // Follows the scheme of orStandIn by hand, because the text has another type than the value
    // models.
    if (UICUtil::CUIModelText* const text = m_window.getIDialogNumberText()) {
        return text;
    }
    if (m_numberTextStandIn == nullptr) {
        m_numberTextStandIn = new UICUtil::CUIModelText(0);
        m_numberTextStandIn->UIF::CUIFSimpleTextPresentationModel::retain();
    }
    return m_numberTextStandIn;
}

UICUtil::CUIModelText* CSewIDialogParts::patternNumberText() const
{
    return m_window.patternNumberText();
}

UIF::CUIFValueModel* CSewIDialogParts::selectionType() const
{
    return m_window.modelPatternSelectionType();
}

UIF::CUIFDefaultValueModel* CSewIDialogParts::sharedDisabled() const
{
    return m_window.windowModel(CUIWinSewing::kSharedDisabled);
}

UIF::CUIFPanel* CSewIDialogParts::panel(const SPlace& place, Look look, bool container, const char* help,
                                        UIF::CUIFPresentationModel* model)
{
    auto* made = model != nullptr ? new UIF::CUIFPanel(place.x, place.y, place.width, place.height, model)
                                  : new UIF::CUIFPanel(place.x, place.y, place.width, place.height);
    return CTreeBuilder::shape(made, look, container, help);
}

UIF::CUIFPanel* CSewIDialogParts::card(Look look, bool container, std::int16_t width, std::int16_t height)
{
    return panel({0, 0, width, height}, look, container);
}

UIF::CUIFValueButton* CSewIDialogParts::valueButton(const SPlace& place, UIF::CUIFValueModel* model, Look look,
                                                    const char* help, std::uint8_t rules, bool container) const
{
    auto* button = CTreeBuilder::shape(new UIF::CUIFValueButton(place.x, place.y, place.width, place.height, model),
                                       look, container, help);
    applyRules(button, rules);
    return button;
}

UIF::CUIFActionButton* CSewIDialogParts::actionButton(const SPlace& place, UIF::CUIFPresentationModel* model, Look look,
                                                      const char* help, std::uint8_t rules, bool container) const
{
    // A null model selects the constructor without a model argument; valueButton has no such
    // branch and passes its model on as it is.
    auto* made = model != nullptr ? new UIF::CUIFActionButton(place.x, place.y, place.width, place.height, model)
                                  : new UIF::CUIFActionButton(place.x, place.y, place.width, place.height);
    auto* button = CTreeBuilder::shape(made, look, container, help);
    applyRules(button, rules);
    return button;
}

void CSewIDialogParts::applyRules(UIF::CUIFWidget* button, std::uint8_t rules) const
{
    // The rules need the CUIFClickable interface, which a CUIFWidget pointer does not offer. A
    // widget without it is left unchanged.
    auto* clickable = dynamic_cast<UIF::CUIFClickable*>(button);
    if (clickable == nullptr) {
        return;
    }
    // The rules are separate bits: 3 applies both, 1 only the selection type, and kPlain, being 0,
    // touches nothing.
    if ((rules & kEnabledBySelectionType) != 0) {
        clickable->setValueModel(selectionType());
    }
    if ((rules & kStaysDisabled) != 0) {
        clickable->setPressModeFlags(UIF::CUIFClickable::kOptionDisableInsteadOfHide, true);
    }
}

UIF::CUIFCardDeck* CSewIDialogParts::deck(const SPlace& place, UIF::CUIFValueModel* selector, Look look,
                                          std::int32_t cards, std::int32_t pagingMode, const char* help)
{
    auto* made = selector != nullptr ? new UIF::CUIFCardDeck(place.x, place.y, place.width, place.height, selector)
                                     : new UIF::CUIFCardDeck(place.x, place.y, place.width, place.height);
    auto* shaped = CTreeBuilder::shape(made, look, true, help);
    // The range comes from the count the caller announces, so it has to agree with the cards
    // attached afterwards.
    CTreeBuilder::rangeDeck(shaped, cards, pagingMode);
    return shaped;
}

UIF::CUIFCardDeck* CSewIDialogParts::combinationSwitch(const SPlace& place) const
{
    return deck(place, adapter(kModeIsCombinationId), styleNormalFrameFlat, 2);
}

UIF::CUIFCardDeck* CSewIDialogParts::oneCardDeck(const SPlace& place, Look cardLook, UIF::CUIFWidget* content)
{
    auto* made = deck(place, nullptr, applyCentredTextStyle, 1);
    // The card starts at 0, 0 and takes the deck's size, so content is placed relative to the deck
    // and not to the page.
    auto* only = card(cardLook, true, place.width, place.height);
    CTreeBuilder::attach(only, content);
    CTreeBuilder::attach(made, only);
    return made;
}

void CSewIDialogParts::opensPage(UIF::CUIFWidget* widget, EPage page) const
{
    // The enum value is used directly as the card to select, so EPage and the order of the page
    // deck have to stay in step. The deck is read from the window now, during the build, and not
    // when the click comes.
    m_builder.selectCard(widget, CTreeBuilder::EWhen::kClick, m_window.iDialogPageDeck(), page);
}

void CSewIDialogParts::clicks(UIF::CUIFWidget* widget, UICI::IUIAction* action)
{
    if (action != nullptr) {
        widget->addClickAction(action);
    }
}

}  // namespace UIM43
