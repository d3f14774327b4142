#include "UICEby/CUICEbyModelHoop.h"

namespace UICEby {

bool CUICEbyModelHoop::isReady()
{
    m_reference.take(*this);
    return UICI::IUIThing::isReady();
}

void CUICEbyModelHoop::terminate()
{
    UICI::IUIThing::terminate();
    m_reference.give(*this);
}

}  // namespace UICEby
