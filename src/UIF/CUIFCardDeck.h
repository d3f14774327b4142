// The switching element of the screens: holds cards of which a selector value model shows at most one, pages by next and previous controls, steps by itself and glides items between cards.
#pragma once

#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFWidget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace UIF {

// Selection modes: 0 by index from the selector's minimum, 1 by the cards'
// user values, 2 likewise with the last card as default, 3 proportional
// over the selector's range. Only the current card's widget is the deck's
// child. Kit timer 1 steps the selector (auto-advance or a one-shot
// animation, every tick count ticks); timer 2 moves the transition items of
// the current card one step per tick, towards the same-numbered children of
// the next card. Both run only while the deck is shown. A card may be made
// when it is first needed (`addCardMadeWhenNeeded`): the deck makes its
// widget when it selects the card, and `CCard::widget` makes it for anyone
// who asks first.
class CUIFCardDeck : public CUIFWidget, public IUIFModelRegistrar {
public:
    static constexpr std::int32_t kKind = 1;
    static constexpr std::uint16_t kStepTimer = 1;
    static constexpr std::uint16_t kTransitionTimer = 2;
    static constexpr std::int32_t kModeIndex = 0;
    static constexpr std::int32_t kModeUserValue = 1;
    static constexpr std::int32_t kModeUserValueOrLast = 2;
    static constexpr std::int32_t kModeProportional = 3;

    // A child of the current card that glides towards its twin of the next card.
    struct SMoveItem {
        std::int32_t stepsDone{0};
        std::int32_t stepsInAll{0};
        PegRect home{};
        CUIFWidget* item{nullptr};
        std::int16_t dx{0};
        std::int16_t dy{0};
    };

    // Makes a card's widget (null: the card stays empty).
    using WidgetMaker = std::function<CUIFWidget*()>;

    // A card owns its widget: destroying the card destroys the widget.
    class CCard {
    public:
        explicit CCard(CUIFWidget* widget) : m_widget(widget) {}
        // A card whose widget `make` makes at the first `widget` call; the
        // made widget gets `userValue` when there is one, the card's user
        // value until then (0 without one).
        CCard(WidgetMaker make, std::optional<float> userValue);
        virtual ~CCard();
        CCard(const CCard&) = delete;
        CCard& operator=(const CCard&) = delete;

        // A card with a clone of the widget and no items.
        virtual CCard* clone() const;

        // Makes the widget first when it is still to be made.
        CUIFWidget* widget() const;
        // False while the widget is still to be made.
        bool isMade() const { return !m_make; }
        // The widget's user value; the card's own while it is still to be made.
        float userValue() const;
        std::vector<SMoveItem>& items() { return m_items; }
        bool isPrepared() const { return m_prepared != 0; }
        void setPrepared(bool prepared) { m_prepared = prepared ? 1 : 0; }

    private:
        std::uint8_t m_prepared{0};
        std::vector<SMoveItem> m_items;
        mutable CUIFWidget* m_widget;
        mutable WidgetMaker m_make;
        std::optional<float> m_userValue;
    };

    // A next (0) or previous (1) control: a click action of the control widget that pages the deck.
    class CScrollItem : public IUIFActionCB {
    public:
        static constexpr std::int32_t kNext = 0;
        static constexpr std::int32_t kPrevious = 1;

        CScrollItem(CUIFCardDeck* deck, CUIFWidget* control, std::int32_t direction);
        void execute(CUIFWidget* widget) override;
        // The deck is going: the control's clicks page nothing any more.
        void detach() { m_deck = nullptr; }

        CUIFWidget* control() const { return m_control; }
        CUIFCardDeck* deck() const { return m_deck; }
        std::int32_t direction() const { return m_direction; }

    private:
        CUIFCardDeck* m_deck;
        CUIFWidget* m_control;
        std::int32_t m_direction;
    };

    // With a plain value model of its own as selector.
    CUIFCardDeck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id = 0,
                 std::uint16_t style = 0);
    CUIFCardDeck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, CUIFValueModel* selector,
                 std::uint16_t id = 0, std::uint16_t style = 0);
    CUIFCardDeck(const CUIFCardDeck& other);
    ~CUIFCardDeck() override;

    int message(const PegMessage& message) override;
    CUIFWidget* clone() override;
    CUIFPresentationModel* model() override { return m_selector; }
    std::int32_t widgetKind() override { return kKind; }
    // Visible only while a current card draws something.
    bool isVisible() override;
    void drawFrame() override;
    // The selector picks a card; its number is never shown (a transparent
    // card would show it through).
    bool showsModelNumber() override { return false; }
    void modelChanged() override;
    // A value model replaces the selector; other models are ignored.
    void registerModel(CUIFPresentationModel* model) override;
    void setModel(CUIFPresentationModel* /*model*/) override {}

    // Appends a card holding `widget` and selects again.
    void addCard(CUIFWidget* widget);
    // Appends a card whose widget `make` makes when the deck first selects
    // the card or someone asks for its widget, and selects again; the card
    // has `userValue` (see `CCard`) for the modes that select by user value.
    void addCardMadeWhenNeeded(WidgetMaker make, std::optional<float> userValue = std::nullopt);
    void setPagingMode(std::int32_t mode) { m_mode = mode; }
    std::int32_t pagingMode() const { return m_mode; }
    void setAutoAdvance(std::int32_t ticks);
    void setAnimation(std::int32_t ticks);
    // Binds a paging control; the deck keeps its enabled state while it is
    // the current control of its direction. A control bound earlier keeps
    // paging (its enabled state stays as it was) until the deck goes.
    void setNextWidget(CUIFWidget* widget);
    void setPreviousWidget(CUIFWidget* widget);
    void setSelector(CUIFValueModel* selector);
    // Paging by a control (selection mode 0 only, within the limits).
    void page(std::int32_t direction);

    CUIFValueModel* selector() const { return m_selector; }
    std::size_t cardCount() const { return m_cards.size(); }
    CCard* card(std::size_t index) const { return m_cards[index].get(); }
    CCard* currentCard() const { return m_current; }
    // The controls that page the deck now and keep its enabled state (null: none).
    CUIFWidget* nextControl() const { return m_next != nullptr ? m_next->control() : nullptr; }
    CUIFWidget* previousControl() const { return m_previous != nullptr ? m_previous->control() : nullptr; }
    std::int32_t tickCount() const { return m_tickCount; }

private:
    CCard* selectCard();
    void select();
    void showCard(CCard* card);
    void prepareTransitions();
    void advance(SMoveItem& item);
    void resetItems();
    void onStepTimer();
    bool hasTransitions() const;
    void replaceControl(CScrollItem*& held, CUIFWidget* widget, std::int32_t direction);

    std::int32_t m_tickCount{0};
    std::uint8_t m_timerOn{0};
    std::uint8_t m_animation{0};
    std::int32_t m_mode{kModeIndex};
    std::vector<std::unique_ptr<CCard>> m_cards;
    CCard* m_current{nullptr};
    CScrollItem* m_next{nullptr};
    CScrollItem* m_previous{nullptr};
    // Controls bound before the current ones: they page until the deck goes.
    std::vector<CScrollItem*> m_earlierControls;
    CUIFValueModel* m_selector{nullptr};
    // A card's widget is being made: the selection waits until it is.
    bool m_making{false};
};

}  // namespace UIF
