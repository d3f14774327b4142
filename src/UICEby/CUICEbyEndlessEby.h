// Endless embroidery over the combined design and the hoop; until it comes it only takes part in the life cycle.
#pragma once

#include "UICI/IUIThing.h"

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyModelHoop;

// Owned by the embroidery application; neither object is held.
class CUICEbyEndlessEby : public UICI::IUIThing {
public:
    CUICEbyEndlessEby(CUICEbyCombinedDesign* design, CUICEbyModelHoop* hoop);

    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    CUICEbyModelHoop* hoopModel() const { return m_hoop; }

private:
    CUICEbyCombinedDesign* m_design;
    CUICEbyModelHoop* m_hoop;
};

}  // namespace UICEby
