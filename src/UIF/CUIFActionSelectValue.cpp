/*
 * Holds a value model from construction to destruction and writes the fixed value to it on
 * execute, doing nothing when the model is null.
 */
#include "UIF/CUIFActionSelectValue.h"

namespace UIF {

CUIFActionSelectValue::CUIFActionSelectValue(CUIFValueModel* model, float value) : m_value(value)
{
    replaceHeld(m_model, model);
}

CUIFActionSelectValue::~CUIFActionSelectValue()
{
    replaceHeld(m_model, static_cast<CUIFValueModel*>(nullptr));
}

void CUIFActionSelectValue::execute(CUIFWidget* /*widget*/)
{
    if (m_model != nullptr) {
        m_model->setValue(m_value);
    }
}

}  // namespace UIF
