#include "UICEby/CUICEbyThreadBrand.h"

namespace UICEby {

CUICEbyThreadBrand::CUICEbyThreadBrand(CUICEbyCombinedDesign* design) : m_design(design)
{
}

bool CUICEbyThreadBrand::attachThread(OMThread* /*thread*/)
{
    return true;
}

void CUICEbyThreadBrand::start()
{
}

}  // namespace UICEby
