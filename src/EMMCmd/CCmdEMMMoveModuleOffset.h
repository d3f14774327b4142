// Script command: moves the module by ("OffsetX", "OffsetY").
#pragma once

#include "EMMCmd/CModuleMoveCmd.h"
#include "EMMCmd/IMoveModuleOffset.h"

namespace EMMCmd {

// The module's answer is not stored. Status 0 (the offset is the module's
// present one) and 1 fail; 2 waits 1000 ms for the generation's class; any
// other answer leaves the command pending. The time-out fails without a trace.
class CCmdEMMMoveModuleOffset : public CModuleMoveCmd<IMoveModuleOffset> {
public:
    static constexpr const char* kClassName = "CCmdEMMMoveModuleOffset";
    static constexpr std::int32_t kTimeoutMs = 1000;

    const char* getClassName() const override { return kClassName; }
    // "OffsetX", "OffsetY".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override { endMove(false); }

    std::int32_t getOffsetX() const { return m_offsetX; }
    std::int32_t getOffsetY() const { return m_offsetY; }

protected:
    IMoveModuleOffset* createInterface(IModuleCmdCreator& creator) override { return creator.createMoveModuleOffset(); }

private:
    std::int32_t m_offsetX{0};
    std::int32_t m_offsetY{0};
};

}  // namespace EMMCmd
