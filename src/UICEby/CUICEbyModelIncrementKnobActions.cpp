#include "UICEby/CUICEbyModelIncrementKnobActions.h"

#include "OSSI/Assert.h"

namespace UICEby {

CUICEbyModelIncrementKnobActions::CUICEbyModelIncrementKnobActions(CUICEbyApp* app) : m_app(app)
{
    VXK_CHECK(app != nullptr, kSource, kAssertNoApp);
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
