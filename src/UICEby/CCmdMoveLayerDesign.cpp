#include "UICEby/CCmdMoveLayerDesign.h"

#include "UICEby/CHeldCombinedDesign.h"

namespace UICEby {

CCmdMoveLayerDesign::CCmdMoveLayerDesign(CUICEbyCombinedDesign* model, std::int32_t designId, bool towardsStart)
    : CCmdBaseDesign(model), m_designId(designId), m_towardsStart(towardsStart)
{
}

bool CCmdMoveLayerDesign::move(bool towardsStart)
{
    const CHeldCombinedDesign combined(currentCombinedDesign());
    return combined && combined->moveDesign(m_designId, towardsStart);
}

bool CCmdMoveLayerDesign::redo()
{
    return move(m_towardsStart);
}

bool CCmdMoveLayerDesign::undo()
{
    return move(!m_towardsStart);
}

}  // namespace UICEby
