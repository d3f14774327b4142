/*
 * Passes a run to the application instead of the controller; not being derived from the
 * controller-based action, it takes and gives back its self-reference itself.
 */
#include "UICEby/CUIActionEbySelectHoop.h"

#include "UICEby/CUICEbyApp.h"

#include "OSSI/Assert.h"

namespace UICEby {

CUIActionEbySelectHoop::CUIActionEbySelectHoop(CUICEbyApp* app) : m_app(app)
{
    VXK_CHECK(app != nullptr, kSource, kAssertNoApp);
}

void CUIActionEbySelectHoop::run(float /*context*/)
{
    if (m_app != nullptr) {
        m_app->selectHoop();
    }
}

bool CUIActionEbySelectHoop::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionEbySelectHoop::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICEby
