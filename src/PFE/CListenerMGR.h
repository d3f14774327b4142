// The platform emulator's subsystem manager: owns the script activator.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace PFE {

class CScriptActivator;

class CListenerMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CListenerMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CListenerMGR* getInstance();

    const char* getName() const override { return "PFE"; }
    std::uint32_t getDefaultPriority() const override { return 13; }

    CListenerMGR();
    ~CListenerMGR() override;

    // Makes the script activator (asserts when one exists).
    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    // Asserts when the activator is missing; no activations are configured.
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;

    // Null before the create step.
    CScriptActivator* getScriptActivator() const { return m_scriptActivator.get(); }

private:
    std::unique_ptr<CScriptActivator> m_scriptActivator;
};

}  // namespace PFE
