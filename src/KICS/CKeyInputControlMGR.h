// The key input control's subsystem manager: owns the key input control from its create step to its terminate step.
#pragma once

#include "KICI/IKeyInputControlMGR.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace KICS {

class CKeyInputControl;

class CKeyInputControlMGR : public KICI::IKeyInputControlMGR {
public:
    CKeyInputControlMGR();
    ~CKeyInputControlMGR() override;

    const char* getName() const override { return "KIC"; }
    std::uint32_t getDefaultPriority() const override { return 11; }

    // Makes the key input control on the manager's thread.
    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    // Stops the key input control and forgets it; the control itself stays
    // until the manager goes, so that one handed out before is never freed
    // under its holder.
    void doTerminate() override;

    KICI::IKeyInputControl* getKeyInputControl() override;

private:
    std::unique_ptr<CKeyInputControl> m_owned;
    // What `getKeyInputControl` hands out: the control from the create step
    // to the terminate step.
    std::atomic<CKeyInputControl*> m_control{nullptr};
};

}  // namespace KICS
