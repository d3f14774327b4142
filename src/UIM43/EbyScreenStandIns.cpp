/*
 * Sets up value models with given limits, and a knob-choice model that holds its combined design
 * from construction to destruction.
 */
#include "UIM43/EbyScreenStandIns.h"

#include "UICEby/CUICEbyModelIncrementKnobActions.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UIF/CUIFWidget.h"

#include <cstdio>

namespace UIM43::EbyStandIn {

CPlainModel* plainModel(float minimum, float maximum)
{
    auto* model = new CPlainModel;
    model->setMinimum(minimum);
    model->setMaximum(maximum);
    return model;
}

CFixedRangeModel::CFixedRangeModel(float minimum, float maximum)
{
    // The setters of this class are empty, so the base ones are named outright to set the limits.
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
    // Observers are told only when the chooser reports true.
    if (UICEby::chooseKnobFunction(m_function, value, m_combined)) {
        notifyObservers();
    }
}

}  // namespace UIM43::EbyStandIn
