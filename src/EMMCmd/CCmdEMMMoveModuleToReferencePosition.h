// Script command: moves the module to ("PositionX", "PositionY"), as a hoop move when "IsHoopMove" is set.
#pragma once

#include "EMMCmd/CReferenceMoveCmd.h"

namespace EMMCmd {

// Refused coordinates are traced as a Warning, not an Error.
class CCmdEMMMoveModuleToReferencePosition : public CReferenceMoveCmd {
public:
    static constexpr const char* kClassName = "CCmdEMMMoveModuleToReferencePosition";

    const char* getClassName() const override { return kClassName; }
    // "PositionX", "PositionY", "IsHoopMove", "TimeoutMs".
    void describe(SERI::ISerContext& context) override;

protected:
    std::int32_t requestMove(IMoveModuleToReferencePosition& module) override;
    std::int32_t getRefusedLevel() const override;

private:
    bool m_isHoopMove{false};
};

}  // namespace EMMCmd
