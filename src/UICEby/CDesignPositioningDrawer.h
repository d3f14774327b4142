// The positioning overlay of one design: its markers and the state of the positioning screens for that design.
#pragma once

#include "UIF/IUIFReferenceCounted.h"

#include <cstdint>

namespace UIF {
class CUIFWidget;
}

namespace UICEby {

class CDesignTransformationShare;
class CUICEbyCombinedDesign;
class CUICEbyDrawer;

// Made and held by the design's transformation share. The markers and their
// touch handling come with the positioning screens; until then it keeps only
// whether its design is the selected one and has no markers.
class CDesignPositioningDrawer : public UIF::IUIFReferenceCounted {
public:
    CDesignPositioningDrawer(CDesignTransformationShare* share, CUICEbyCombinedDesign* design)
        : m_share(share), m_design(design)
    {
    }

    // Draws the markers over the design drawer's picture; nothing without markers.
    void drawOverlay(UIF::CUIFWidget* /*widget*/, CUICEbyDrawer* /*drawer*/) {}
    // Back to no marker placed.
    void resetStates() {}
    std::int32_t getMarkerCount() const { return 0; }
    void setSelected(bool selected) { m_selected = selected; }
    bool isSelected() const { return m_selected; }
    CDesignTransformationShare* getShare() const { return m_share; }
    CUICEbyCombinedDesign* getCombinedDesign() const { return m_design; }

private:
    CDesignTransformationShare* m_share;
    CUICEbyCombinedDesign* m_design;
    bool m_selected{false};
};

}  // namespace UICEby
