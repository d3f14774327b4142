#include "UICEby/CUICEbyCombinedDesign.h"

namespace UICEby {

bool CUICEbyCombinedDesign::isReady()
{
    m_reference.take(*this);
    return UICI::IUIThing::isReady();
}

void CUICEbyCombinedDesign::terminate()
{
    UICI::IUIThing::terminate();
    m_reference.give(*this);
}

}  // namespace UICEby
