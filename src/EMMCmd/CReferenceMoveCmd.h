// The common execution of the three commands that move the module to a position and wait for its confirmation.
#pragma once

#include "EBYI/CMsgEBYErrorCode.h"
#include "EMMCmd/CModuleMoveCmd.h"
#include "EMMCmd/IMoveModuleToReferencePosition.h"

#include <cstdint>

namespace EMMCmd {

// Status 0 succeeds, 1 traces "Move module failed: coordinates are
// invalid!" (at the level of `getRefusedLevel`) and fails, 2 starts the
// time-out of "TimeoutMs"; any other status stays pending for the
// generation's class. The time-out fails the move with a text by the stored
// status.
class CReferenceMoveCmd : public CModuleMoveCmd<IMoveModuleToReferencePosition>,
                          public EBYI::CMsgEBYErrorCode::CMsgEBYErrorCodeSender {
public:
    void doExecute() override;
    void onTimeout() override;

    std::int32_t getTimeoutMs() const { return m_timeoutMs; }

protected:
    CReferenceMoveCmd() = default;

    IMoveModuleToReferencePosition* createInterface(IModuleCmdCreator& creator) override
    {
        return creator.createMoveModuleToReferencePosition();
    }
    // Asks the module for the move; answers its status.
    virtual std::int32_t requestMove(IMoveModuleToReferencePosition& module) = 0;
    virtual std::int32_t getRefusedLevel() const;

    std::int32_t m_positionX{0};
    std::int32_t m_positionY{0};
    std::int32_t m_timeoutMs{0};
};

}  // namespace EMMCmd
