// The out-operation of the vertical mirroring of the combination, a pattern and a segment.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

class CStitchManager;
class CSwcCombinationStarter;

// A change of value has the stitch manager post-process the combination
// (not while the machine runs), then the default publishes it.
class COutOpMirrorVertical : public COutOperation {
public:
    // The controller's stitch manager and combination starter must exist.
    explicit COutOpMirrorVertical(ISewingController* controller);

    void onCLChangeValue(std::int32_t paramId) override;

private:
    CStitchManager* m_stitchManager;
    CSwcCombinationStarter* m_starter;
};

}  // namespace SWC
