/*
 * Turns position window messages into a walk through the processor's commands, one command per
 * accepted entry. The command taken last is the place mark: it goes back to the processor with the
 * next fetch. Registration and the message filter share the stored window name, so a trigger has
 * to be registered before it reacts to its window.
 */
#include "SWC/CSwcSewingWorkerStitchTrigger.h"

#include "SWC/ISewingController.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstdio>

namespace SWC {

void CSwcSewingWorkerStitchTrigger::registerFor(const std::string& windowName)
{
    // Another window's registration is dropped first, while its name is still stored. An empty new
    // name thus ends the old registration and starts none.
    if (!m_windowName.empty() && m_windowName != windowName) {
        unregister();
    }
    m_windowName = windowName;
    if (!m_windowName.empty()) {
        registerWindow(m_windowName, 0);
    }
}

void CSwcSewingWorkerStitchTrigger::unregister()
{
    // The name stays stored, so registering for the same window again skips the unregister step.
    if (!m_windowName.empty()) {
        unregisterWindow(m_windowName);
    }
}

void CSwcSewingWorkerStitchTrigger::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    if (m_controller == nullptr || message.getWindowName() != m_windowName) {
        return;
    }
    // An exit is handled before the direction and running checks, so it is reported with the
    // machine stopped too.
    if (!message.getInWindow()) {
        m_controller->enterAbsoluteCoordsActive();
        return;
    }
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    if (message.getDirection() != 1 || processor == nullptr || !m_controller->isMachineRunning()) {
        return;
    }
    const USPI::RcUspDualLayeredCommandPtr command = processor->getNextUspDualLayeredCommand(m_lastCommand);
    // Without a next command the place mark and the count stay, and the next entry asks again from
    // the same command.
    if (command.isNull()) {
        return;
    }
    m_controller->handleBreakCommand(command, false);
    m_lastCommand = command;
    ++m_stitches;
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        char line[160];
        std::snprintf(line, sizeof line, "stitch %d: type %d x %.3f ffx %.3f ffy %.3f", static_cast<int>(m_stitches),
                      static_cast<int>(command->getCommandType()), command->getAbsoluteX(), command->getFabricFeedX(),
                      command->getFabricFeedY());
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault, line);
    }
}

}  // namespace SWC
