/*
 * Keeps the last sensor state or hoop id and notifies observers only when it differs; sensorOf
 * lets the derived class pick the sensor.
 */
#include "UICEby/CModelSensorDetected.h"

namespace UICEby {

void CSensorPresentationModel::onMsgEBYModuleSensorsState(const EBYI::CMsgEBYModuleSensorsState& message)
{
    const bool detected = sensorOf(message);
    if ((m_detected != 0) != detected) {
        // Stored before notifying, so an observer that reads back gets the new state.
        m_detected = detected ? 1 : 0;
        notifyObservers();
    }
}

void CSensorValueModel::onMsgEBYModuleSensorsState(const EBYI::CMsgEBYModuleSensorsState& message)
{
    const float value = sensorOf(message) ? 1.0f : 0.0f;
    if (value != m_value) {
        m_value = value;
        notifyObservers();
    }
}

void CUICEbyModelDetectedEbyHoop::setDetectedHoop(std::uint32_t hardwareId)
{
    const auto value = static_cast<float>(hardwareId);
    if (value != m_value) {
        m_value = value;
        notifyObservers();
    }
}

}  // namespace UICEby
