// The one state of the kept edge crossings (`CEncoderCrossings`).
#pragma once

#include "oxf/OMState.h"

namespace UMS {

// Every wake-up hands the kept crossings to their edges.
class CEncoderCrossings_Watching final : public OMState {
public:
    explicit CEncoderCrossings_Watching(OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace UMS
