// The devices active at one moment, in registration order, as the device manager hands them out.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace SDDI {

class ILogicDevice;

// The receiver owns the enumerator; the devices stay the manager's.
class CDeviceEnumerator {
public:
    explicit CDeviceEnumerator(std::vector<ILogicDevice*> devices) : m_devices(std::move(devices)) {}

    // Back to the first device.
    void begin() { m_position = 0; }
    bool hasMore() const { return m_position < m_devices.size(); }
    // The current device, then one further; null at the end.
    ILogicDevice* next() { return hasMore() ? m_devices[m_position++] : nullptr; }
    std::size_t size() const { return m_devices.size(); }

private:
    std::vector<ILogicDevice*> m_devices;
    std::size_t m_position{0};
};

}  // namespace SDDI
