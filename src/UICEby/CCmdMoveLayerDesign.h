// The undoable move of a design by one place in the layer order.
#pragma once

#include "UICEby/CCmdBaseDesign.h"

#include <cstdint>

namespace UICEby {

// Recorded after the move: `execute` does nothing. `towardsStart` true moves
// the design before its predecessor, false after its successor.
class CCmdMoveLayerDesign : public CCmdBaseDesign {
public:
    CCmdMoveLayerDesign(CUICEbyCombinedDesign* model, std::int32_t designId, bool towardsStart);

    bool execute() override { return true; }
    // Both answer the move's result (false at an end, without a combined design).
    bool redo() override;
    bool undo() override;

private:
    bool move(bool towardsStart);

    std::int32_t m_designId;
    bool m_towardsStart;
};

}  // namespace UICEby
