#include "UICEby/CUIActionEbyTransformDesign.h"

#include "OSSI/Assert.h"

namespace UICEby {

CUIActionEbyTransformDesign::CUIActionEbyTransformDesign(CUICEbyCombinedDesign* design, std::int32_t kind)
    : m_design(design), m_kind(kind)
{
    VXK_CHECK(design != nullptr, kSource, kAssertNoDesign);
}

void CUIActionEbyTransformDesign::run(float /*context*/)
{
}

}  // namespace UICEby
