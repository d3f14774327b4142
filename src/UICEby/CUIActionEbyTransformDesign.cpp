/*
 * Applies the kind fixed at construction to the design, with the run's context as the first value
 * and 0 as the second; a null design makes a run do nothing.
 */
#include "UICEby/CUIActionEbyTransformDesign.h"

#include "UICEby/CUICEbyCombinedDesign.h"

#include "OSSI/Assert.h"

namespace UICEby {

CUIActionEbyTransformDesign::CUIActionEbyTransformDesign(CUICEbyCombinedDesign* design, std::int32_t kind)
    : m_design(design), m_kind(kind)
{
    VXK_CHECK(design != nullptr, kSource, kAssertNoDesign);
}

void CUIActionEbyTransformDesign::run(float context)
{
    if (m_design != nullptr) {
        m_design->transformDesign(m_kind, context, 0.0F, true);
    }
}

}  // namespace UICEby
