// The sewing controller's subsystem manager: takes the shared stitch-pattern processor on its thread and answers it as the processor's user.
#pragma once

#include "SWC/CPlainMachineUserCB.h"
#include "SWC/CTracingErrorHandler.h"

#include "SWCI/ISewingControllerMGR.h"
#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace USPI {
class IUniversalSewingProcessor;
}

namespace SWC {

// The create step runs on the manager's thread "SWC", so whatever the shared
// processor binds to its maker's thread (message receivers, timers) binds to
// "SWC". Until the sewing controller sews, the manager answers as a machine
// without sideways fabric feed or needle-bar clutch and writes the
// processor's errors and warnings as "SWC" lines.
class CSewingControllerMGR : public SYMI::CIdleSubSystemMGR<SWCI::ISewingControllerMGR> {
public:
    CSewingControllerMGR() = default;
    ~CSewingControllerMGR() override;
    CSewingControllerMGR(const CSewingControllerMGR&) = delete;
    CSewingControllerMGR& operator=(const CSewingControllerMGR&) = delete;

    const char* getName() const override { return "SWC"; }
    std::uint32_t getDefaultPriority() const override { return 13; }
    void doCreateSubSystem() override;

    // Null before the create step, or when no processor manager is installed.
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() const { return m_processor; }

private:
    CPlainMachineUserCB m_userCallback;
    CTracingErrorHandler m_errorHandler;
    USPI::IUniversalSewingProcessor* m_processor{nullptr};
};

}  // namespace SWC
