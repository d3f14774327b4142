#include "UIM43/EbyScreenStandIns.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UIF/CUIFWidget.h"

#include <cmath>
#include <cstdio>

namespace UIM43::EbyStandIn {

UIF::CUIFDefaultValueModel* plainModel(float minimum, float maximum)
{
    auto* model = new UIF::CUIFDefaultValueModel;
    model->setMinimum(minimum);
    model->setMaximum(maximum);
    return model;
}

CFixedRangeModel::CFixedRangeModel(float minimum, float maximum)
{
    CUIFDefaultValueModel::setMinimum(minimum);
    CUIFDefaultValueModel::setMaximum(maximum);
}

CModelIncrementKnobActions::CModelIncrementKnobActions(UICEby::CUICEbyCombinedDesign* combined) : m_combined(combined)
{
    if (m_combined != nullptr) {
        m_combined->retain();
    }
}

CModelIncrementKnobActions::~CModelIncrementKnobActions()
{
    if (m_combined != nullptr) {
        m_combined->release();
    }
}

void CModelIncrementKnobActions::setValue(float value)
{
    // Values beyond a whole number of the 32-bit range are no function.
    if (!(std::fabs(value) < 2147483520.0f)) {
        return;
    }
    const auto chosen = static_cast<std::int32_t>(value);
    if (chosen != m_function) {
        if (chosen != kSwitchOffFour) {
            m_function = chosen;
        } else if (m_function == 4) {
            m_function = kNone;
        }
        notifyObservers();
        return;
    }
    if (m_combined == nullptr) {
        return;
    }
    if (m_function == kCentre) {
        m_combined->centreInHoop(false, m_combined->getSelectedDesign(), true);
    } else if (m_function == kQuarterTurn) {
        m_combined->transformDesign(UICEby::CDesignTransformationShare::kRotateQuarter, 0.0f, 0.0f, true);
    }
}

}  // namespace UIM43::EbyStandIn
