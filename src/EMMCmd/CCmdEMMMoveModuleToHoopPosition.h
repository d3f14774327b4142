// Script command: moves the module to the hoop position ("PositionX", "PositionY").
#pragma once

#include "EMMCmd/CReferenceMoveCmd.h"

namespace EMMCmd {

class CCmdEMMMoveModuleToHoopPosition : public CReferenceMoveCmd {
public:
    static constexpr const char* kClassName = "CCmdEMMMoveModuleToHoopPosition";

    const char* getClassName() const override { return kClassName; }
    // "PositionX", "PositionY", "TimeoutMs".
    void describe(SERI::ISerContext& context) override;

protected:
    std::int32_t requestMove(IMoveModuleToReferencePosition& module) override;
};

}  // namespace EMMCmd
