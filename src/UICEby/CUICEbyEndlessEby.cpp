#include "UICEby/CUICEbyEndlessEby.h"

namespace UICEby {

CUICEbyEndlessEby::CUICEbyEndlessEby(CUICEbyCombinedDesign* design, CUICEbyModelHoop* hoop)
    : m_design(design), m_hoop(hoop)
{
}

}  // namespace UICEby
