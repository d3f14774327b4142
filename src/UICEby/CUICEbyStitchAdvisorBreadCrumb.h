// The value behind an embroidery advisor entry's bread-crumb icon: the entry's place in its name table.
#pragma once

#include "UIF/CUIFValueModel.h"

namespace UICEby {

// The value never changes after construction.
class CUICEbyStitchAdvisorBreadCrumb : public UIF::CUIFValueModel {
public:
    // Without a value of its own (the proxy's base): 0.
    CUICEbyStitchAdvisorBreadCrumb() = default;
    explicit CUICEbyStitchAdvisorBreadCrumb(float value) : m_value(value) {}

    float value() override { return m_value; }

private:
    float m_value{0.0f};
};

}  // namespace UICEby
