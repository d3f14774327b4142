// The drawing of the combined design in its hoop; until the drawing comes it draws nothing and only holds what it is to draw.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIThing.h"
#include "UIF/CUIFPresentationModel.h"

#include <cstdint>

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyModelHoop;

// Holds a counted reference to the design and to the hoop it is given.
// Registered as a thing of the embroidery application, it holds a reference
// to itself from its build step to its end; the last release deletes it.
class CUICEbyDrawer : public UICI::IUIThing, public UIF::CUIFDefaultPresentationModel {
public:
    CUICEbyDrawer() = default;
    ~CUICEbyDrawer() override;
    CUICEbyDrawer(const CUICEbyDrawer&) = delete;
    CUICEbyDrawer& operator=(const CUICEbyDrawer&) = delete;

    // Each retains the new object and releases the one it replaces.
    void setCombinedDesign(CUICEbyCombinedDesign* design);
    void setHoopModel(CUICEbyModelHoop* hoop);
    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    CUICEbyModelHoop* hoopModel() const { return m_hoop; }
    // What the drawing shows (the controller's screens set it); kept until the drawing comes.
    void setDrawMode(std::int32_t mode) { m_drawMode = mode; }
    std::int32_t getDrawMode() const { return m_drawMode; }

    bool isReady() override;
    void terminate() override;

private:
    CUICEbyCombinedDesign* m_design{nullptr};
    CUICEbyModelHoop* m_hoop{nullptr};
    std::int32_t m_drawMode{0};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICEby
