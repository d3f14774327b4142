// The length measurement's configuration and its published set of calibrated sensitivities.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <memory>

namespace PARI {
class CPublicParamSetPacker;
}

namespace LMSFum {

// Made on the component's thread, which then serves the set
// "SRC_CALIBRATION_LMS" (264, 268, 269). Several keys are kept only so that
// a configuration that sets them reads without error.
class CLMSFumConfiguration : public SERI::IComplexType,
                             public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "LMSFum_CLMSFumConfiguration";
    static constexpr const char* kSetName = "SRC_CALIBRATION_LMS";
    static constexpr std::int32_t kCalibrationDoneId = 264;
    static constexpr std::int32_t kSensitivityAId = 268;
    static constexpr std::int32_t kSensitivityBId = 269;

    CLMSFumConfiguration();
    ~CLMSFumConfiguration() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Loads the configuration, then loads and publishes the set. What could
    // not be loaded is an Error line; the answer tells whether both were.
    bool load();

    // The effective value of 268 / 269 in the set; a parameter without a
    // value (or no set) is an Error line and counts as 0.
    std::int32_t getStoredSensitivityA() const;
    std::int32_t getStoredSensitivityB() const;
    void requestStoredSensitivityA(std::int32_t value);
    void requestStoredSensitivityB(std::int32_t value);
    void requestCalibrationDone(bool done);

    std::int32_t getSignalAdjustDelay() const { return m_signalAdjustDelay; }
    bool isFilterCircuitEnable() const { return m_filterCircuitEnable; }
    std::int32_t getCalibrationCorrection() const { return m_calibrationCorrection; }
    std::int32_t getOffset9mmCorrection() const { return m_offset9mmCorrection; }
    std::int32_t getCalibrationDelayMs() const { return m_calibrationDelayMs; }
    std::int32_t getStopDelayMs() const { return m_stopDelayMs; }
    PARI::CPublicParamSetPacker& getSet() { return *m_set; }

private:
    std::int32_t getStoredSensitivity(std::int32_t id) const;

    std::uint16_t m_objectId{1};
    std::int32_t m_signalAdjustDelay{100};
    bool m_filterCircuitEnable{false};
    std::int32_t m_calibrateStepperSinglePeriod{1500000};
    std::int32_t m_calibrateStepperMoveRepeater{8};
    std::int32_t m_calibratePreDetectMinCount{1};
    std::int32_t m_calibrateFineDetectMinCount{10};
    std::int32_t m_calibrationCorrection{0};
    std::int32_t m_offset9mmCorrection{0};
    std::int32_t m_calibrationDelayMs{50};
    std::int32_t m_stopDelayMs{0};
    std::unique_ptr<PARI::CPublicParamSetPacker> m_set;
};

}  // namespace LMSFum
