/*
 * Prepares widgets, joins them into a tree and hangs actions on their click, show and hide events.
 * Most actions are added at once, but card selections are queued by selectCard and become actions
 * only in makeSelectActions, which has to run once the decks have their selectors and ranges.
 * Encoder actions come from the encoders the builder was given, and without encoders those calls
 * do nothing.
 */
#include "UIM43/shared/CTreeBuilder.h"

#include "UICI/IMIEMapAction.h"

#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFBitmapStreamFactory.h"

#include "kit/PegThing.h"

namespace UIM43 {

void CTreeBuilder::prepare(UIF::CUIFWidget* widget, Look look, bool container, const char* help)
{
    if (container) {
        widget->addStatus(PegThing::kStatusOrdered);
    }
    // A null look or help page leaves that part of the widget as it was.
    if (look != nullptr) {
        look(widget);
    }
    if (help != nullptr) {
        widget->setHelpPage(help);
    }
}

void CTreeBuilder::addAction(UIF::CUIFWidget* widget, EWhen when, UIF::IUIFActionCB* action)
{
    switch (when) {
    case EWhen::kClick:
        widget->addClickAction(action);
        break;
    case EWhen::kShow:
        widget->addShowAction(action);
        break;
    case EWhen::kHide:
        widget->addHideAction(action);
        break;
    }
}

void CTreeBuilder::rangeDeck(UIF::CUIFCardDeck* deck, std::int32_t cards, std::int32_t pagingMode,
                             std::int32_t animationTicks)
{
    // The selector counts from its own minimum: five cards give a maximum of 4 from minimum 0, or
    // 5 from minimum 1. A deck without a selector still gets its paging mode and animation.
    if (UIF::CUIFValueModel* const selector = deck->selector()) {
        selector->setMaximum(selector->minimum() + static_cast<float>(cards - 1));
    }
    deck->setPagingMode(pagingMode);
    if (animationTicks > 0) {
        deck->setAnimation(animationTicks);
    }
}

void CTreeBuilder::attach(UIF::CUIFWidget* parent, UIF::CUIFWidget* child)
{
    // A deck takes its children as cards through addCard, so it must be told apart before the
    // plain add.
    if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(parent)) {
        deck->addCard(child);
        return;
    }
    parent->add(child, true);
}

void CTreeBuilder::attachCard(UIF::CUIFCardDeck* deck, UIF::CUIFWidget* card, std::int32_t userValue)
{
    // Set before the deck receives the card, so the value is already there when addCard runs.
    card->setUserValueFromInt(userValue);
    deck->addCard(card);
}

UIF::CUIFPanel* CTreeBuilder::wallpaperPanel(std::int16_t width, std::int16_t height)
{
    UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
    // Without a factory or a background model, the panel is made at the same size with no
    // wallpaper.
    UIF::CUIFPresentationModel* const wallpaper = factory != nullptr ? factory->backgroundImageModel() : nullptr;
    return wallpaper != nullptr ? new UIF::CUIFPanel(0, 0, width, height, wallpaper)
                                : new UIF::CUIFPanel(0, 0, width, height);
}

void CTreeBuilder::selectCard(UIF::CUIFWidget* widget, EWhen when, UIF::CUIFCardDeck* deck, std::int32_t card)
{
    // Only noted here; the selector and its minimum are read later, so the widget and the deck
    // must live until makeSelectActions runs.
    m_selects.push_back(SSelect{widget, when, deck, card});
}

void CTreeBuilder::makeSelectActions()
{
    for (const SSelect& select : m_selects) {
        UIF::CUIFValueModel* const selector = select.deck->selector();
        // A selection whose deck has no selector by now is dropped, since the queue is cleared
        // below.
        if (selector == nullptr) {
            continue;
        }
        // The card number is an offset from the minimum: card 2 on a selector starting at 1
        // selects the value 3.
        addAction(select.widget, select.when,
                  new UIF::CUIFActionSelectValue(selector, selector->minimum() + static_cast<float>(select.card)));
    }
    // Emptied so that a second call doesn't add the same actions again.
    m_selects.clear();
}

UIF::CUIFFader* CTreeBuilder::fader(UIF::CUIFWidget* widget, std::int32_t direction, std::int32_t dx, std::int32_t dy,
                                    std::int32_t durationMs)
{
    auto* made = new UIF::CUIFFader(widget, direction, dx, dy, kFaderCurve, durationMs, nullptr, kFaderSnapshotMode);
    // The fader is tied to the widget's show event here and also returned to the caller.
    widget->addShowAction(made);
    return made;
}

void CTreeBuilder::pushParameter(UIF::CUIFWidget* widget, std::int32_t encoder, UICI::CUIParamAdapter* adapter,
                                 float travel, float step)
{
    // The push adds no matching pop; that takes a separate popOnHide call for the same encoder.
    if (m_encoders != nullptr) {
        widget->addShowAction(m_encoders->createActionPushParamAction(encoder, adapter, travel, step));
    }
}

void CTreeBuilder::pushValue(UIF::CUIFWidget* widget, std::int32_t encoder, UIF::CUIFValueModel* model, float travel,
                             float step)
{
    if (m_encoders != nullptr) {
        widget->addShowAction(m_encoders->createActionPushValueAction(encoder, model, travel, step));
    }
}

void CTreeBuilder::pushNothing(UIF::CUIFWidget* widget, std::int32_t encoder)
{
    if (m_encoders != nullptr) {
        widget->addShowAction(m_encoders->createActionPushNULLAction(encoder));
    }
}

void CTreeBuilder::popOnHide(UIF::CUIFWidget* widget, std::int32_t encoder)
{
    if (m_encoders != nullptr) {
        widget->addHideAction(m_encoders->createActionPopAction(encoder));
    }
}

UIF::CUIFFader* CTreeBuilder::exitFader(UIF::CUIFWidget* widget, std::int32_t dx, std::int32_t dy,
                                        std::int32_t durationMs)
{
    // Unlike fader(), this ties the fader to no event; registerExitFader makes the action that
    // hands it to a deck's selector.
    return new UIF::CUIFFader(widget, 1, dx, dy, kFaderCurve, durationMs, nullptr, kFaderSnapshotMode);
}

void CTreeBuilder::registerExitFader(UIF::CUIFWidget* widget, EWhen when, UIF::CUIFCardDeck* deck,
                                     UIF::CUIFFader* fader)
{
    // The cast gives null both for a deck without a selector and for a selector of another model
    // type, and then no action is added.
    auto* const selector = dynamic_cast<UIF::CUIFFader::CModel*>(deck->selector());
    if (selector == nullptr) {
        return;
    }
    addAction(widget, when, new UIF::CUIFFader::CModel::CActionRegisterExitValueFader(selector, fader));
}

}  // namespace UIM43
