/*
 * Holds a counted reference to the value model from construction to destruction and writes the
 * fixed number into it on each run.
 */
#include "UICUtil/CUIActionSelectValue.h"

namespace UICUtil {

CUIActionSelectValue::CUIActionSelectValue(UIF::CUIFValueModel* model, float value) : m_value(value)
{
    UIF::replaceHeld(m_model, model);
}

CUIActionSelectValue::~CUIActionSelectValue()
{
    // Putting null in the member gives back the reference taken in the constructor.
    UIF::replaceHeld(m_model, static_cast<UIF::CUIFValueModel*>(nullptr));
}

void CUIActionSelectValue::run(float /*context*/)
{
    if (m_model != nullptr) {
        m_model->setValue(m_value);
    }
}

bool CUIActionSelectValue::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionSelectValue::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICUtil
