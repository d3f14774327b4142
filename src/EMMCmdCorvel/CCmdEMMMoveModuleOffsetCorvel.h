// Script command "CCmdEMMMoveModuleOffset" of the Corvel module: moves the module by the change of the correction offsets and publishes the new offsets.
#pragma once

#include "EMMCmd/CCmdEMMMoveModuleOffset.h"
#include "EXYI/CMsgEXYMoveStateChanged.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>

namespace EMMCmdCorvel {

class CModuleCorvel;

// Ends on the first move-state report that carries both positions while it
// runs, without checking the target: the offsets that changed are then
// broadcast as the effective correction offsets (133, 134).
class CCmdEMMMoveModuleOffsetCorvel : public EMMCmd::CCmdEMMMoveModuleOffset,
                                      public EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver,
                                      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    CCmdEMMMoveModuleOffsetCorvel();

    const char* getClassName() const override { return kClassName; }
    void doExecute() override;
    void onTimeout() override;
    void onMsgEXYMoveStateChanged(const EXYI::CMsgEXYMoveStateChanged& message) override;

protected:
    void onCancel() override;

private:
    // Broadcasts `offset` for `id` when the parameter is set and holds another value.
    void publishChanged(std::int32_t id, std::int32_t offset);

    CModuleCorvel* m_module{nullptr};
};

}  // namespace EMMCmdCorvel
