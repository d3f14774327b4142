// One encoder position of the main shaft: the windows that begin or end there, told on the drive's thread when the shaft crosses it.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace UMS {

class CManager2Encoder;
class CWindowEncoderManager;

// On the drive's thread; only `isArmed` is read by the position's producer.
class CEncoder2Window final {
public:
    CEncoder2Window(std::uint32_t index, CWindowEncoderManager& manager);
    CEncoder2Window(const CEncoder2Window&) = delete;
    CEncoder2Window& operator=(const CEncoder2Window&) = delete;

    // The first window attached arms the position at the manager, the last
    // one detached disarms it.
    void attach(CManager2Encoder* window);
    void detach(CManager2Encoder* window);
    bool isArmed() const { return m_armed; }
    std::size_t getWindowCount() const { return m_windows.size(); }
    std::uint32_t getIndex() const { return m_index; }

    // A crossing, in the order the shaft made it (`CEncoderCrossings`): the
    // windows' `onEdge` when the manager is synchronised.
    void crossed(bool positive);

private:
    std::uint32_t m_index{0};
    CWindowEncoderManager& m_manager;
    std::vector<CManager2Encoder*> m_windows;
    std::atomic<bool> m_armed{false};
};

}  // namespace UMS
