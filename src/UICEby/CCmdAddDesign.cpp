#include "UICEby/CCmdAddDesign.h"

#include "UICEby/CHeldCombinedDesign.h"

namespace UICEby {

CCmdAddDesign::CCmdAddDesign(CUICEbyCombinedDesign* model, UEPI::IDesign* design, std::int32_t place)
    : CCmdBaseDesign(model), m_design(design), m_place(place)
{
    if (m_design != nullptr) {
        m_design->addRef();
    }
}

CCmdAddDesign::~CCmdAddDesign()
{
    if (m_design != nullptr) {
        m_design->release();
    }
}

bool CCmdAddDesign::redo()
{
    const CHeldCombinedDesign combined(currentCombinedDesign());
    if (!combined || m_design == nullptr) {
        return false;
    }
    return combined->addDesign(m_design, m_place) != nullptr;
}

bool CCmdAddDesign::undo()
{
    const CHeldCombinedDesign combined(currentCombinedDesign());
    if (!combined || m_design == nullptr) {
        return false;
    }
    combined->removeDesign(m_design->getId());
    return true;
}

}  // namespace UICEby
