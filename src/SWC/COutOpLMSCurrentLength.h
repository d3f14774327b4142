// The out-operation of `SEW_LMS_CURRENT_LENGTH`: a recordable segment coming into scope starts a new measured length, one leaving it ends the record.
#pragma once

#include "SWC/COutOperation.h"

namespace SWC {

// On a change or entry of the scope the correction and the measured length
// go back to 0 and the length-measurement updater enters the recordable
// segment. On its exit the updater leaves the segment (it still takes one
// more length), then the length is published without value as by default.
class COutOpLMSCurrentLength : public COutOperation {
public:
    explicit COutOpLMSCurrentLength(ISewingController* controller);

    void onCLChangeScope(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

private:
    void resetLength();
};

}  // namespace SWC
