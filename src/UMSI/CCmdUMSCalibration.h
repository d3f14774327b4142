// Script commands of the speed calibration: they record measurements in session variables and set the drive's speed line.
#pragma once

#include "CMDI/ICmd.h"
#include "PARI/CMsgPARChangeParameter.h"

#include <cstdint>
#include <string>

namespace UMSI {

// The drive's speed output is a line kept in three parameters:
// output(speed) = (offset + (speed - 100) * factor) / divisor. A measurement
// N is three session variables: N_refspeed, N_realspeed and N_dac. The
// commands fail and change nothing when a parameter or a variable is
// missing, the divisor is 0 or below, or a result leaves 32 bits.

// Records the measurement "Name" at "RefSpeed" rpm: the speed measured now
// (158) and the line's output for RefSpeed.
class CCmdUMSCalibrationGetSpeed : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdUMSCalibrationGetSpeed";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_name;
    std::int32_t m_refSpeed{0};
};

// Computes factor and offset from the measurements "Name1" and "Name2" and
// requests them (factor first). Equal outputs or equal measured speeds fail.
class CCmdUMSCalibrationCalculate : public CMDI::ICmd,
                                    public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "CCmdUMSCalibrationCalculate";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_name1;
    std::string m_name2;
};

// Moves the 55-rpm output value by "Increment".
class CCmdUMSCalibration55rpm : public CMDI::ICmd, public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "CCmdUMSCalibration55rpm";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_increment{0};
};

// The line's arithmetic, in 64 bits; false when the divisor is 0 or below
// or a result leaves the 32-bit range.
namespace SpeedLine {
bool output(std::int64_t offset, std::int64_t factor, std::int64_t divisor, std::int64_t speed, std::int32_t& out);
// Factor and offset of the line through (real1, dac1) and (real2, dac2);
// false also for equal outputs or equal speeds.
bool fit(std::int64_t real1, std::int64_t dac1, std::int64_t real2, std::int64_t dac2, std::int64_t divisor,
         std::int32_t& factor, std::int32_t& offset);
}  // namespace SpeedLine

}  // namespace UMSI
