// The steps every widget of a window's tree goes through (container bit, look, help key, deck range, attach), the select-card actions made once the tree is complete, the sliding faders and the encoder mappings. Every window that builds its tree from tables uses it.
#pragma once

#include <cstdint>
#include <vector>

namespace UICI {
class CUIParamAdapter;
class IMIEMapAction;
}  // namespace UICI

namespace UIF {
class CUIFCardDeck;
class CUIFFader;
class CUIFPanel;
class CUIFValueModel;
class CUIFWidget;
class IUIFActionCB;
}  // namespace UIF

namespace UIM43 {

// Window thread only; one builder serves one build of the tree.
class CTreeBuilder {
public:
    using Look = void (*)(UIF::CUIFWidget*);

    // When a collected select-card action runs on its widget.
    enum class EWhen : std::uint8_t { kClick, kShow, kHide };

    // Every fader of the tree: exponential ease-out, drawn from a snapshot
    // when a wide widget slides in.
    static constexpr std::int32_t kFaderCurve = 1;
    static constexpr std::int32_t kFaderSnapshotMode = 2;
    static constexpr std::int32_t kEncoder1 = 1;
    static constexpr std::int32_t kEncoder2 = 2;

    // `encoders` may be null (no machine encoders): the encoder steps then
    // add nothing.
    explicit CTreeBuilder(UICI::IMIEMapAction* encoders = nullptr) : m_encoders(encoders) {}

    // The machine encoders the builder maps (null: none).
    UICI::IMIEMapAction* encoders() const { return m_encoders; }

    // Steps 2 to 4 of a made widget: the container bit when it will hold
    // children, its look, its help key (null: none). Answers the widget.
    template <typename Widget>
    static Widget* shape(Widget* widget, Look look, bool container, const char* help = nullptr)
    {
        prepare(widget, look, container, help);
        return widget;
    }

    // The deck's range before any card is added: maximum = minimum + cards
    // - 1 (a selector with its own range ignores the write); then its
    // paging mode and animation (0: none).
    static void rangeDeck(UIF::CUIFCardDeck* deck, std::int32_t cards, std::int32_t pagingMode = 0,
                          std::int32_t animationTicks = 0);

    // Attaches a complete `child`: a card of a deck, otherwise a kit child
    // added with drawing on.
    static void attach(UIF::CUIFWidget* parent, UIF::CUIFWidget* child);
    // Attaches a card with its user value for the decks that select by it.
    static void attachCard(UIF::CUIFCardDeck* deck, UIF::CUIFWidget* card, std::int32_t userValue);

    // A new panel (0, 0, width, height) over the bitmap factory's
    // background-image model; a plain panel without a factory or picture.
    static UIF::CUIFPanel* wallpaperPanel(std::int16_t width, std::int16_t height);

    // Collects a select action for card `card` of `deck` on `widget`; made by
    // `makeSelectActions` with the deck's minimum of that moment.
    void selectCard(UIF::CUIFWidget* widget, EWhen when, UIF::CUIFCardDeck* deck, std::int32_t card);
    // Makes the collected select actions (once, at the end of the build).
    void makeSelectActions();
    std::size_t pendingSelectActions() const { return m_selects.size(); }

    // A fader on `widget` as its show action: direction 0 slides in from
    // (dx, dy), 1 slides out to it, in duration / 50 steps.
    static UIF::CUIFFader* fader(UIF::CUIFWidget* widget, std::int32_t direction, std::int32_t dx, std::int32_t dy,
                                 std::int32_t durationMs);

    // Exit slides of the screens a deck with a fader value model selector
    // shows: the deck takes a new value once the registered fader has slid
    // its screen out. `exitFader` makes a slide-out fader (direction 1) on
    // `widget` that is not one of its show actions; `registerExitFader`
    // registers `fader` (null: none) with the selector of `deck` when
    // `widget` is shown or hidden (nothing for another selector).
    static UIF::CUIFFader* exitFader(UIF::CUIFWidget* widget, std::int32_t dx, std::int32_t dy,
                                     std::int32_t durationMs);
    static void registerExitFader(UIF::CUIFWidget* widget, EWhen when, UIF::CUIFCardDeck* deck, UIF::CUIFFader* fader);

    // Encoder mappings while `widget` is shown: a push as its show action,
    // `popOnHide` as its hide action.
    void pushParameter(UIF::CUIFWidget* widget, std::int32_t encoder, UICI::CUIParamAdapter* adapter, float travel,
                       float step);
    void pushValue(UIF::CUIFWidget* widget, std::int32_t encoder, UIF::CUIFValueModel* model, float travel, float step);
    void pushNothing(UIF::CUIFWidget* widget, std::int32_t encoder);
    void popOnHide(UIF::CUIFWidget* widget, std::int32_t encoder);

private:
    struct SSelect {
        UIF::CUIFWidget* widget;
        EWhen when;
        UIF::CUIFCardDeck* deck;
        std::int32_t card;
    };

    static void prepare(UIF::CUIFWidget* widget, Look look, bool container, const char* help);
    // Adds `action` to the widget's click, show or hide actions.
    static void addAction(UIF::CUIFWidget* widget, EWhen when, UIF::IUIFActionCB* action);

    UICI::IMIEMapAction* m_encoders;
    std::vector<SSelect> m_selects;
};

}  // namespace UIM43
