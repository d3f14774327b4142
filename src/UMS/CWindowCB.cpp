/*
 * Gives a receiver its registration and its limits by window name. The named calls look the window
 * up through the manager and do nothing when there is none; registerAt serves callers that already
 * hold the window.
 */
#include "UMS/CWindowCB.h"

#include "UMS/CManager2Encoder.h"
#include "UMS/CWindowEncoderManager.h"
#include "OSSI/Assert.h"

namespace UMS {

namespace {

constexpr const char* kCWindowCBSource = "CWindowCB";

}  // namespace

CManager2Encoder* CWindowCB::findWindow(const std::string& name) const
{
    // The check reports a missing manager, and the test after it still answers null should
    // execution go on.
    VXK_CHECK(m_windowManager != nullptr, kCWindowCBSource, 46);
    return m_windowManager != nullptr ? m_windowManager->findWindow(name) : nullptr;
}

CManager2Encoder* CWindowCB::registerWindow(const std::string& name, bool doRegister, bool notifyNow,
                                            const void* clientData)
{
    return registerAt(findWindow(name), doRegister, notifyNow, clientData);
}

CManager2Encoder* CWindowCB::registerAt(CManager2Encoder* window, bool doRegister, bool notifyNow,
                                        const void* clientData)
{
    if (window == nullptr) {
        return nullptr;
    }
    if (!doRegister) {
        window->removeReceiver(this);
        return nullptr;
    }
    // Null leaves the window's present data alone. New data goes in before addReceiver, which may
    // notify at once.
    if (clientData != nullptr) {
        window->setClientData(clientData);
    }
    window->addReceiver(this, notifyNow);
    return window;
}

void CWindowCB::setMaxSpeed(const std::string& name, std::int32_t rpm, bool useBrake)
{
    if (CManager2Encoder* window = findWindow(name)) {
        window->setMaxSpeed(rpm, useBrake);
    }
}

void CWindowCB::setMinWindowTime(const std::string& name, std::uint32_t us, bool useBrake)
{
    if (CManager2Encoder* window = findWindow(name)) {
        // Not absolute, so an ordinary window adds the manager's reaction time to a nonzero value.
        window->setMinWindowTime(us, useBrake, false);
    }
}

}  // namespace UMS
