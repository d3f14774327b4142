// Script command: moves the module to ("PositionX", "PositionY") with the ramp set "RampSetId".
#pragma once

#include "EMMCmd/CReferenceMoveCmd.h"

namespace EMMCmd {

class CCmdEMMExtMoveModuleToReferencePosition : public CReferenceMoveCmd {
public:
    static constexpr const char* kClassName = "CCmdEMMExtMoveModuleToReferencePosition";

    const char* getClassName() const override { return kClassName; }
    // "PositionX", "PositionY", "RampSetId", "TimeoutMs".
    void describe(SERI::ISerContext& context) override;

protected:
    std::int32_t requestMove(IMoveModuleToReferencePosition& module) override;

private:
    std::int32_t m_rampSetId{0};
};

}  // namespace EMMCmd
