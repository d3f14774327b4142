// The manual speed sensor's subsystem manager: makes the sensor on its thread and takes it through the life cycle.
#pragma once

#include "SYMI/CTokenRef.h"
#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace MSSOM2 {

class CManualSpeedSensor;

// Everything of the component runs on the "MSS" thread. What the
// configuration lacks is reported by the sensor; the start goes on.
class CManualSpeedSensorMGR : public SYMI::ISubSystemMGR {
public:
    CManualSpeedSensorMGR();
    ~CManualSpeedSensorMGR() override;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CManualSpeedSensorMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CManualSpeedSensorMGR* getInstance();

    const char* getName() const override { return "MSS"; }
    std::uint32_t getDefaultPriority() const override { return 13; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;

    CManualSpeedSensor* getSensor() const { return m_sensor.get(); }

private:
    std::unique_ptr<CManualSpeedSensor> m_sensor;
};

}  // namespace MSSOM2
