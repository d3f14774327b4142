// The out-operation of the repeat counts of the combination, the pattern and the segment: publishes them and keeps the stitch snapshot in step.
#pragma once

#include "SWC/COutOperation.h"

namespace SWC {

// Every event is published as by default; the snapshot is invalidated, or
// on leaving the scope moved to the current pattern. A changed value also
// forces the next notification of the message-bus client.
class COutOpRepeatCount : public COutOperation {
public:
    explicit COutOpRepeatCount(ISewingController* controller);

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;
};

}  // namespace SWC
