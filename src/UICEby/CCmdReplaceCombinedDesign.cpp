#include "UICEby/CCmdReplaceCombinedDesign.h"

#include "UICEby/CUICEbyCombinedDesign.h"

#include "UEPI/ICombinedDesign.h"

namespace UICEby {

namespace {

UEPI::ICombinedDesign* held(UEPI::ICombinedDesign* design)
{
    if (design != nullptr) {
        design->addRef();
    }
    return design;
}

}  // namespace

CCmdReplaceCombinedDesign::CCmdReplaceCombinedDesign(CUICEbyCombinedDesign* model, UEPI::ICombinedDesign* previous)
    : CCmdBaseDesign(model), m_current(held(currentCombinedDesign())), m_previous(held(previous))
{
}

CCmdReplaceCombinedDesign::~CCmdReplaceCombinedDesign()
{
    if (m_current != nullptr) {
        m_current->release();
    }
    if (m_previous != nullptr) {
        m_previous->release();
    }
}

bool CCmdReplaceCombinedDesign::replaceWith(UEPI::ICombinedDesign* design)
{
    if (design == nullptr || getDesign() == nullptr) {
        return false;
    }
    getDesign()->replaceCombinedDesign(design);
    return true;
}

bool CCmdReplaceCombinedDesign::redo()
{
    return replaceWith(m_current);
}

bool CCmdReplaceCombinedDesign::undo()
{
    return replaceWith(m_previous);
}

}  // namespace UICEby
