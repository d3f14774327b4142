// The bodies of the pattern i-dialog's value pages: the balance along the sewing direction over its stitch view, the darning length and the buttonhole slit width, the pattern's extension with its stitch density, and the combination subdividers.
#pragma once

#include "UIM43/sewing/CSewIDialogParts.h"

namespace UIF {
class CUIFPanel;
class CUIFValueButton;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

// Window thread, during one build. Each maker answers the page's body,
// added to its page in the place of the page frame's body.
class CSewIDialogValuePages {
public:
    explicit CSewIDialogValuePages(CSewIDialogParts& parts) : m_parts(parts) {}

    UIF::CUIFPanel* balanceBody();
    UIF::CUIFPanel* darningLengthBody();
    UIF::CUIFPanel* slitBody();
    UIF::CUIFPanel* patternExtendBody();
    UIF::CUIFPanel* subdividerBody();

private:
    using SPlace = CSewIDialogParts::SPlace;
    using Look = CTreeBuilder::Look;

    // A vertical slider scale: the picture panel and its five pieces.
    struct SScale {
        SPlace panel;
        Look look;
        SPlace valueBar;
        SPlace referenceBar;
        SPlace defaultMark;
        SPlace handle;
        SPlace touchBar;
        const char* touchHelp;
    };

    // A minus or plus key of a value editor: adds `step` per click,
    // repeating while held, and stops at the limits.
    UIF::CUIFValueButton* stepKey(const SPlace& place, std::int32_t id, float step, Look look, const char* help,
                                  std::uint8_t rules) const;
    // The dial of a value editor: sets the reference value again, and is
    // enabled only away from it.
    UIF::CUIFValueButton* dial(const SPlace& place, std::int32_t id, Look look, const char* help,
                               std::uint8_t rules) const;
    // Both encoders step the parameter by `step` while `widget` is shown.
    void bindBothEncoders(UIF::CUIFWidget* widget, std::int32_t id, float step) const;
    UIF::CUIFPanel* sliderScale(std::int32_t id, const SScale& scale) const;

    CSewIDialogParts& m_parts;
};

}  // namespace UIM43
