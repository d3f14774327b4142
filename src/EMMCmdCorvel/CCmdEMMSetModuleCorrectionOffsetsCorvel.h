// Script command "CCmdEMMSetModuleCorrectionOffsets" of the Corvel module: stores the effective correction offsets as the attached hoop's offsets.
#pragma once

#include "EMMCmd/CCmdEMMSetModuleCorrectionOffsets.h"

#include <cstdint>

namespace EMMCmdCorvel {

// Byte (hardware id - 1) of 848 takes 133, of 849 takes 134, each limited
// to -127..127; an array that is not set or too short stays as it is. The
// command always succeeds.
class CCmdEMMSetModuleCorrectionOffsetsCorvel : public EMMCmd::CCmdEMMSetModuleCorrectionOffsets {
public:
    static constexpr std::int32_t kMaxOffset = 127;

    void doExecute() override;

private:
    void storeOffset(std::int32_t arrayId, std::int32_t offsetId, std::int32_t hardwareId);
};

}  // namespace EMMCmdCorvel
