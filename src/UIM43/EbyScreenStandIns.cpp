#include "UIM43/EbyScreenStandIns.h"

#include "UIF/CUIFWidget.h"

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

}  // namespace UIM43::EbyStandIn
