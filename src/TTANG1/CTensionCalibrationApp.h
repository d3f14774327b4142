// Switches the tension calibration on in its sub-mode or by the apparatus message, and feeds it the measured tension.
#pragma once

#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "TTAI/CMsgTTASetApparatusMode.h"

#include <cstdint>

namespace TTANG1 {

class CCalibrationPointCollection;
class CRegulation;

// On the owner thread of the regulation. While on, it serves the change
// requests of parameter 633 (the measuring apparatus's readings) and hands
// their values to the regulation; nothing is broadcast for them.
class CTensionCalibrationApp : public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver,
                               public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                               public TTAI::CMsgTTASetApparatusMode::CMsgTTASetApparatusModeReceiver {
public:
    static constexpr std::int32_t kSubMode = 126;
    static constexpr std::int32_t kMeasuredId = 633;

    CTensionCalibrationApp(CRegulation& regulation, const CCalibrationPointCollection& points);
    ~CTensionCalibrationApp() override;
    CTensionCalibrationApp(const CTensionCalibrationApp&) = delete;
    CTensionCalibrationApp& operator=(const CTensionCalibrationApp&) = delete;

    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override;
    void onMsgTTASetApparatusMode(const TTAI::CMsgTTASetApparatusMode& message) override;
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;

    bool isActive() const { return m_active; }

private:
    void switchOn();
    void switchOff();

    CRegulation& m_regulation;
    const CCalibrationPointCollection& m_points;
    bool m_active{false};
    bool m_attached{false};
};

}  // namespace TTANG1
