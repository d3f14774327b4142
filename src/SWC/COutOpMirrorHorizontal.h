// The out-operation of the horizontal mirroring of the combination, a pattern and a segment.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

class CSwcCombinationStarter;

// A mirrored pattern or segment is sewn again from its start (restart
// kinds 1 and 2); a mirrored combination is not restarted here (its
// in-operation did). Mirroring turns the sideways offset round, so
// `SEW_OFFSET_X` is published again; the stitch and the whole snapshot
// follow before the default.
class COutOpMirrorHorizontal : public COutOperation {
public:
    explicit COutOpMirrorHorizontal(ISewingController* controller);

    void onCLChangeValue(std::int32_t paramId) override;

private:
    CSwcCombinationStarter* m_starter;
};

}  // namespace SWC
