/*
 * Converts between shaft angle, time and speed so that a frame move fits the part of the
 * revolution in which the fabric allows it. The fabric thickness selects a window name, the name
 * gives bounds in encoder increments, and getDegreesPerIncrement turns these into degrees.
 * getReleaseAngleFor and getSpeedForMove build on that chain, one solving for the start angle and
 * the other for the speed.
 */
#include "EMMCmd/CEfSignalUtility.h"

#include "EMMCmd/CDesignParameters.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "UMSI/IWindowData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace EMMCmd {

namespace {

constexpr double kFullTurn = 360.0;

// A double turned into 32 bits the way the drive's arithmetic does, without
// leaving the range.
std::int32_t truncateToInt(double value)
{
    // The negated comparison is also true for NaN, which therefore becomes INT32_MIN instead of
    // reaching the cast, where an unrepresentable value is undefined behaviour.
    if (!(value > -2147483648.0)) {
        return INT32_MIN;
    }
    if (!(value < 2147483647.0)) {
        return INT32_MAX;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

void CEfSignalUtility::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("CorrectionFactor", m_correctionFactor, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("OffsetAngle", m_offsetAngle, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("EfStopAngleReduction", m_efStopAngleReduction, false));
}

double CEfSignalUtility::getDirectionAngle(double a, double b) const
{
    double angle = std::atan2(b, a) * 180.0 / std::numbers::pi;
    // atan2 answers within -180..180, so the lower half is shifted up: a = 0, b = -1 gives -90 and
    // becomes 270.
    if (angle < 0.0) {
        angle += kFullTurn;
    }
    if (angle > kFullTurn) {
        angle -= kFullTurn;
    }
    return angle;
}

double CEfSignalUtility::getDirectionCorrection(double a, double b) const
{
    // With the default factor 0.5 and offset 30, a direction of 120 degrees gives 0.5 × sin(90°) =
    // 0.5, the largest correction; a direction of 30 gives 0.
    return m_correctionFactor * std::sin((getDirectionAngle(a, b) - m_offsetAngle) * std::numbers::pi / 180.0);
}

double CEfSignalUtility::getReleaseAngleFor(double speed, double timeMs, double angle) const
{
    const double perIncrement = getDegreesPerIncrement();
    // 60000 is the milliseconds in a minute: at 1000 rpm a move of 10 ms takes 60 degrees, so to
    // end at 200 it must start at 140.
    const double earliest = angle - timeMs * kFullTurn * speed / 60000.0;
    // Adding 0.5 before truncating rounds a positive angle to the nearest increment; a negative
    // one is replaced by the window start below.
    const double increments = std::trunc(earliest / perIncrement + 0.5);
    std::uint16_t start = 0;
    std::uint16_t stop = 0;
    getFabricWindow(start, stop);
    return std::max(increments * perIncrement, start * perIncrement);
}

double CEfSignalUtility::getLinearValue(double x) const
{
    return (x * 8574.0 + 2190.0) / 1000.0;
}

double CEfSignalUtility::getCubicValue(double a, double b, double c, double d, double e) const
{
    return (a * a * a * b - a * a * c + a * d + e) / 1000.0;
}

double CEfSignalUtility::getDegreesPerIncrement() const
{
    const std::int32_t increments = UMSI::IWindowData::encoderSize();
    // An encoder size of 0 would divide by zero, so one increment then counts as one degree.
    return increments == 0 ? 1.0 : kFullTurn / increments;
}

std::string CEfSignalUtility::getFabricWindowName() const
{
    double thickness = 0.0;
    if (!CDesignParameters::readFloat(CDesignParameters::kFabricThicknessId, thickness)) {
        return {};
    }
    if (thickness < kMediumFabricThickness) {
        return kDefaultFabricWindow;
    }
    if (thickness > kMediumFabricThickness) {
        return kThickFabricWindow;
    }
    return kMediumFabricWindow;
}

std::int32_t CEfSignalUtility::getSpeedForMove(double release, std::int32_t durationMs) const
{
    if (durationMs <= 0) {
        return kUnlimitedSpeed;
    }
    std::uint16_t start = 0;
    std::uint16_t stop = 0;
    getFabricWindow(start, stop);
    // The usable angle runs from the release to the window's end, shortened by the configured
    // reduction. If 60 degrees remain for 10 ms, the speed is 60 × 60000 / (10 × 360) = 1000 rpm.
    const double angle = stop * getDegreesPerIncrement() - m_efStopAngleReduction - release;
    return truncateToInt(angle * 60000.0 / (static_cast<double>(durationMs) * kFullTurn) + 0.5);
}

double CEfSignalUtility::getWindowLength() const
{
    const std::int16_t length = UMSI::IWindowData::windowLength(getFabricWindowName());
    // -1 stands for a window the drive does not know.
    return std::max<std::int16_t>(length, 0) * getDegreesPerIncrement();
}

void CEfSignalUtility::getFabricWindow(std::uint16_t& start, std::uint16_t& stop) const
{
    // Both bounds are preset because the result of the lookup is not checked.
    start = 0;
    stop = 0;
    UMSI::IWindowData::window(getFabricWindowName(), start, stop);
}

}  // namespace EMMCmd
