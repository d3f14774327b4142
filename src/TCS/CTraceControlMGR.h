// The trace control's subsystem manager: makes the trace controller and connects it to the trace monitor's channels.
#pragma once

#include "TCSI/ITraceControlMgr.h"
#include "TCSI/ITraceController.h"
#include "SPDI/CChannelRegistration.h"
#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace TCS {

class CMonitorCB;
class CTraceCB;
class CTraceController;

class CTraceControlMGR : public TCSI::ITraceControlMgr, public SYMI::ISubSystemMGR {
public:
    CTraceControlMGR();
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CTraceControlMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CTraceControlMGR* getInstance();

    ~CTraceControlMGR() override;

    const char* getName() const override { return "TCS"; }
    std::uint32_t getDefaultPriority() const override { return 26; }

    // Makes the controller on the manager's thread, starts it and installs it
    // as the process-wide trace controller.
    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    // Registers the monitor's channels 80 and 81 on the host link. Without a
    // host link (no protocol manager, or no context takes the ids) there is
    // no monitor and trace lines stay on the console.
    void doInitialize(SYMI::CTokenRef token) override;
    // Gives the channels back and writes what the log still buffers.
    void doTerminate() override;

    TCSI::ITraceController* getTraceController() override;
    // Null before the create step.
    CTraceController* getController() const { return m_controller.get(); }

private:
    void closeChannels();

    std::unique_ptr<CTraceController> m_controller;
    std::unique_ptr<CMonitorCB> m_monitorCB;
    std::unique_ptr<CTraceCB> m_traceCB;
    SPDI::CChannelRegistration m_traceChannel;
    SPDI::CChannelRegistration m_monitorChannel;
};

}  // namespace TCS
