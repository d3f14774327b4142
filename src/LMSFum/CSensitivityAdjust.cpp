#include "LMSFum/CSensitivityAdjust.h"

#include "LMSFum/CLMSFumConfiguration.h"

#include "IOPI/IAnalogOutput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace LMSFum {

namespace {

void reportMissing(const char* name)
{
    TCSI::trace(TCSI::Channel::LMS, TCSI::kError, TCSI::kDefault, std::string("I/O point ") + name + " not found");
}

IOPI::IIOPoint* lookUp(const char* name)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr || !points->existsIOPoint(name)) {
        return nullptr;
    }
    return points->getIOPoint(name);
}

// Availability, opening and the first value of one channel output.
bool openChannel(IOPI::IAnalogOutput* output, std::int32_t value)
{
    return output != nullptr && output->isAvailable() && output->open() &&
           output->write(static_cast<std::uint32_t>(std::max(value, 0)));
}

}  // namespace

bool CSensitivityAdjust::resolveRelations()
{
    m_channelA = IOPI::toAnalogOutput(lookUp(kChannelAName));
    m_channelB = IOPI::toAnalogOutput(lookUp(kChannelBName));
    m_filter = IOPI::toDigitalOutput(lookUp(kFilterName));
    if (m_channelA == nullptr) {
        reportMissing(kChannelAName);
    }
    if (m_channelB == nullptr) {
        reportMissing(kChannelBName);
    }
    if (m_filter == nullptr) {
        reportMissing(kFilterName);
    }
    return m_channelA != nullptr && m_channelB != nullptr && m_filter != nullptr;
}

void CSensitivityAdjust::readStoredValues(const CLMSFumConfiguration& configuration)
{
    m_storedA = configuration.getStoredSensitivityA();
    m_storedB = configuration.getStoredSensitivityB();
}

void CSensitivityAdjust::initialize(SYMI::CTokenRef token)
{
    bool succeeded = openChannel(m_channelA, m_storedA);
    const std::int32_t maxA = m_channelA != nullptr ? m_channelA->getMaxRange() : 0;
    succeeded = openChannel(m_channelB, m_storedB) && succeeded;
    const std::int32_t maxB = m_channelB != nullptr ? m_channelB->getMaxRange() : 0;
    m_maxSensitivity = maxA;
    if (maxA != maxB) {
        TCSI::trace(TCSI::Channel::LMS, TCSI::kError, TCSI::kDefault,
                    "Upper limits of the channels differ: " + std::to_string(maxA) + " and " + std::to_string(maxB));
        m_maxSensitivity = std::min(maxA, maxB);
    }
    succeeded = m_filter != nullptr && m_filter->isAvailable() && m_filter->open() && succeeded;
    if (m_filter != nullptr) {
        m_filter->write(0);
    }
    if (!succeeded) {
        TCSI::trace(TCSI::Channel::LMS, TCSI::kError, TCSI::kDefault, "Sensor outputs could not be initialised");
        token.fail();
    }
}

void CSensitivityAdjust::setSensitivityA(std::int32_t value)
{
    setSensitivity(m_channelA, "setSensitivityA( ", value);
}

void CSensitivityAdjust::setSensitivityB(std::int32_t value)
{
    setSensitivity(m_channelB, "setSensitivityB( ", value);
}

void CSensitivityAdjust::switchFilterOn()
{
    if (m_filter != nullptr) {
        m_filter->write(1);
    }
}

void CSensitivityAdjust::setSensitivity(IOPI::IAnalogOutput* output, const char* name, std::int32_t value)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::LMS, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::LMS, TCSI::kInfo, TCSI::kDefault, name + std::to_string(value) + ");");
    }
    if (output != nullptr) {
        output->write(static_cast<std::uint32_t>(std::max(value, 0)));
    }
}

}  // namespace LMSFum
