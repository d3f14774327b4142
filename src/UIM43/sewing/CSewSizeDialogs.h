// The width and length dialogs of the main sewing screen (cards 2 to 5 of its right-hand deck): the selected pattern's scales and, with every pattern selected while shown, the whole combination's, each with a slider scale, a value editor and an encoder.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UIF {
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
// after the right-hand deck exists.
class CSewSizeDialogs {
public:
    static constexpr std::int32_t kWidthCard = 2;
    static constexpr std::int32_t kLengthCard = 3;
    static constexpr std::int32_t kCombinationWidthCard = 4;
    static constexpr std::int32_t kCombinationLengthCard = 5;
    // What the width texts multiply the scale by on the 5.5 and the 9
    // millimetre machine, and the combination's length text.
    static constexpr float kNarrowWidth = 5.5f;
    static constexpr float kWideWidth = 9.0f;
    static constexpr float kCombinationLength = 6.0f;

    CSewSizeDialogs(CUIWinSewing& window, CTreeBuilder& builder) : m_window(window), m_builder(builder) {}

    // The cards in the right-hand deck's order: the pattern's width and
    // length, the combination's width and length.
    UIF::CUIFPanel* widthCard();
    UIF::CUIFPanel* lengthCard();
    UIF::CUIFPanel* combinationWidthCard();
    UIF::CUIFPanel* combinationLengthCard();

private:
    // The card (3, 0, 244, 272) and its sliding dialog panel; `selectsAll`:
    // every pattern of the combination is selected while the card is shown.
    UIF::CUIFPanel* card(bool selectsAll);
    UIF::CUIFPanel* dialog(UIF::CUIFPanel* card);
    // One card of a machine-range deck: the horizontal slider scale and the
    // width editor of `id`, its text `factor` times the scale.
    struct SWidthForm {
        std::int32_t id;
        CTreeBuilder::Look scaleLook;
        float factor;
        CTreeBuilder::Look textLook;
        std::int16_t textX;
        const char* minusHelp;
        const char* plusHelp;
        std::int32_t encoder;
    };
    void widthForm(UIF::CUIFPanel* parent, const SWidthForm& form);
    // A machine-range card of the combination width dialog: the pattern's
    // form, or the combination's (`whole`) with its equal-width button.
    void combinationWidthForm(UIF::CUIFPanel* range, bool whole, bool wide);
    // The deck on the all-patterns-selected model: card 0 the pattern's
    // editor, card 1 the combination's.
    UIF::CUIFCardDeck* selectionDeck(std::int16_t x);
    // The width text: `factor` times the scale of `id`, to 0.1.
    UIF::CUIFPresentationModel* scaledText(std::int32_t id, float factor, const char* format, float step);
    UIF::CUIFPresentationModel* stitchLengthText();
    UIF::CUIFValueModel* allPatternsSelected();
    // A button that sets parameter `id` to 1.0 at each click.
    UIF::CUIFWidget* requestButton(std::int16_t x, std::int16_t y, CTreeBuilder::Look look, const char* help,
                                   std::int32_t id);

    CUIWinSewing& m_window;
    CTreeBuilder& m_builder;
    // Without an entered area (no combination snapshot) one model of this
    // build stands in for the selection of all patterns.
    UIF::CUIFValueModel* m_allSelectedStandIn{nullptr};
};

}  // namespace UIM43
