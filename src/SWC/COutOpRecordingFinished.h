// The out-operation of `SEW_RECORDING_OF_PATTERN_IS_FINISHED`: at the end of a recording the length-control mode moves from recording to replay.
#pragma once

#include "SWC/COutOperation.h"

namespace SWC {

// Counting stitches (2) becomes replaying them (3), measuring (5) replaying
// the measured length (1), counting millimetres (6) replaying them (7);
// other modes stay. The state output is then published as by default.
class COutOpRecordingFinished : public COutOperation {
public:
    explicit COutOpRecordingFinished(ISewingController* controller);

    void onSOChangeValue(std::int32_t paramId) override;
};

}  // namespace SWC
