/*
 * Calibrates the drive's speed line from script commands. Each of two measurements stores a
 * measured speed and the line's computed output in session variables under its own name; the
 * calculating command then reads both back, fits a new line through them and requests the new
 * factor and offset as parameter changes. So both measurements must be recorded before the
 * calculation, in the same session. The 55-rpm command works apart from this and shifts a single
 * parameter. Values are read and computed first, and changes are requested last, so a failure on
 * the way leaves the parameters as they were.
 */
#include "UMSI/CCmdUMSCalibration.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "PARI/CCurrentValueTable.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/Trace.h"

#include <limits>
#include <utility>

namespace UMSI {

namespace {

constexpr std::int32_t kCurrentSpeedId = 158;
constexpr std::int32_t kOffsetId = 265;
constexpr std::int32_t kFactorId = 266;
constexpr std::int32_t kDivisorId = 267;
constexpr std::int32_t k55RpmValueId = 290;
// At this speed the factor drops out and the output is offset / divisor alone.
constexpr std::int64_t kSpeedOrigin = 100;

bool fitsIn32(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// Only traces the missing id; the caller must still end the command with notifyFailed().
bool readParameter(const CMDI::ICmd& command, std::int32_t id, std::int32_t& value)
{
    if (PARI::getLongParameterValue(id, value)) {
        return true;
    }
    command.traceText("parameter " + std::to_string(id) + " is missing", TCSI::kError);
    return false;
}

// A session without a variable context counts as a missing variable, so callers may pass null.
bool readVariable(const CMDI::ICmd& command, const CMDI::CCmdSession::CVariableContext* variables,
                  const std::string& name, std::int32_t& value)
{
    if (variables != nullptr && variables->getVariableAsInteger(name, value)) {
        return true;
    }
    command.traceText("variable \"" + name + "\" is missing", TCSI::kError);
    return false;
}

}  // namespace

namespace SpeedLine {

bool output(std::int64_t offset, std::int64_t factor, std::int64_t divisor, std::int64_t speed, std::int32_t& out)
{
    if (divisor <= 0) {
        return false;
    }
    const std::int64_t product = (speed - kSpeedOrigin) * factor;
    // The product must fit by itself, not just the sum: 3000000000 with an offset of -1000000000
    // is refused although the sum would fit. As the divisor is at least 1, the quotient then fits
    // too.
    if (!fitsIn32(product) || !fitsIn32(offset + product)) {
        return false;
    }
    out = static_cast<std::int32_t>((offset + product) / divisor);
    return true;
}

bool fit(std::int64_t real1, std::int64_t dac1, std::int64_t real2, std::int64_t dac2, std::int64_t divisor,
         std::int32_t& factor, std::int32_t& offset)
{
    if (divisor <= 0 || dac1 == dac2 || real1 == real2) {
        return false;
    }
    // Puts the faster point second whichever measurement was named first, because the offset below
    // is taken from that point.
    if (real1 > real2) {
        std::swap(real1, real2);
        std::swap(dac1, dac2);
    }
    // The division drops the fraction, and the offset makes the line exact at the faster point, so
    // the rounding shows at the slower one. With (100, 200), (400, 300) and divisor 10 the factor
    // is 1000 / 300 = 3 and the offset 3000 - 300 * 3 = 2100; output() then gives 300 at 400 rpm,
    // but 210 at 100 rpm.
    const std::int64_t newFactor = (dac2 - dac1) * divisor / (real2 - real1);
    const std::int64_t newOffset = dac2 * divisor - (real2 - kSpeedOrigin) * newFactor;
    if (!fitsIn32(newFactor) || !fitsIn32(newOffset)) {
        return false;
    }
    factor = static_cast<std::int32_t>(newFactor);
    offset = static_cast<std::int32_t>(newOffset);
    return true;
}

}  // namespace SpeedLine

void CCmdUMSCalibrationGetSpeed::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RefSpeed", m_refSpeed));
}

void CCmdUMSCalibrationGetSpeed::doExecute()
{
    std::int32_t speed = 0;
    std::int32_t factor = 0;
    std::int32_t divisor = 0;
    std::int32_t offset = 0;
    std::int32_t dac = 0;
    // The checks stop at the first missing parameter, so one failed run traces one id even when
    // several are missing.
    if (!readParameter(*this, kCurrentSpeedId, speed) || !readParameter(*this, kFactorId, factor) ||
        !readParameter(*this, kDivisorId, divisor) || !readParameter(*this, kOffsetId, offset)) {
        notifyFailed();
        return;
    }
    // The output is computed from the line's present parameters for the reference speed, not read
    // from the drive; only the speed is a measured value.
    if (!SpeedLine::output(offset, factor, divisor, m_refSpeed, dac)) {
        traceText("the speed line cannot be computed (divisor " + std::to_string(divisor) + ")", TCSI::kError);
        notifyFailed();
        return;
    }
    CMDI::CCmdSession::CVariableContext* variables = getSession()->getVariableContext(true);
    variables->setVariable(m_name + "_refspeed", m_refSpeed);
    variables->setVariable(m_name + "_realspeed", speed);
    variables->setVariable(m_name + "_dac", dac);
    notifySuccessful();
}

void CCmdUMSCalibrationCalculate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name1", m_name1));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name2", m_name2));
}

void CCmdUMSCalibrationCalculate::doExecute()
{
    const CMDI::CCmdSession::CVariableContext* variables = getSession()->getVariableContext(false);
    std::int32_t divisor = 0;
    std::int32_t dac1 = 0;
    std::int32_t dac2 = 0;
    std::int32_t real1 = 0;
    std::int32_t real2 = 0;
    // The reference speeds are not needed here: the new line relates the outputs to the speeds
    // really measured.
    if (!readParameter(*this, kDivisorId, divisor) || !readVariable(*this, variables, m_name1 + "_dac", dac1) ||
        !readVariable(*this, variables, m_name2 + "_dac", dac2) ||
        !readVariable(*this, variables, m_name1 + "_realspeed", real1) ||
        !readVariable(*this, variables, m_name2 + "_realspeed", real2)) {
        notifyFailed();
        return;
    }
    std::int32_t factor = 0;
    std::int32_t offset = 0;
    if (!SpeedLine::fit(real1, dac1, real2, dac2, divisor, factor, offset)) {
        traceText("the two measurements give no speed line", TCSI::kError);
        notifyFailed();
        return;
    }
    // Both or neither: a speed line of a new factor and an old offset is wrong.
    if (!getMessageDoor().admit(PARI::CMsgPARChangeParameter::getClassPool(), 2)) {
        notifyFailed();
        return;
    }
    sendMsgPARChangeParameter(kFactorId, factor);
    sendMsgPARChangeParameter(kOffsetId, offset);
    notifySuccessful();
}

void CCmdUMSCalibration55rpm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Increment", m_increment));
}

void CCmdUMSCalibration55rpm::doExecute()
{
    std::int32_t value = 0;
    if (!readParameter(*this, k55RpmValueId, value)) {
        notifyFailed();
        return;
    }
    // Widened before the addition, so that 2147483647 + 1 is seen as 2147483648 and refused
    // instead of overflowing.
    const std::int64_t changed = static_cast<std::int64_t>(value) + m_increment;
    if (!fitsIn32(changed)) {
        notifyFailed();
        return;
    }
    sendMsgPARChangeParameter(k55RpmValueId, static_cast<std::int32_t>(changed));
    notifySuccessful();
}

}  // namespace UMSI
