// The Corvel move while the machine stands: the position moves' adapter to the module driver.
#pragma once

#include "EMMCmd/IMoveModuleToReferencePosition.h"

namespace EMMCmdCorvel {

class CModuleCorvel;

// Only the move with a ramp set passes its ramp set on; whether a move is a
// hoop move changes nothing.
class CMoveModuleToReferencePosition : public EMMCmd::IMoveModuleToReferencePosition {
public:
    CMoveModuleToReferencePosition();

    std::int32_t moveToReferencePosition(std::int32_t x, std::int32_t y, bool isHoopMove) override;
    std::int32_t moveToReferencePositionWithRamp(std::int32_t x, std::int32_t y, std::int32_t driveRunning,
                                                 std::int32_t rampSetId, std::int32_t withRamp) override;
    std::int32_t moveToHoopPosition(std::int32_t x, std::int32_t y) override;

private:
    CModuleCorvel* m_module{nullptr};
};

}  // namespace EMMCmdCorvel
