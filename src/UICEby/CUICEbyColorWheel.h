// The colour wheel of the embroidery window: one per process, the wheel angle as value model; until the wheel's colour work comes it only keeps its angle.
#pragma once

#include "UIF/CUIFValueModel.h"

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyThreadBrand;

// The value is the angle (0 to below 360); limits -1000 to 1000, reference
// 0. Both the combined design and the thread brand are required (assertion
// "CUICEbyColorWheel"); neither is owned.
class CUICEbyColorWheel : public UIF::CUIFValueModel {
public:
    static constexpr const char* kSource = "CUICEbyColorWheel";

    CUICEbyColorWheel(CUICEbyCombinedDesign* design, CUICEbyThreadBrand* brand);
    float value() override { return m_angle; }
    void setValue(float value) override;
    float maximum() override { return 1000.0f; }
    float minimum() override { return -1000.0f; }
    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }

    // The process's wheel: made over `design` and `brand` by the first call,
    // which takes the process's reference; later calls answer it whatever
    // they pass.
    static CUICEbyColorWheel* processWheel(CUICEbyCombinedDesign* design, CUICEbyThreadBrand* brand);
    // Tests only: lets the process's wheel go.
    static void destroyProcessWheel();

private:
    CUICEbyCombinedDesign* m_design;
    CUICEbyThreadBrand* m_brand;
    float m_angle{0.0f};
};

}  // namespace UICEby
