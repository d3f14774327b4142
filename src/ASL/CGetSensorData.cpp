#include "ASL/CGetSensorData.h"

#include "ASL/CAslConfigurations.h"
#include "ASL/CZRGReader.h"
#include "ASL/CZrgVersions.h"
#include "ASL/IZRGFootCB.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace ASL {

namespace {

// Of the base resolution, the least movement that ends a standstill.
constexpr float kMovingShareOfBaseResolution = 0.1F;

void infoGetSensorData(const std::string& text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

std::string number(float value)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", static_cast<double>(value));
    return text.data();
}

const char* const kNeedleStopTopGetSensorData = "USC_NeedleStopTop";
const char* const kOneShotGetSensorData = "ASL_OneShot";

}  // namespace

CGetSensorData::CGetSensorData(CZRGReader& reader, CZRGWriter& writer) : CZrgCommand(reader, writer)
{
    setListening(kIdleSpeedId, true);
    setListening(kSewSpeedLimitId, true);
}

void CGetSensorData::setStitchLengthLimits(const CAslConfigurations* limits)
{
    m_limits = limits;
    sensorDataDescribed();
}

const CGetSensorDataConfig::SValues& CGetSensorData::config() const
{
    static const CGetSensorDataConfig::SValues kDefaults{};
    return m_limits != nullptr ? m_limits->getSensorData() : kDefaults;
}

void CGetSensorData::sensorDataDescribed()
{
    m_currentMaxSpeed = config().maxSpeedMainDrive;
    if (!m_idleSpeedSet) {
        m_minSpeed = config().minSpeedMainDrive;
    }
}

float CGetSensorData::stitchLengthValue() const
{
    // Set by `setStitchLength` or `init` before any telegram is regulated.
    return static_cast<float>(m_stitchLength.isNull() ? kDefaultStitchLength : m_stitchLength.m_value);
}

float CGetSensorData::rotationOf(float mean) const
{
    return mean * 6000000.0F / (stitchLengthValue() * config().telegramValid);
}

void CGetSensorData::setFilterLength(std::uint16_t length)
{
    m_filterLength = std::clamp<std::uint16_t>(length, 1, kRingSize);
}

void CGetSensorData::execute(IZRGFootCB* client, IZrgCommandExecutor* executor)
{
    bind(client, executor);
    m_reply.fill(0);
    reader().read(m_reply.data(), static_cast<std::int32_t>(m_reply.size()), this, kTelegramTimeoutMs);
    m_commandActive = true;
}

void CGetSensorData::checkReply()
{
    if (m_regulationEnabled) {
        if (m_reply[0] != 's') {
            failed(getCommandName(), static_cast<char>(m_reply[0]));
            return;
        }
        const bool moving = regulate(static_cast<std::int8_t>(m_reply[1]), static_cast<std::int8_t>(m_reply[2]));
        if (client() != nullptr) {
            if (!moving && m_switchOffEnabled) {
                client()->fabricNotMoved();
            } else {
                client()->commandDone();
            }
        }
        finish();
        return;
    }
    if (client() != nullptr) {
        client()->commandDone();
    }
    finish();
}

float CGetSensorData::calculateMeanSpeed(std::int8_t dx, std::int8_t dy)
{
    const CGetSensorDataConfig::SValues& c = config();
    ++m_ringPosition;
    if (m_ringPosition > m_filterLength - 1) {
        m_ringPosition = 0;
    }
    const float x = static_cast<float>(dx);
    const float y = static_cast<float>(dy);
    const float squared = x * x * m_factorX + y * y * m_factorY;
    const auto distance = static_cast<float>(std::sqrt(static_cast<double>(squared)));
    const float v = std::min(distance, m_perTelegramCeiling);
    if (std::fabs(v) < 0.00001F) {
        if (m_standstillCount < c.filterDefaultLenMode2) {
            ++m_standstillCount;
            if (m_standstillCount >= c.boostStartStopDetect) {
                const float length = stitchLengthValue();
                const float scale = length < 2000.0F ? length / 3000.0F : 2.0F / 3.0F;
                m_boost = (static_cast<float>(m_standstillCount) * 0.7F * m_boostStep + m_boostStartOffset) * scale;
            }
        }
    } else if (v > kMovingShareOfBaseResolution * c.baseResolution) {
        // A movement ends a standstill when it is more than a tenth of the
        // base resolution: with the base resolution one sensor count, every
        // count does (a fixed 0.1 would keep a slow fabric "still" for good
        // and boost it after every empty telegram).
        m_standstillCount = 0;
    }
    float out = v;
    if (v > 0.0F) {
        out = v + m_boost;
        m_boost = m_boost > c.boostOffsetReduction ? m_boost - c.boostOffsetReduction : 0.0F;
    }
    m_ring[m_ringPosition] = v;
    float sum = 0.0F;
    for (std::uint16_t i = 0; i < m_filterLength; ++i) {
        sum += m_ring[i];
    }
    // Only the newest sample counts with its boost.
    return (sum - v + out) / static_cast<float>(m_filterLength);
}

bool CGetSensorData::regulate(std::int8_t dx, std::int8_t dy)
{
    const CGetSensorDataConfig::SValues& c = config();
    const std::uint16_t window = m_windowId.load();
    bool result = false;
    if (m_inShotMode && m_shotModeEnabled) {
        m_accumulatedX += static_cast<float>(dx);
        m_accumulatedY += static_cast<float>(dy);
        m_squaredPath = m_accumulatedX * m_accumulatedX * m_factorX + m_accumulatedY * m_accumulatedY * m_factorY;
        if (window == 1) {
            m_meanSpeed = calculateMeanSpeed(dx, dy);
        }
        if (c.machineDelayTimeQuad * m_meanSpeed * m_meanSpeed + m_squaredPath >= m_squaredStitchLength) {
            m_accumulatedX = 0.0F;
            m_accumulatedY = 0.0F;
            if (m_meanSpeed >= m_continuousThreshold) {
                infoGetSensorData("Umschalten shotMode -> continuousMode. Meanspeed: " + number(m_meanSpeed));
                const float rotation = rotationOf(m_meanSpeed);
                infoGetSensorData("shotMode -> continuousMode: doRunMainDrive( rotation = " + number(rotation) + " );");
                doRunMainDrive(rotation);
                m_inShotMode = false;
            } else {
                sendMsgUMSMoveToWindow(kOneShotGetSensorData, true, 1, 1, kOneShotSpeed);
            }
            result = true;
        }
        m_windowHandled = false;
    } else if (window == 1) {
        m_meanSpeed = calculateMeanSpeed(dx, dy);
        const float rotation = rotationOf(m_meanSpeed);
        doRunMainDrive(rotation);
        result = m_shotModeEnabled || m_meanSpeed > c.ssuSwitchOffSpeed ||
                 rotation >= static_cast<float>(c.speedChangeHysteresis) + static_cast<float>(m_minSpeed);
        m_windowHandled = false;
        m_accumulatedX += static_cast<float>(dx);
        m_accumulatedY += static_cast<float>(dy);
    } else if (window == 2 && !m_windowHandled) {
        m_accumulatedX = 0.0F;
        m_accumulatedY = 0.0F;
        m_windowHandled = true;
        if (m_shotThreshold >= m_meanSpeed && m_shotModeEnabled) {
            m_inShotMode = true;
            sendMsgUMSMoveToWindow(kNeedleStopTopGetSensorData, true, 1, 0, kSlowSpeed);
            infoGetSensorData("switchToShotMode");
        }
    }
    m_lastResult = result;
    return result;
}

void CGetSensorData::doRunMainDrive(float rotation)
{
    const CGetSensorDataConfig::SValues& c = config();
    std::uint32_t speed = 0;
    if (rotation >= static_cast<float>(std::numeric_limits<std::uint32_t>::max())) {
        speed = std::numeric_limits<std::uint32_t>::max();
    } else if (rotation > 0.0F) {
        speed = static_cast<std::uint32_t>(rotation);
    }
    if (speed > m_currentMaxSpeed) {
        if (m_tooFastCountdown > 0) {
            --m_tooFastCountdown;
        } else {
            sendMsgASLFabricMovedTooFast();
            m_tooFastCountdown = static_cast<std::int32_t>(m_tooFastReload);
        }
        speed = m_currentMaxSpeed;
    } else {
        m_tooFastCountdown = 0;
    }
    speed = std::max(speed, m_shotModeEnabled ? kSlowSpeed : m_minSpeed);
    const std::uint64_t hysteresis = c.speedChangeHysteresis;
    const std::uint64_t last = m_lastSpeedSent;
    if (speed >= last + hysteresis || last < hysteresis || speed + hysteresis <= last) {
        sendMsgUMSMoveToWindow("", true, 1, c.decelerationBreakOn ? 1 : 0, speed);
        m_lastSpeedSent = speed;
    }
}

