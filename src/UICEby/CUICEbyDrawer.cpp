#include "UICEby/CUICEbyDrawer.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyModelHoop.h"

namespace UICEby {

CUICEbyDrawer::~CUICEbyDrawer()
{
    UIF::replaceHeld(m_design, static_cast<CUICEbyCombinedDesign*>(nullptr));
    UIF::replaceHeld(m_hoop, static_cast<CUICEbyModelHoop*>(nullptr));
}

void CUICEbyDrawer::setCombinedDesign(CUICEbyCombinedDesign* design)
{
    UIF::replaceHeld(m_design, design);
}

void CUICEbyDrawer::setHoopModel(CUICEbyModelHoop* hoop)
{
    UIF::replaceHeld(m_hoop, hoop);
}

bool CUICEbyDrawer::isReady()
{
    m_reference.take(*this);
    return UICI::IUIThing::isReady();
}

void CUICEbyDrawer::terminate()
{
    UICI::IUIThing::terminate();
    m_reference.give(*this);
}

}  // namespace UICEby
