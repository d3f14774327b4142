// The embroidery screen's action that applies one kind of transformation, with the value it runs with, to the combined design (recorded for undo).
#pragma once

#include "UICI/IUIAction.h"

#include <cstdint>

namespace UICEby {

class CUICEbyCombinedDesign;

// Made on request for a widget, which holds it; the design is not owned.
class CUIActionEbyTransformDesign : public UICI::IUIAction {
public:
    static constexpr const char* kSource = "CUIActionEbyTransformDesign";
    static constexpr std::int32_t kAssertNoDesign = 1;

    // A null design asserts; the action is built all the same.
    CUIActionEbyTransformDesign(CUICEbyCombinedDesign* design, std::int32_t kind);

    void run(float context) override;

    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    std::int32_t kind() const { return m_kind; }

private:
    CUICEbyCombinedDesign* m_design;
    std::int32_t m_kind;
};

}  // namespace UICEby
