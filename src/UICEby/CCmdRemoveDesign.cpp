#include "UICEby/CCmdRemoveDesign.h"

#include "UICEby/CHeldCombinedDesign.h"

namespace UICEby {

CCmdRemoveDesign::CCmdRemoveDesign(CUICEbyCombinedDesign* model, UEPI::IDesign* design, std::int32_t place)
    : CCmdBaseDesign(model), m_design(design), m_place(place)
{
    if (m_design != nullptr) {
        m_design->addRef();
    }
}

CCmdRemoveDesign::~CCmdRemoveDesign()
{
    if (m_design != nullptr) {
        m_design->release();
    }
}

bool CCmdRemoveDesign::redo()
{
    const CHeldCombinedDesign combined(currentCombinedDesign());
    if (!combined || m_design == nullptr) {
        return false;
    }
    combined->removeDesign(m_design->getId());
    return true;
}

bool CCmdRemoveDesign::undo()
{
    const CHeldCombinedDesign combined(currentCombinedDesign());
    if (!combined || m_design == nullptr) {
        return false;
    }
    // The combined design's places: an id to follow, below 0 the front.
    return combined->addDesign(m_design, m_place < 0 ? kFirst : m_place) != nullptr;
}

}  // namespace UICEby
