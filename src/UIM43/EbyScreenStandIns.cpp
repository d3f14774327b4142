#include "UIM43/EbyScreenStandIns.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UIF/CUIFWidget.h"

#include <cmath>
#include <cstdio>

namespace UIM43::EbyStandIn {

namespace {

using EKind = UICEby::CDesignTransformationShare::EKind;

// The kind that tells whether the selected design may be positioned.
constexpr std::int32_t kPositioningKind = EKind::kStretchX;

// The selected design's share (the combined design's own when none is selected); null without one.
UICEby::CDesignTransformationShare* selectedShare(UICEby::CUICEbyCombinedDesign& combined)
{
    return combined.getTransformationShare(combined.getSelectedDesign());
}

void hold(UICEby::CUICEbyCombinedDesign* combined, UICEby::IUIEbyDesignCB* observer)
{
    if (combined != nullptr) {
        combined->retain();
        combined->addDesignObserver(observer);
    }
}

void letGo(UICEby::CUICEbyCombinedDesign* combined, UICEby::IUIEbyDesignCB* observer)
{
    if (combined != nullptr) {
        combined->removeDesignObserver(observer);
        combined->release();
    }
}

}  // namespace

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

CActionSelectDesign::CActionSelectDesign(UIF::CUIFValueModel* stack, std::int32_t direction)
    : m_stack(stack), m_direction(direction)
{
    m_stack->retain();
}

CActionSelectDesign::~CActionSelectDesign()
{
    m_stack->release();
}

void CActionSelectDesign::execute(UIF::CUIFWidget* /*widget*/)
{
    const float value = m_stack->value();
    if (m_direction == 0 && value < m_stack->maximum() - 1.0f) {
        m_stack->setValue(value + 1.0f);
    } else if (m_direction == 1 && value > m_stack->minimum()) {
        m_stack->setValue(value - 1.0f);
    }
}

CModelCanSelectDesign::CModelCanSelectDesign(UIF::CUIFValueModel* stack, std::int32_t direction)
    : m_stack(stack), m_direction(direction)
{
    m_stack->retain();
    m_stack->addObserver(this);
}

CModelCanSelectDesign::~CModelCanSelectDesign()
{
    m_stack->removeObserver(this);
    m_stack->release();
}

bool CModelCanSelectDesign::isEnabled()
{
    const float value = m_stack->value();
    return m_direction == 0 ? value < m_stack->maximum() - 1.0f : value > m_stack->minimum();
}

CModelDesignPositioningTransformation::CModelDesignPositioningTransformation(UICEby::CUICEbyCombinedDesign* combined)
    : m_combined(combined)
{
    hold(m_combined, this);
    m_changed = positioningChanged();
}

CModelDesignPositioningTransformation::~CModelDesignPositioningTransformation()
{
    letGo(m_combined, this);
}

bool CModelDesignPositioningTransformation::isEnabled()
{
    return m_combined != nullptr && m_combined->getDesignCount() > 0 &&
           m_combined->isTransformationAllowed(kPositioningKind);
}

void CModelDesignPositioningTransformation::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    const bool changed = positioningChanged();
    if (changed != m_changed) {
        m_changed = changed;
        notifyObservers();
    }
}

bool CModelDesignPositioningTransformation::positioningChanged()
{
    UICEby::CDesignTransformationShare* const share = m_combined != nullptr ? selectedShare(*m_combined) : nullptr;
    return share != nullptr && share->hasPositioningChange();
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
        m_combined->transformDesign(EKind::kRotateQuarter, 0.0f, 0.0f, true);
    }
}

}  // namespace UIM43::EbyStandIn
