// The embroidery advisor entry chosen at the moment, as the recommendation page shows it: its picture, label and help, and parameter values that follow the entry.
#pragma once

#include "UICEby/CUICEbyGenericValue.h"

#include <cstdint>

namespace UICEby {

// Forwards to its target (held, counted); a forwarding call without a target
// is assertion "CUICEbyProxyGenericValue" 1 and answers as an empty entry.
// Its parameter adapters are its own: pointing the proxy at an entry gives
// each adapter that entry's parameter, or an empty one.
class CUICEbyProxyGenericValue : public CUICEbyGenericValue {
public:
    static constexpr const char* kSource = "CUICEbyProxyGenericValue";
    static constexpr std::int32_t kAssertNoTarget = 1;
    static constexpr const char* kTypeName = "EbyProxyGenericValue";

    CUICEbyProxyGenericValue() = default;
    ~CUICEbyProxyGenericValue() override;

    UIF::IUIFBitmapProvider* bitmapProvider() override;
    UIF::IUIFTextProvider* textProvider() override;
    const char* helpPage() override;

    // Its own set is empty: applying the proxy does nothing.
    CUICEbyStitchAdvisorBreadCrumb* getBreadCrumb() override;
    PARI::CParameterRef getParameter(std::int32_t id) override;
    const char* getTypeName() const override { return kTypeName; }
    std::int32_t getIndex() override;

    void setTarget(CUICEbyGenericValue* target);
    CUICEbyGenericValue* target() const { return m_target; }

protected:
    PARI::CParameterRef initialParameter(std::int32_t id) override;

private:
    // The target, or null after the assertion.
    CUICEbyGenericValue* requireTarget();
    // The target's parameter of `id` when it has a value, else a new empty one.
    PARI::CParameterRef shownParameter(std::int32_t id);

    CUICEbyGenericValue* m_target{nullptr};
};

}  // namespace UICEby
