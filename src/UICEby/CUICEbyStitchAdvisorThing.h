// The holder of the embroidery advisor over the combined design and the controller; until the advisor comes it holds nothing and only takes part in the life cycle.
#pragma once

#include "UICI/IUIThing.h"

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyControl;

// Owned by the embroidery application; neither object is held.
class CUICEbyStitchAdvisorThing : public UICI::IUIThing {
public:
    CUICEbyStitchAdvisorThing(CUICEbyCombinedDesign* design, CUICEbyControl* control);

    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    CUICEbyControl* control() const { return m_control; }

private:
    CUICEbyCombinedDesign* m_design;
    CUICEbyControl* m_control;
};

}  // namespace UICEby
