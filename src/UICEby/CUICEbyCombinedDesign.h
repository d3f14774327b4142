// The designs being combined in the hoop; until its editing comes it holds no design and only takes part in the embroidery screens' life cycle.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIThing.h"
#include "UIF/CUIFPresentationModel.h"

namespace UICEby {

class CUICEbyModelHoop;

// Registered as a thing of the embroidery application, it holds a reference
// to itself from its build step to its end; the last release deletes it.
class CUICEbyCombinedDesign : public UICI::IUIThing, public UIF::CUIFDefaultPresentationModel {
public:
    CUICEbyCombinedDesign() = default;

    // The hoop the designs are placed in; not retained.
    void setHoopModel(CUICEbyModelHoop* hoop) { m_hoop = hoop; }
    CUICEbyModelHoop* hoopModel() const { return m_hoop; }

    bool isReady() override;
    void terminate() override;

private:
    CUICEbyModelHoop* m_hoop{nullptr};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICEby
