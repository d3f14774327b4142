#include "UICEby/CCmdHoopDesign.h"

#include "UICEby/CUICEbyCombinedDesign.h"

namespace UICEby {

CCmdHoopDesign::CCmdHoopDesign(CUICEbyCombinedDesign* model, std::int32_t previousIndex, std::int32_t newIndex)
    : CCmdBaseDesign(model), m_previous(previousIndex), m_new(newIndex)
{
}

bool CCmdHoopDesign::redo()
{
    if (getDesign() != nullptr) {
        getDesign()->setHoopPosition(m_new);
    }
    return true;
}

bool CCmdHoopDesign::undo()
{
    if (getDesign() != nullptr) {
        getDesign()->setHoopPosition(m_previous);
    }
    return true;
}

}  // namespace UICEby
