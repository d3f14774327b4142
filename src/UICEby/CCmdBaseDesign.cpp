#include "UICEby/CCmdBaseDesign.h"

#include "UICEby/CUICEbyCombinedDesign.h"

namespace UICEby {

UEPI::ICombinedDesign* CCmdBaseDesign::currentCombinedDesign() const
{
    return m_design != nullptr ? m_design->getCombinedDesign() : nullptr;
}

}  // namespace UICEby
