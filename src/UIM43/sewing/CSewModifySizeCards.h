// The width and length cards of the modify screen (cards 3 to 6 of the modify deck): the selected pattern's and the whole combination's scale with compact sliders and value editors beside a narrowed modify view.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UIF {
class CUIFPanel;
class CUIFPresentationModel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

class CSewModifyScreen;

// Window thread only; made for one build of the screen.
class CSewModifySizeCards {
public:
    using Look = CTreeBuilder::Look;

    // The width form and the length form of the compact value editor.
    enum class EForm : std::uint8_t { kWidth, kLength };
    // One value editor of the cards: its parameter, dial, encoder and the
    // model of the text inside the dial.
    struct SEditor {
        std::int32_t id;
        EForm form;
        Look dialLook;
        std::int32_t encoder;
        UIF::CUIFPresentationModel* text;
    };

    explicit CSewModifySizeCards(CSewModifyScreen& screen) : m_screen(screen) {}

    UIF::CUIFPanel* patternWidthCard();
    UIF::CUIFPanel* patternLengthCard();
    UIF::CUIFPanel* combinationWidthCard();
    UIF::CUIFPanel* combinationLengthCard();

    // The compact pieces, added to `parent`: the slider scale of parameter
    // `id` at `x`, `y` (horizontal 174 x 79, vertical 84 x 170), and the
    // value editor's minus, dial and plus.
    void addSlider(UIF::CUIFWidget* parent, std::int32_t id, bool vertical, std::int16_t x, std::int16_t y);
    void addEditor(UIF::CUIFWidget* parent, const SEditor& editor);

private:
    // A card of the deck: the right panel (the pattern column, then
    // `dialog`), the modify view in the width or length card's form, the
    // preview frame and the zoom pair.
    UIF::CUIFPanel* sizeCard(UIF::CUIFPanel* dialog, bool widthForm, bool withDelete);
    // The dialog panel, sliding in from 350 pixels right; `selectsAll`: all
    // patterns are selected while it is shown.
    UIF::CUIFPanel* dialogPanel(bool selectsAll);
    // The breadcrumbs, BACK and close in the order of the width dialogs
    // (`width`) or of the length dialogs.
    void addTitle(UIF::CUIFPanel* dialog, bool width);
    SEditor patternWidthEditor();
    SEditor patternLengthEditor();
    UIF::CUIFPanel* page(std::int16_t width, std::int16_t height);

    CSewModifyScreen& m_screen;
};

}  // namespace UIM43
