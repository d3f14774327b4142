#include "UICEby/CUICEbyStitchAdvisorThing.h"

namespace UICEby {

CUICEbyStitchAdvisorThing::CUICEbyStitchAdvisorThing(CUICEbyCombinedDesign* design, CUICEbyControl* control)
    : m_design(design), m_control(control)
{
}

}  // namespace UICEby
