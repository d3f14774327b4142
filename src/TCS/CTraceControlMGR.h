// The trace control's subsystem manager. Its create step installs the console
// trace controller, from which on trace lines reach the console.
#pragma once

#include "TCSI/ITraceControlMgr.h"
#include "TCSI/ITraceController.h"
#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace TCS {

class CTraceControlMGR : public TCSI::ITraceControlMgr, public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CTraceControlMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CTraceControlMGR* getInstance();

    ~CTraceControlMGR() override;

    const char* getName() const override { return "TCS"; }
    std::uint32_t getDefaultPriority() const override { return 26; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;

    TCSI::ITraceController* getTraceController() override { return m_controller.get(); }

private:
    std::unique_ptr<TCSI::ITraceController> m_controller;
};

}  // namespace TCS
