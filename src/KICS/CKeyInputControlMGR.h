// The key input control's subsystem manager: owns the key input control from its create step to its terminate step.
#pragma once

#include "KICI/IKeyInputControlMGR.h"

#include <atomic>
#include <cstdint>

namespace KICS {

class CKeyInputControl;

class CKeyInputControlMGR : public KICI::IKeyInputControlMGR {
public:
    const char* getName() const override { return "KIC"; }
    std::uint32_t getDefaultPriority() const override { return 11; }

    // Makes the key input control on the manager's thread.
    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    // Deletes the key input control and forgets it.
    void doTerminate() override;

    KICI::IKeyInputControl* getKeyInputControl() override;

private:
    std::atomic<CKeyInputControl*> m_control{nullptr};
};

}  // namespace KICS
