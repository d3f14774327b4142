// Endless embroidery over the combined design and the hoop; no behaviour yet (its own work fills it in place).
#pragma once

#include "UICI/IUIThing.h"

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyModelHoop;

class CUICEbyEndlessEby : public UICI::IUIThing {
public:
    CUICEbyEndlessEby(CUICEbyCombinedDesign* design, CUICEbyModelHoop* hoop) : m_design(design), m_hoop(hoop) {}

    CUICEbyCombinedDesign* getDesign() const { return m_design; }
    CUICEbyModelHoop* getHoop() const { return m_hoop; }

private:
    CUICEbyCombinedDesign* m_design;
    CUICEbyModelHoop* m_hoop;
};

}  // namespace UICEby
