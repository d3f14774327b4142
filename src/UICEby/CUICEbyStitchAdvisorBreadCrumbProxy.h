// The bread crumb of whichever embroidery advisor entry a list has chosen at the moment.
#pragma once

#include "UICEby/CUICEbyStitchAdvisorBreadCrumb.h"

namespace UICEby {

// Shows its target's value, 0 without one. The target is held (counted)
// while it is the target.
class CUICEbyStitchAdvisorBreadCrumbProxy : public CUICEbyStitchAdvisorBreadCrumb {
public:
    CUICEbyStitchAdvisorBreadCrumbProxy() = default;
    ~CUICEbyStitchAdvisorBreadCrumbProxy() override;

    float value() override;
    // Stores the target and notifies the observers.
    void setTarget(CUICEbyStitchAdvisorBreadCrumb* target);
    CUICEbyStitchAdvisorBreadCrumb* target() const { return m_target; }

private:
    CUICEbyStitchAdvisorBreadCrumb* m_target{nullptr};
};

}  // namespace UICEby
