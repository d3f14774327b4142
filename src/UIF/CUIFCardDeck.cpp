/*
 * Shows at most one of several cards, chosen by the value of a selector model. Every change of
 * selector, cards or controls goes through `modelChanged` to `select`, which finds the card, has
 * its widget made if need be, swaps it in as the deck's child and updates the paging controls.
 * Paging and the step timer never touch the cards directly: they set the selector's value and
 * leave the switching to that path. The transition timer moves children of the current card in
 * small steps, from data that `prepareTransitions` collects once per card. Cards own their
 * widgets, so a widget has to leave the deck's children before its card is destroyed.
 */
#include "UIF/CUIFCardDeck.h"

#include "OSSI/Assert.h"

#include <cmath>

namespace UIF {

namespace {

constexpr const char* kCUIFCardDeckSource = "CUIFCardDeck";
constexpr std::int32_t kAssertItemWithoutWidget = 1;

// Rounds towards zero: 2.7 gives 2 and -0.5 gives 0.
std::int64_t truncated(float value)
{
    return static_cast<std::int64_t>(std::trunc(value));
}

// The first child of `parent` with kit id `id`.
PegThing* childWithId(PegThing* parent, std::uint16_t id)
{
    for (PegThing* child = parent->getFirstChild(); child != nullptr; child = child->getNext()) {
        if (child->getId() == id) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

CUIFCardDeck::CCard::CCard(WidgetMaker make, std::optional<float> userValue)
    : m_widget(nullptr), m_make(std::move(make)), m_userValue(userValue)
{
}

// The widget must not be a child of the deck any more at this point; the deck's destructor removes
// the current one before it clears the cards.
CUIFCardDeck::CCard::~CCard()
{
    delete m_widget;
}

// Asks through `widget`, so cloning a card also makes a widget that was still to be made. The user
// value needs no copying, since it has been handed to the widget by then.
CUIFCardDeck::CCard* CUIFCardDeck::CCard::clone() const
{
    CUIFWidget* const made = widget();
    return new CCard(made != nullptr ? made->clone() : nullptr);
}

CUIFWidget* CUIFCardDeck::CCard::widget() const
{
    if (m_make) {
        // Taken first: a card being made answers null to the calls its making causes.
        const WidgetMaker make = std::move(m_make);
        // A moved-from `std::function` has an unspecified state. Clearing it makes `isMade` true
        // before the maker runs, so a nested call cannot start the making again.
        m_make = nullptr;
        m_widget = make();
        // The maker may return null. The card then counts as made and stays empty, and its user
        // value is dropped.
        if (m_widget != nullptr && m_userValue) {
            m_widget->setUserValue(*m_userValue);
        }
    }
    return m_widget;
}

// Never triggers the making, so cards can be compared by value without creating their widgets. A
// made card without a widget answers 0, whatever value it was given.
float CUIFCardDeck::CCard::userValue() const
{
    if (m_widget != nullptr) {
        return m_widget->userValue();
    }
    return m_make ? m_userValue.value_or(0.0f) : 0.0f;
}

CUIFCardDeck::CScrollItem::CScrollItem(CUIFCardDeck* deck, CUIFWidget* control, std::int32_t direction)
    : m_deck(deck), m_control(control), m_direction(direction)
{
}

// Clicks can still arrive after `detach`, when the control outlives the deck; they do nothing
// then.
void CUIFCardDeck::CScrollItem::execute(CUIFWidget* /*widget*/)
{
    if (m_deck != nullptr) {
        m_deck->page(m_direction);
    }
}

CUIFCardDeck::CUIFCardDeck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id,
                           std::uint16_t style)
    : CUIFCardDeck(x, y, width, height, new CUIFDefaultValueModel, id, style)
{
}

CUIFCardDeck::CUIFCardDeck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                           CUIFValueModel* selector, std::uint16_t id, std::uint16_t style)
    : CUIFWidget(x, y, width, height, id, style)
{
    addStatus(kStatusOrdered);
    setSelector(selector);
}

// The copy shares the selector with `other` and observes it as well, so both decks switch
// together. Paging controls are not copied, and neither are transition items. Cloning the cards
// makes all widgets that were still to be made.
CUIFCardDeck::CUIFCardDeck(const CUIFCardDeck& other)
    : CUIFWidget(other),
      IUIFModelRegistrar(),
      m_tickCount(other.m_tickCount),
      m_timerOn(other.m_timerOn),
      m_animation(other.m_animation),
      m_mode(other.m_mode)
{
    // The base copied the current card's widget as a child; the cards bring their own.
    destroyChildren();
    for (const auto& card : other.m_cards) {
        m_cards.emplace_back(card->clone());
    }
    // Comes last because it selects at once and needs the cards and the mode in place.
    setSelector(other.m_selector);
}

// The order matters. The scroll items are detached first, as the controls may live on and still be
// clicked. Then the current widget is taken out of the children, so that only its card deletes it,
// and the selector is let go at the end.
CUIFCardDeck::~CUIFCardDeck()
{
    replaceControl(m_next, nullptr, CScrollItem::kNext);
    replaceControl(m_previous, nullptr, CScrollItem::kPrevious);
    for (CScrollItem* earlier : m_earlierControls) {
        earlier->detach();
        earlier->release();
    }
    m_earlierControls.clear();
    if (m_current != nullptr && m_current->widget() != nullptr) {
        remove(m_current->widget(), false);
    }
    m_current = nullptr;
    m_cards.clear();
    if (m_selector != nullptr) {
        m_selector->removeObserver(this);
        replaceHeld(m_selector, static_cast<CUIFValueModel*>(nullptr));
    }
}

CUIFWidget* CUIFCardDeck::clone()
{
    return new CUIFCardDeck(*this);
}

// A null selector is allowed and leaves the deck showing no card. Setting the same selector again
// does nothing, not even a new selection.
void CUIFCardDeck::setSelector(CUIFValueModel* selector)
{
    if (selector == m_selector) {
        return;
    }
    if (m_selector != nullptr) {
        // Done before the hold is replaced, since giving up the hold may destroy the old selector.
        m_selector->removeObserver(this);
    }
    replaceHeld(m_selector, selector);
    if (m_selector != nullptr) {
        m_selector->addObserver(this);
    }
    modelChanged();
}

void CUIFCardDeck::registerModel(CUIFPresentationModel* model)
{
    if (auto* selector = dynamic_cast<CUIFValueModel*>(model)) {
        setSelector(selector);
    }
}

// `held` is `m_next` or `m_previous` itself and is changed in place. A new widget moves the old
// item to `m_earlierControls`, where it goes on paging; a null widget detaches and releases the
// current item, whose clicks then do nothing.
void CUIFCardDeck::replaceControl(CScrollItem*& held, CUIFWidget* widget, std::int32_t direction)
{
    if (held != nullptr && widget != nullptr) {
        // The earlier control still pages; its enabled state is no longer kept.
        m_earlierControls.push_back(held);
        held = nullptr;
    }
    if (held != nullptr) {
        held->detach();
        held->release();
        held = nullptr;
    }
    if (widget != nullptr) {
        held = new CScrollItem(this, widget, direction);
        // The deck's own hold on the item, given back by the release above or in the destructor.
        held->retain();
        widget->addClickAction(held);
    }
}

void CUIFCardDeck::setNextWidget(CUIFWidget* widget)
{
    replaceControl(m_next, widget, CScrollItem::kNext);
    // Selecting again sets the enabled state of the new control at once.
    modelChanged();
}

void CUIFCardDeck::setPreviousWidget(CUIFWidget* widget)
{
    replaceControl(m_previous, widget, CScrollItem::kPrevious);
    modelChanged();
}

// Only stores the settings; the timers are started by the next show message. Each showing begins
// at the selector's minimum, and after the maximum the deck starts over.
void CUIFCardDeck::setAutoAdvance(std::int32_t ticks)
{
    m_timerOn = 1;
    m_animation = 0;
    m_tickCount = ticks;
}

// Like `setAutoAdvance`, but runs once: it starts from the selector's present value and stops its
// timers at the maximum.
void CUIFCardDeck::setAnimation(std::int32_t ticks)
{
    m_timerOn = 1;
    m_animation = 1;
    m_tickCount = ticks;
}

// The card takes ownership of `widget`. A new card can change the choice even when the value stays
// the same, for example in proportional mode, hence the new selection.
void CUIFCardDeck::addCard(CUIFWidget* widget)
{
    m_cards.emplace_back(std::make_unique<CCard>(widget));
    modelChanged();
}

void CUIFCardDeck::addCardMadeWhenNeeded(WidgetMaker make, std::optional<float> userValue)
{
    m_cards.emplace_back(std::make_unique<CCard>(std::move(make), userValue));
    modelChanged();
}

// Changes the value by one and stops at the limits without wrapping; the card follows through the
// selector's notification.
void CUIFCardDeck::page(std::int32_t direction)
{
    if (m_selector == nullptr || m_mode != kModeIndex) {
        return;
    }
    const float value = m_selector->value();
    if (direction == CScrollItem::kNext && value < m_selector->maximum()) {
        m_selector->setValue(value + 1.0f);
    } else if (direction == CScrollItem::kPrevious && value > m_selector->minimum()) {
        m_selector->setValue(value - 1.0f);
    }
}

// Needs a selector; `select` checks for it. The result may be a card whose widget is still to be
// made, or null when no card fits.
CUIFCardDeck::CCard* CUIFCardDeck::selectCard()
{
    const float value = m_selector->value();
    const float low = m_selector->minimum();
    const float high = m_selector->maximum();
    const auto count = static_cast<std::int64_t>(m_cards.size());
    switch (m_mode) {
    case kModeIndex: {
        const std::int64_t first = truncated(low);
        // Values past the last card show the last card. With a minimum of 1 and three cards, 2.7
        // gives index 1, and 9 is cut to 3 and gives index 2. Values below the minimum show
        // nothing.
        const std::int64_t wanted = std::min(truncated(value), first + count - 1);
        if (count == 0 || truncated(value) < first) {
            return nullptr;
        }
        const std::int64_t k = wanted - first;
        return k >= 0 && k < count ? m_cards[static_cast<std::size_t>(k)].get() : nullptr;
    }
    case kModeProportional: {
        std::int64_t k = 0;
        // Divides the range evenly among the cards: with 0 to 100 and four cards, 50 gives index
        // 2. A range of no width gives the first card.
        if (high - low > 0.0f) {
            k = static_cast<std::int64_t>(std::trunc((value - low) * static_cast<float>(count) / (high - low)));
            // The maximum itself would land one past the end: 100 * 4 / 100 = 4, which becomes 3.
            if (k >= count) {
                --k;
            }
        }
        return k >= 0 && k < count ? m_cards[static_cast<std::size_t>(k)].get() : nullptr;
    }
    case kModeUserValue:
    case kModeUserValueOrLast:
        for (const auto& card : m_cards) {
            // `isMade` is asked first so that the search makes no widgets. Made cards without a
            // widget are passed over, or their value of 0 would match a selector at 0. The
            // comparison is exact, and the first of several equal cards wins.
            if ((!card->isMade() || card->widget() != nullptr) && card->userValue() == value) {
                return card.get();
            }
        }
        if (m_mode == kModeUserValueOrLast && count > 0) {
            return m_cards.back().get();
        }
        return nullptr;
    default:
        return nullptr;
    }
}

// The only place that swaps the deck's child. The old widget is removed but not deleted, as its
// card still owns it. A card without a widget can be current too; the deck then has no child from
// it.
void CUIFCardDeck::showCard(CCard* card)
{
    if (card == m_current) {
        return;
    }
    if (m_current != nullptr && m_current->widget() != nullptr) {
        remove(m_current->widget(), false);
    }
    m_current = card;
    if (m_current != nullptr && m_current->widget() != nullptr) {
        add(m_current->widget(), false);
    }
}

void CUIFCardDeck::select()
{
    // A maker may change the selector or the deck and so call back here; those calls are dropped
    // and made good by the `select` that follows the making.
    if (m_making) {
        return;
    }
    if (m_selector == nullptr) {
        showCard(nullptr);
        return;
    }
    CCard* const selected = selectCard();
    if (selected != nullptr && !selected->isMade()) {
        // What the making changes selects again once the card is made.
        m_making = true;
        selected->widget();
        m_making = false;
        // Starts over instead of showing `selected`, because the making may have changed the value
        // and thus the choice.
        select();
        return;
    }
    showCard(selected);
    // The card has to be shown before this test, as `isVisible` judges by the current card's
    // widget. A deck that turns out invisible keeps no child; a later selection tries again.
    if (m_current != nullptr && !isVisible()) {
        showCard(nullptr);
    }
    const float value = m_selector->value();
    const bool byIndex = m_mode == kModeIndex;
    // In the modes other than by index both controls are disabled, in line with `page`, which does
    // nothing there.
    if (m_next != nullptr && m_next->control()->model() != nullptr) {
        m_next->control()->model()->setEnabled(byIndex && value < m_selector->maximum());
    }
    if (m_previous != nullptr && m_previous->control()->model() != nullptr) {
        m_previous->control()->model()->setEnabled(byIndex && value > m_selector->minimum());
    }
}

// Selects first, so that the base class already finds the new child.
void CUIFCardDeck::modelChanged()
{
    select();
    CUIFWidget::modelChanged();
}

bool CUIFCardDeck::isVisible()
{
    return CUIFWidget::isVisible() && m_current != nullptr && m_current->widget() != nullptr &&
           !m_current->widget()->drawsNothing();
}

// A card that is not transparent makes the deck's own frame needless; the frame is drawn only with
// a transparent card or none.
void CUIFCardDeck::drawFrame()
{
    if (m_current != nullptr && m_current->widget() != nullptr && !m_current->widget()->isTransparent()) {
        return;
    }
    CUIFWidget::drawFrame();
}

int CUIFCardDeck::message(const PegMessage& message)
{
    if (m_selector == nullptr) {
        return CUIFWidget::message(message);
    }
    switch (message.type) {
    case PegMsg::kHide: {
        const int result = CUIFWidget::message(message);
        if (m_timerOn != 0) {
            killTimer(kStepTimer);
            killTimer(kTransitionTimer);
        }
        return result;
    }
    case PegMsg::kShow: {
        const int result = CUIFWidget::message(message);
        // Items go back to their home places before a new run, as the last one may have been
        // stopped halfway. The selector is set before `prepareTransitions`, which works on the
        // card that is current then.
        if (m_timerOn != 0) {
            setTimer(kStepTimer, m_tickCount, m_tickCount);
            resetItems();
            if (m_animation == 0) {
                m_selector->setValue(m_selector->minimum());
            }
            prepareTransitions();
            if (hasTransitions()) {
                setTimer(kTransitionTimer, 1, 1);
            }
        }
        return result;
    }
    // Passed on to the card's widget in addition to the deck's own handling, whose result is
    // returned.
    case PegMsg::kPointerMove: {
        const int result = CUIFWidget::message(message);
        if (m_current != nullptr && m_current->widget() != nullptr) {
            m_current->widget()->message(message);
        }
        return result;
    }
    case PegMsg::kTimer:
        if (message.data == kTransitionTimer) {
            if (m_timerOn != 0 && m_current != nullptr) {
                for (SMoveItem& item : m_current->items()) {
                    advance(item);
                }
            }
            return 1;
        }
        if (message.data == kStepTimer) {
            if (m_timerOn != 0) {
                onStepTimer();
            }
            return 1;
        }
        return CUIFWidget::message(message);
    default:
        return CUIFWidget::message(message);
    }
}

// Outside index mode `belowEnd` is false: an animation then ends at its first step, and
// auto-advance keeps setting the minimum.
void CUIFCardDeck::onStepTimer()
{
    const float value = m_selector->value();
    const bool belowEnd = m_mode == kModeIndex && value < m_selector->maximum();
    if (m_animation != 0) {
        if (!belowEnd) {
            killTimer(kStepTimer);
            killTimer(kTransitionTimer);
        } else {
            m_selector->setValue(value + 1.0f);
            // Must follow the change of value, because it looks at the new current card.
            prepareTransitions();
        }
    } else if (belowEnd) {
        m_selector->setValue(value + 1.0f);
        if (m_selector->value() < m_selector->maximum()) {
            prepareTransitions();
        }
    } else {
        m_selector->setValue(m_selector->minimum());
        prepareTransitions();
    }
    // The card that is now current begins its glide from the start, even if it was shown before in
    // an earlier round.
    if (m_current != nullptr) {
        for (SMoveItem& item : m_current->items()) {
            item.stepsDone = 0;
        }
    }
}

bool CUIFCardDeck::hasTransitions() const
{
    for (const auto& card : m_cards) {
        if (!card->items().empty()) {
            return true;
        }
    }
    return false;
}

void CUIFCardDeck::resetItems()
{
    for (const auto& card : m_cards) {
        for (SMoveItem& item : card->items()) {
            item.stepsDone = 0;
            if (item.item != nullptr && !(item.item->getRect() == item.home)) {
                item.item->resize(item.home);
                addDirtyRect(item.item->getClip());
            }
        }
    }
}

// Pairs the children of the current card with those of the following one by kit id. It does its
// work once per card, guarded by the prepared flag; a second pass would add every item twice.
void CUIFCardDeck::prepareTransitions()
{
    if (m_current == nullptr || m_current->isPrepared() || m_timerOn == 0 || !isVisible()) {
        return;
    }
    CCard* nextCard = nullptr;
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        if (m_cards[i].get() != m_current) {
            continue;
        }
        if (i + 1 < m_cards.size()) {
            // The following card is the next in order, not the one the selector would choose.
            // After the last card comes the first, but only in auto-advance, since an animation
            // ends there.
            nextCard = m_cards[i + 1].get();
        } else if (m_animation == 0) {
            nextCard = m_cards.front().get();
        }
        break;
    }
    // Set before the checks below, so a card that has nothing to glide is not looked at again.
    m_current->setPrepared(true);
    CUIFWidget* const from = m_current->widget();
    // Asking for the next card's widget makes it here, ahead of its selection: the positions of
    // its children are needed now.
    if (nextCard == nullptr || nextCard->widget() == nullptr || from == nullptr) {
        return;
    }
    CUIFWidget* const to = nextCard->widget();
    for (PegThing* child = from->getFirstChild(); child != nullptr; child = child->getNext()) {
        CUIFWidget* const item = asWidget(child);
        // Children with id 0 take no part in the pairing and stay where they are.
        if (item == nullptr || item->getId() == 0) {
            continue;
        }
        CUIFWidget* const twin = asWidget(childWithId(to, item->getId()));
        if (twin == nullptr) {
            continue;
        }
        SMoveItem move;
        move.item = item;
        move.home = item->getRect();
        // The transition timer fires every tick and the step timer every `m_tickCount` ticks, so a
        // glide of that many steps fills the time until the next card.
        move.stepsInAll = m_tickCount;
        // Where the twin would stand if its card stood where this card stands.
        move.dx = static_cast<std::int16_t>(twin->position().x - item->position().x);
        move.dy = static_cast<std::int16_t>(twin->position().y - item->position().y);
        m_current->items().push_back(move);
    }
}

void CUIFCardDeck::advance(SMoveItem& item)
{
    // A tick count below 1 ends here too, which keeps the divisions below from dividing by zero.
    if (!VXK_CHECK(item.item != nullptr, kCUIFCardDeckSource, kAssertItemWithoutWidget) || item.stepsInAll < 1) {
        return;
    }
    // A finished glide starts over from its first step if the card is still showing.
    if (item.stepsDone >= item.stepsInAll) {
        item.stepsDone = 0;
    }
    ++item.stepsDone;
    // Counted from the home place each time, and multiplied before dividing, so rounding errors do
    // not add up. With `dx` 30 and 4 steps the offsets are 7, 15, 22 and exactly 30.
    const int offsetX = item.dx * item.stepsDone / item.stepsInAll;
    const int offsetY = item.dy * item.stepsDone / item.stepsInAll;
    const PegRect target = item.home.shifted(offsetX, offsetY);
    if ((offsetX != 0 || offsetY != 0) && !(item.item->getRect() == target)) {
        // The area is marked before and after the move: the old place has to be repainted as well
        // as the new one.
        addDirtyRect(item.item->getClip());
        item.item->resize(target);
        addDirtyRect(item.item->getClip());
    }
}

}  // namespace UIF
