/*
 * Keeps the knob function as a whole number and tells observers when another value is set;
 * choosing the active one again acts on the design instead, without a notification.
 */
#include "UICEby/CUICEbyModelIncrementKnobActions.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyApp.h"
#include "UICEby/CUICEbyCombinedDesign.h"

#include "OSSI/Assert.h"

#include <cmath>

namespace UICEby {

CUICEbyModelIncrementKnobActions::CUICEbyModelIncrementKnobActions(CUICEbyApp* app) : m_app(app)
{
    VXK_CHECK(app != nullptr, kSource, kAssertNoApp);
}

bool chooseKnobFunction(std::int32_t& function, float value, CUICEbyCombinedDesign* design)
{
    constexpr std::int32_t kNone = -1;
    constexpr std::int32_t kCentre = 0;
    constexpr std::int32_t kQuarterTurn = 2;
    constexpr std::int32_t kSwitchOffFour = -4;
    // Values beyond a whole number of the 32-bit range are no function.
    if (!(std::fabs(value) < 2147483520.0f)) {
        return false;
    }
    // The range test above also turns NaN away, so this cast is defined; it cuts towards zero, so
    // 2.9 chooses 2.
    const auto chosen = static_cast<std::int32_t>(value);
    if (chosen != function) {
        // -4 itself is not stored: with 4 active it leads to -1, with 1 active the function stays
        // 1, and both cases return true, so observers are told either way.
        if (chosen != kSwitchOffFour) {
            function = chosen;
        } else if (function == 4) {
            function = kNone;
        }
        return true;
    }
    if (design == nullptr) {
        return false;
    }
    if (function == kCentre) {
        design->centreInHoop(false, design->getSelectedDesign(), true);
    } else if (function == kQuarterTurn) {
        design->transformDesign(CDesignTransformationShare::kRotateQuarter, 0.0f, 0.0f, true);
    }
    return false;
}

void CUICEbyModelIncrementKnobActions::setValue(float value)
{
    if (chooseKnobFunction(m_function, value, m_app != nullptr ? m_app->combinedDesign() : nullptr)) {
        notifyObservers();
    }
}

bool CUICEbyModelIncrementKnobActions::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUICEbyModelIncrementKnobActions::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICEby
