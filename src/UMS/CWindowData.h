// The window queries of other components, answered from the window encoder manager's configuration.
#pragma once

#include "UMSI/IWindowData.h"

namespace UMS {

class CWindowEncoderManager;

// The windows are read once, in the read-configuration step, before this is
// made; later they are only read, so any thread may ask.
class CWindowData final : public UMSI::IWindowData {
public:
    explicit CWindowData(const CWindowEncoderManager* manager) : m_manager(manager) {}

    std::int32_t getEncoderSize() override;
    bool getWindow(const std::string& name, std::uint16_t& start, std::uint16_t& stop) override;
    std::int16_t getWindowLength(const std::string& name) override;

private:
    const CWindowEncoderManager* m_manager;
};

}  // namespace UMS
