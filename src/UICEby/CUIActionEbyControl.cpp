/*
 * Keeps the controller pointer for the derived actions and pairs the self-reference taken in
 * isReady with the one given back in terminate.
 */
#include "UICEby/CUIActionEbyControl.h"

#include "OSSI/Assert.h"

namespace UICEby {

CUIActionEbyControl::CUIActionEbyControl(CUICEbyControl* control) : m_control(control)
{
    VXK_CHECK(control != nullptr, kSource, kAssertNoControl);
}

bool CUIActionEbyControl::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionEbyControl::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICEby
