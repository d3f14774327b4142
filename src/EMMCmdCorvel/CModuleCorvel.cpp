/*
 * Turns hoop coordinates into absolute module positions and sends the XY moves with the ramp
 * strategy they need. A target is computed from the hoop and the design offsets, and no move is
 * sent when the last reported position already matches it. Two shared flags remember that a
 * standstill strategy has replaced the hoop's own. The hoop's strategy returns with the next
 * drive-running move or, unless strategy 8 is in force, with the next move-state message. Without
 * a hoop there is no target and nothing moves.
 */
#include "EMMCmdCorvel/CModuleCorvel.h"

#include "EBYI/IEbyHoop.h"
#include "EMMCmd/CDesignParameters.h"
#include "EXYI/XYPositionQueries.h"
#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "MSGI/CMsgRef.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <mutex>
#include <string>

namespace EMMCmdCorvel {

namespace {

using EMMCmd::CDesignParameters;

// One unit of the coordinates.
constexpr double kPositionTolerance = 1.0 / CModuleCorvel::kUnitsPerMm;

// Guards the instance pointer only, not the calls made on the driver.
std::mutex g_instanceMutex;
CModuleCorvel* g_instance = nullptr;

struct SHoopStrategy {
    const char* name;
    std::int32_t strategy;
};
// Searched from the top, and the first name that matches decides.
constexpr SHoopStrategy kHoopStrategies[] = {
    {"Medor", 2},         {"Small", 3},         {"Medium", 4},        {"Oval", 5},
    {"GrandorMiddle", 6}, {"GrandorUpper", 10}, {"GrandorLower", 11},
};
constexpr std::int32_t kPresserFootStrategy = 1;
constexpr std::int32_t kOtherHoopStrategy = 0;

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::EMMCmdCorvel, TCSI::kError, TCSI::kDefault, "CModuleCorvel: " + text);
}

void traceWrongAxis(const char* axis, double target, double actual)
{
    // The level is tested first so that the text is not built when nobody traces it.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::EMMCmdCorvel, TCSI::kInfo)) {
        TCSI::trace(
            TCSI::Channel::EMMCmdCorvel, TCSI::kInfo, TCSI::kDefault,
            std::string(axis) + " Position wrong: " + std::to_string(target) + " Actual: " + std::to_string(actual));
    }
}

// The hoop width (or height) and the travel limit decide; a missing limit is
// a positioning without configuration, not a broken contract here.
bool isExtentInRange(std::int32_t extent, const PARI::CNullableValue<double>& min,
                     const PARI::CNullableValue<double>& max, const char* axis)
{
    if (min.isNull() || max.isNull()) {
        traceError(std::string("no travel limit of the ") + axis + " axis");
        return false;
    }
    // The divisor is a double, so tenths of a millimetre are kept: an extent of 2205 gives 220.5
    // mm, which passes a limit of 220.5 but not one of 220.
    return extent / CModuleCorvel::kUnitsPerMm <= max.m_value;
}

}  // namespace

CModuleCorvel::CModuleCorvel() = default;

CModuleCorvel::~CModuleCorvel() = default;

CModuleCorvel* CModuleCorvel::getInstance()
{
    std::lock_guard<std::mutex> guard(g_instanceMutex);
    if (g_instance == nullptr) {
        g_instance = new CModuleCorvel();
    }
    return g_instance;
}

void CModuleCorvel::destroyInstance()
{
    // The pointer is taken out under the lock and deleted after it, so the destructor runs without
    // the mutex held. The move adapters keep the pointer they got when constructed and must not be
    // used after this.
    CModuleCorvel* instance = nullptr;
    {
        std::lock_guard<std::mutex> guard(g_instanceMutex);
        instance = g_instance;
        g_instance = nullptr;
    }
    delete instance;
}

CModuleCorvel::Mm CModuleCorvel::computeTargetX(std::int32_t x) const
{
    EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
    if (hoop == nullptr) {
        return Mm();
    }
    // The leading cast makes the whole sum a double. With x 500, correction 20, needle offset 0
    // and start point -100, it is 620 units, a target of 62.0 mm.
    const double units = static_cast<double>(x) + CDesignParameters::getModuleCorrectionOffsetX() -
                         CDesignParameters::getNeedleOffsetX() - hoop->getStartPointX();
    return Mm(units / kUnitsPerMm);
}

CModuleCorvel::Mm CModuleCorvel::computeTargetY(std::int32_t y) const
{
    EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
    if (hoop == nullptr) {
        return Mm();
    }
    // The module's Y axis runs opposite to the embroidery Y axis.
    const double units = static_cast<double>(y) + CDesignParameters::getNeedleOffsetY() -
                         CDesignParameters::getModuleCorrectionOffsetY() - hoop->getStartPointY();
    // With y 300, needle offset 0, correction 20 and start point 100, the sum is 180 units and the
    // target -18.0 mm.
    return Mm(-(units / kUnitsPerMm));
}

bool CModuleCorvel::getActualPosition(double& x, double& y) const
{
    const MSGI::CMsgRef last = EXYI::CMsgEXYMoveStateChanged::getLatest();
    const EXYI::CMsgEXYMoveStateChanged* state = EXYI::CMsgEXYMoveStateChanged::asState(last);
    // On false, x and y keep the values the caller gave them.
    if (state == nullptr || !state->isKnown()) {
        return false;
    }
    x = state->getPositionX().m_value;
    y = state->getPositionY().m_value;
    return true;
}

bool CModuleCorvel::isPositionReached(const Mm& x, const Mm& y) const
{
    double actualX = 0.0;
    double actualY = 0.0;
    if (x.isNull() || y.isNull() || !getActualPosition(actualX, actualY)) {
        return false;
    }
    // The comparison is strict and made per axis: for a target of 62.0 mm, 62.05 counts as reached
    // and 62.15 does not. Both results are formed first so that each wrong axis gets its own
    // trace.
    const bool reachedX = std::fabs(x.m_value - actualX) < kPositionTolerance;
    const bool reachedY = std::fabs(y.m_value - actualY) < kPositionTolerance;
    if (!reachedX) {
        traceWrongAxis("X", x.m_value, actualX);
    }
    if (!reachedY) {
        traceWrongAxis("Y", y.m_value, actualY);
    }
    return reachedX && reachedY;
}

bool CModuleCorvel::isTargetReached(std::int32_t x, std::int32_t y) const
{
    return isPositionReached(computeTargetX(x), computeTargetY(y));
}

bool CModuleCorvel::isTargetXInRange(std::int32_t x) const
{
    EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
    if (hoop == nullptr) {
        return false;
    }
    const std::int32_t extent = hoop->getSizeX() + x - CDesignParameters::getNeedleOffsetX() - hoop->getStartPointX();
    return isExtentInRange(extent, EXYI::getMinPositionX(), EXYI::getMaxPositionX(), "X");
}

bool CModuleCorvel::isTargetYInRange(std::int32_t y) const
{
    EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
    if (hoop == nullptr) {
        return false;
    }
    const std::int32_t extent = hoop->getSizeY() + y - CDesignParameters::getNeedleOffsetY() - hoop->getStartPointY();
    return isExtentInRange(extent, EXYI::getMinPositionY(), EXYI::getMaxPositionY(), "Y");
}

