// Endless embroidery over the combined design and the hoop; until it comes it only takes part in the life cycle.
#pragma once

#include "UICI/IUIThing.h"

#include <cstdint>

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyModelHoop;

// Owned by the embroidery application; neither object is held.
class CUICEbyEndlessEby : public UICI::IUIThing {
public:
    CUICEbyEndlessEby(CUICEbyCombinedDesign* design, CUICEbyModelHoop* hoop);

    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    CUICEbyModelHoop* hoopModel() const { return m_hoop; }
    // The reference link point of a border (0 none, 1 to 8 around the designs);
    // nothing to select until endless embroidery holds its link points.
    virtual void selectReferenceLinkPoint(std::int32_t /*index*/) {}

private:
    CUICEbyCombinedDesign* m_design;
    CUICEbyModelHoop* m_hoop;
};

}  // namespace UICEby
