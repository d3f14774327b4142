// The thread brands and their thread lists over the combined design; until the thread charts come it offers none and only takes part in the life cycle.
#pragma once

#include "UICI/IUIBehavior.h"
#include "UIF/CUIFModel.h"

namespace UICEby {

class CUICEbyCombinedDesign;

// Owned by the embroidery application; the design is not held.
class CUICEbyThreadBrand : public UICI::IUIBehavior, public UIF::CUIFModelCB {
public:
    explicit CUICEbyThreadBrand(CUICEbyCombinedDesign* design);

    // Nothing to bind or start yet.
    bool attachThread(OMThread* thread) override;
    void start() override;

    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }

private:
    CUICEbyCombinedDesign* m_design;
};

}  // namespace UICEby