std::int32_t CModuleCorvel::moveToPosition(std::int32_t x, std::int32_t y, bool driveRunning, std::int32_t rampSetId)
{
    const Mm targetX = computeTargetX(x);
    const Mm targetY = computeTargetY(y);
    std::int32_t behavior = kBehaviorShaftWindow;
    if (driveRunning) {
        // The hoop's strategy is sent again only if a standstill strategy replaced it, so a series
        // of drive-running moves does not repeat it.
        if (m_specialStrategy.load()) {
            m_specialStrategy.store(false);
            m_strategy8.store(false);
            sendCurrentHoopStrategy();
        }
    } else {
        m_specialStrategy.store(true);
        // Strategy 7 is sent for each such move, strategy 8 only while its flag is clear. Two
        // moves in a row with ramp set 5 therefore send strategy 8 once.
        if (rampSetId != kRampSet5) {
            m_strategy8.store(false);
            sendMsgEXYStepperStrategy(kStandStillStrategy);
        } else if (!m_strategy8.load()) {
            sendMsgEXYStepperStrategy(kStandStillRampSet5Strategy);
            m_strategy8.store(true);
        }
        behavior = kBehaviorStandStill;
    }
    // The strategy has already been handled at this point, so it can change even when the result
    // is kInvalid or kReached.
    if (targetX.isNull() || targetY.isNull()) {
        return kInvalid;
    }
    // An unknown actual position counts as not reached, so the move is then sent.
    if (isPositionReached(targetX, targetY)) {
        return kReached;
    }
    sendMsgEXYMoveToPositionMm(targetX, targetY, behavior);
    return kSent;
}

std::int32_t CModuleCorvel::moveByOffset(std::int32_t offsetX, std::int32_t offsetY)
{
    // Cleared before any check, so even a refused offset move ends the hold of strategy 8, and the
    // next move-state message can restore the hoop's strategy.
    m_strategy8.store(false);
    double actualX = 0.0;
    double actualY = 0.0;
    if (!isTargetXInRange(offsetX) || !isTargetYInRange(offsetY) || !getActualPosition(actualX, actualY)) {
        return kInvalid;
    }
    const std::int32_t currentX = CDesignParameters::getModuleCorrectionOffsetX();
    const std::int32_t currentY = CDesignParameters::getModuleCorrectionOffsetY();
    if (offsetX == currentX && offsetY == currentY) {
        return kReached;
    }
    // Only the change of the offset is added to the actual position: from 20 to 50 units at 62.0
    // mm gives 65.0 mm. The new offsets are not stored here.
    const double x = (static_cast<double>(offsetX) - currentX) / kUnitsPerMm + actualX;
    // The sign is the same as for X, because computeTargetY subtracts the correction and then
    // negates the sum.
    const double y = (static_cast<double>(offsetY) - currentY) / kUnitsPerMm + actualY;
    sendMsgEXYStepperStrategy(kStandStillStrategy);
    m_specialStrategy.store(true);
    sendMsgEXYMoveToPositionMm(Mm(x), Mm(y), kBehaviorStandStill);
    return kSent;
}

std::int32_t CModuleCorvel::getHoopRampStrategy(std::uint16_t hoopId)
{
    const HGD::CHoop* hoop = hoopId == 0 ? nullptr : HGD::CHoopMgr::getInstance().getHoop(hoopId);
    if (hoop == nullptr) {
        return kOtherHoopStrategy;
    }
    // The presser foot goes before the name: a hoop from the table that has this foot still gets
    // strategy 1.
    if (hoop->hasPresserFoot(kStitchRegulatorFoot)) {
        return kPresserFootStrategy;
    }
    for (const SHoopStrategy& entry : kHoopStrategies) {
        if (hoop->isNamed(entry.name)) {
            return entry.strategy;
        }
    }
    return kOtherHoopStrategy;
}

void CModuleCorvel::sendHoopRampStrategy(std::uint16_t hoopId)
{
    sendMsgEXYStepperStrategy(getHoopRampStrategy(hoopId));
}

void CModuleCorvel::onMsgEXYMoveStateChanged(const EXYI::CMsgEXYMoveStateChanged& /*message*/)
{
    // The message content is not looked at; the first one after a standstill move restores the
    // hoop's strategy. Strategy 8 is exempt, so it lasts over several moves with ramp set 5.
    if (!m_strategy8.load() && m_specialStrategy.load()) {
        sendCurrentHoopStrategy();
        m_specialStrategy.store(false);
    }
}

void CModuleCorvel::sendCurrentHoopStrategy()
{
    EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
    // Without a hoop the id is 0, which getHoopRampStrategy answers with strategy 0.
    sendHoopRampStrategy(hoop != nullptr ? hoop->getHoopObjectId() : 0);
}

}  // namespace EMMCmdCorvel
