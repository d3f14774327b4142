// The receiver of a position window inside the main drive: told when the shaft enters or leaves the window, and able to register itself at a window by name.
#pragma once

#include <cstdint>
#include <string>

namespace UMS {

class CManager2Encoder;
class CWindowEncoderManager;

// Called on the main drive's thread, in registration order.
class CWindowCB {
public:
    virtual ~CWindowCB() = default;
    virtual void onWindowReached(const std::string& name, bool inWindow, std::int32_t direction,
                                 std::uint32_t windowTimeUs, const void* clientData) = 0;

    // Given in the resolve-relations step; the helpers below assert without it.
    void setWindowEncoderManager(CWindowEncoderManager* manager) { m_windowManager = manager; }
    CWindowEncoderManager* getWindowEncoderManager() const { return m_windowManager; }

    // Adds this receiver to the named window (with `register`) and answers
    // the window; removes it (without) and answers null. Null also for a
    // name no window has.
    CManager2Encoder* registerWindow(const std::string& name, bool doRegister, bool notifyNow, const void* clientData);
    CManager2Encoder* registerAt(CManager2Encoder* window, bool doRegister, bool notifyNow, const void* clientData);
    // Nothing when no window has the name.
    void setMaxSpeed(const std::string& name, std::int32_t rpm, bool useBrake);
    void setMinWindowTime(const std::string& name, std::uint32_t us, bool useBrake);

protected:
    CWindowCB() = default;
    CWindowCB(const CWindowCB&) = default;
    CWindowCB& operator=(const CWindowCB&) = default;

private:
    CManager2Encoder* findWindow(const std::string& name) const;

    CWindowEncoderManager* m_windowManager{nullptr};
};

}  // namespace UMS