void CGetSensorData::setShotModeEnabled(bool on)
{
    const CGetSensorDataConfig::SValues& c = config();
    if (on) {
        if (!m_shotModeEnabled && !m_lastResult && m_commandActive) {
            infoGetSensorData("zrgIsActivelyRunning");
            sendMsgUMSMoveToWindow(kNeedleStopTopGetSensorData, true, 1, 1, kSlowSpeed);
        }
        m_shotModeEnabled = true;
        setFilterLength(c.filterDefaultLenMode2);
        m_windowHandled = false;
        infoGetSensorData("ZRG_SHOTMODE_IS_ENABLED = true");
        m_boostStartOffset = c.boostStartOffsetBaseMode2 * c.baseResolution;
        return;
    }
    if (m_shotModeEnabled && !m_lastResult && m_commandActive) {
        infoGetSensorData("zrgIsActivelyRunning");
        sendMsgUMSMoveToWindow("", true, 1, 0, kSlowSpeed);
    }
    m_shotModeEnabled = false;
    setFilterLength(c.filterDefaultLenMode1);
    infoGetSensorData("ZRG_SHOTMODE_IS_ENABLED = false");
    m_boostStartOffset = c.boostStartOffsetBaseMode1 * c.baseResolution;
}

void CGetSensorData::computeThresholds(std::uint32_t length)
{
    const CGetSensorDataConfig::SValues& c = config();
    const float l = static_cast<float>(length);
    m_perTelegramCeiling = static_cast<float>(m_currentMaxSpeed) * c.telegramValid * l * 3.0F / 6000000.0F;
    m_continuousThreshold = static_cast<float>(c.speedSwitchToContMode) * c.telegramValid * l / 6000000.0F;
    m_shotThreshold = static_cast<float>(c.speedSwitchToShotMode) * c.telegramValid * l / 6000000.0F;
    m_squaredStitchLength = static_cast<float>(length * length) / 1000000.0F;
}

void CGetSensorData::setStitchLength(std::uint32_t micrometres)
{
    if (!m_stitchLength.isNull() && m_stitchLength.m_value == micrometres) {
        return;
    }
    // The rotation divides by the length: it is never below 1 µm.
    const std::uint32_t minimum = std::max<std::uint32_t>(m_limits != nullptr ? m_limits->getStitchLengthMin() : 0, 1);
    const std::uint32_t maximum = std::max(m_limits != nullptr ? m_limits->getStitchLengthMax() : 0, minimum);
    std::uint32_t length = micrometres;
    if (length < minimum) {
        length = minimum;
    } else if (length > maximum) {
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault,
                    "StitchLength = " + std::to_string(micrometres) + "um was sent. StitchLength max=4.0mm allowed.");
        length = maximum;
    }
    computeThresholds(length);
    m_stitchLength.setValue(length);
    infoGetSensorData("squareOfStitchLengthInCounts=" + number(m_squaredStitchLength));
}

void CGetSensorData::init()
{
    const CGetSensorDataConfig::SValues& c = config();
    m_ring.fill(0.0F);
    m_ringPosition = 0;
    m_inShotMode = m_shotModeEnabled;
    m_accumulatedX = 0.0F;
    m_accumulatedY = 0.0F;
    m_squaredPath = 0.0F;
    m_boost = 0.0F;
    m_standstillCount = 0;
    if (m_stitchLength.isNull()) {
        setStitchLength(kDefaultStitchLength);
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault,
                    "CGetSensorData::init(): stitchLength not set, use default 2000");
    }
    // Holds until the stitch length changes next.
    m_perTelegramCeiling =
        static_cast<float>(m_currentMaxSpeed) * c.telegramValid * stitchLengthValue() * 3.0F / 60000.0F;
    m_boostStep = c.boostStartOffsetDyn * c.baseResolution;
    const float resolutionX = m_versions != nullptr ? m_versions->getSensorResolutionX() : 0.0F;
    const float resolutionY = m_versions != nullptr ? m_versions->getSensorResolutionY() : 0.0F;
    m_factorX = resolutionX * resolutionX;
    m_factorY = resolutionY * resolutionY;
    m_windowHandled = false;
    m_lastResult = false;
    m_commandActive = false;
    m_lastSpeedSent = 0;
}

void CGetSensorData::onMsgASLSetStitchLength(const ASLI::CMsgASLSetStitchLength& message)
{
    setStitchLength(message.getStitchLength());
}

void CGetSensorData::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!parameter || !parameter->hasNumericValue()) {
        return;
    }
    const std::int32_t value = parameter->getValue()->getLong();
    switch (parameter->getId()) {
    case kSewSpeedLimitId:
        if (value > 0 && static_cast<std::uint32_t>(value) > config().maxSpeedMainDrive) {
            m_currentMaxSpeed = static_cast<std::uint32_t>(value);
        }
        break;
    case kIdleSpeedId:
        // A negative idle speed means no lower bound.
        m_minSpeed = static_cast<std::uint32_t>(std::max(value, 0));
        m_idleSpeedSet = true;
        m_lastSpeedSent = 0;
        break;
    default:
        break;
    }
}

}  // namespace ASL
