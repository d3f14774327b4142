// The subsystem manager of the command-script interpreter: creates it, registers its host-link channels and drives its life.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace CSI {

class CCommandScriptInterpreter;

class CCommandScriptInterpreterMGR : public SYMI::ISubSystemMGR {
public:
    CCommandScriptInterpreterMGR();
    ~CCommandScriptInterpreterMGR() override;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CCommandScriptInterpreterMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CCommandScriptInterpreterMGR* getInstance();

    const char* getName() const override { return "CSI"; }
    std::uint32_t getDefaultPriority() const override { return 19; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void prepareTermination(SYMI::CTokenRef token) override;
    void doTerminate() override;

    // Null before the create step and after terminate.
    CCommandScriptInterpreter* getInterpreter() const { return m_interpreter.get(); }

private:
    std::unique_ptr<CCommandScriptInterpreter> m_interpreter;
};

}  // namespace CSI
