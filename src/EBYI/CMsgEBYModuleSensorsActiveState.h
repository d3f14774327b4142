// Whether the module's axis sensors are active.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYModuleSensorsActiveState : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgEBYModuleSensorsActiveState() = default;

    // "XAxisSensorIsActive", "YAxisSensorIsActive".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    bool getXAxisSensorIsActive() const { return m_xAxisSensorIsActive; }
    void setXAxisSensorIsActive(bool value) { m_xAxisSensorIsActive = value; }
    bool getYAxisSensorIsActive() const { return m_yAxisSensorIsActive; }
    void setYAxisSensorIsActive(bool value) { m_yAxisSensorIsActive = value; }

private:
    bool m_xAxisSensorIsActive{false};
    bool m_yAxisSensorIsActive{false};
};

}  // namespace EBYI
