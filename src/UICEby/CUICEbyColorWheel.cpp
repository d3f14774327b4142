#include "UICEby/CUICEbyColorWheel.h"

#include "OSSI/Assert.h"

#include <cmath>

namespace UICEby {

namespace {

CUICEbyColorWheel* s_wheel = nullptr;

}  // namespace

CUICEbyColorWheel::CUICEbyColorWheel(CUICEbyCombinedDesign* design, CUICEbyThreadBrand* brand)
    : m_design(design), m_brand(brand)
{
    VXK_CHECK(design != nullptr, kSource, 1);
    VXK_CHECK(brand != nullptr, kSource, 2);
}

void CUICEbyColorWheel::setValue(float value)
{
    if (!std::isfinite(value)) {
        return;
    }
    float angle = std::fmod(value, 360.0f);
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    if (angle != m_angle) {
        m_angle = angle;
        notifyObservers();
    }
}

CUICEbyColorWheel* CUICEbyColorWheel::processWheel(CUICEbyCombinedDesign* design, CUICEbyThreadBrand* brand)
{
    if (s_wheel == nullptr) {
        s_wheel = new CUICEbyColorWheel(design, brand);
        s_wheel->retain();
    }
    return s_wheel;
}

void CUICEbyColorWheel::destroyProcessWheel()
{
    CUICEbyColorWheel* const wheel = s_wheel;
    s_wheel = nullptr;
    if (wheel != nullptr) {
        wheel->release();
    }
}

}  // namespace UICEby
