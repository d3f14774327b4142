// The sewing worker's stitch trigger, as far as the sewing motion is built: each entry into the relative-coordinates window while the machine runs fetches the next stitch.
#pragma once

#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "USPI/IUspDualLayeredCommand.h"

#include <cstdint>
#include <string>

namespace SWC {

class ISewingController;

// Made by the worker on the component's thread and bound to it. Registered
// for its window while the controller's callbacks are registered. An entry
// in direction 1 while the machine runs takes the next command of the
// processor's supply (handing over the last one), passes it to the
// controller's break handling and writes "stitch <n>: type <t> x <x> ffx
// <fx> ffy <fy>" at Info on "SWC"; each exit tells the controller that the
// absolute coordinates are active.
class CSwcSewingWorkerStitchTrigger : public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    explicit CSwcSewingWorkerStitchTrigger(ISewingController* controller) : m_controller(controller) {}

    void registerFor(const std::string& windowName);
    void unregister();
    // Forgets the last command; the count goes on.
    void reset() { m_lastCommand = USPI::RcUspDualLayeredCommandPtr(); }
    std::int32_t getStitchCount() const { return m_stitches; }

    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;

private:
    ISewingController* m_controller;
    std::string m_windowName;
    USPI::RcUspDualLayeredCommandPtr m_lastCommand;
    std::int32_t m_stitches{0};
};

}  // namespace SWC
