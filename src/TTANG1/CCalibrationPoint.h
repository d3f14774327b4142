// One thread-tension calibration target and the two parameters its result goes to.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace TTANG1 {

// Read from the tension calibration's configuration and not changed after.
// The parameter ids are looked up by key name on every call; a name that is
// no parameter key is a fault of the shipped configuration (asserted) and
// the value operations then answer 0.
class CCalibrationPoint : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CCalibrationPoint";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    std::int32_t getParamStepsId() const;
    std::int32_t getParamGramId() const;
    // The DEFAULT layer of the steps parameter (a float truncated); 0 without a value.
    std::int32_t getDefaultSteps() const;
    // The effective limits of the steps parameter; 0 without a value.
    std::int32_t getStepsMin() const;
    std::int32_t getStepsMax() const;

    double getPoint() const { return m_point; }
    double getStepsAbsTollerance() const { return m_stepsAbsTollerance; }
    const std::string& getParamSteps() const { return m_paramSteps; }
    const std::string& getParamGram() const { return m_paramGram; }

private:
    static std::int32_t lookUp(const std::string& name);

    double m_point{0.0};
    std::string m_paramSteps;
    std::string m_paramGram;
    double m_stepsAbsTollerance{0.0};
};

}  // namespace TTANG1
