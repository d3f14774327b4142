// The embroidery module's X and Y sensor states, as presentation models and as value models, and the detected hoop.
#pragma once

#include "UIF/CUIFValueModel.h"

#include "EBYI/CMsgEBYModuleSensorsState.h"

#include <cstdint>

namespace UICEby {

// The four sensor models differ only in the sensor they follow and in how
// the presentation models show it, so they share these two bases. Each
// receives `CMsgEBYModuleSensorsState` on the thread that made it and
// notifies only when its sensor's state changed.
class CSensorPresentationModel : public UIF::CUIFPresentationModel,
                                 public EBYI::CMsgEBYModuleSensorsState::CMsgEBYModuleSensorsStateReceiver {
public:
    void onMsgEBYModuleSensorsState(const EBYI::CMsgEBYModuleSensorsState& message) override;
    bool isDetected() const { return m_detected != 0; }

protected:
    virtual bool sensorOf(const EBYI::CMsgEBYModuleSensorsState& message) const = 0;

private:
    std::uint8_t m_detected{0};
};

class CSensorValueModel : public UIF::CUIFValueModel,
                          public EBYI::CMsgEBYModuleSensorsState::CMsgEBYModuleSensorsStateReceiver {
public:
    void onMsgEBYModuleSensorsState(const EBYI::CMsgEBYModuleSensorsState& message) override;
    // 1 when the sensor is fine, else 0.
    float value() override { return m_value; }

protected:
    virtual bool sensorOf(const EBYI::CMsgEBYModuleSensorsState& message) const = 0;

private:
    float m_value{0.0f};
};

// Enabled, selected and visible while the X sensor is fine.
class CModelXSensorDetected : public CSensorPresentationModel {
public:
    bool isEnabled() override { return isDetected(); }
    bool isSelected() override { return isDetected(); }
    bool isVisible() override { return isDetected(); }

protected:
    bool sensorOf(const EBYI::CMsgEBYModuleSensorsState& message) const override { return message.getXSensorIsOk(); }
};

// Selected while the Y sensor is fine; always enabled and visible.
class CModelYSensorDetected : public CSensorPresentationModel {
public:
    bool isSelected() override { return isDetected(); }

protected:
    bool sensorOf(const EBYI::CMsgEBYModuleSensorsState& message) const override { return message.getYSensorIsOk(); }
};

class CValueModelXSensorDetected : public CSensorValueModel {
protected:
    bool sensorOf(const EBYI::CMsgEBYModuleSensorsState& message) const override { return message.getXSensorIsOk(); }
};

class CValueModelYSensorDetected : public CSensorValueModel {
protected:
    bool sensorOf(const EBYI::CMsgEBYModuleSensorsState& message) const override { return message.getYSensorIsOk(); }
};

// The hardware id of the hoop the module reported last; its limits are set
// by the hoop model from the hoops it knows.
class CUICEbyModelDetectedEbyHoop : public UIF::CUIFValueModel {
public:
    // Notifies when the value changed.
    void setDetectedHoop(std::uint32_t hardwareId);

    float value() override { return m_value; }
    float minimum() override { return m_minimum; }
    float maximum() override { return m_maximum; }
    void setMinimum(float value) override { m_minimum = value; }
    void setMaximum(float value) override { m_maximum = value; }

private:
    float m_value{0.0f};
    float m_minimum{0.0f};
    float m_maximum{0.0f};
};

}  // namespace UICEby
