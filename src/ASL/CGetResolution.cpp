#include "ASL/CGetResolution.h"

#include "ASL/CZRGWriter.h"
#include "ASL/CZrgVersions.h"
#include "ASL/IZRGFootCB.h"
#include "ASL/IZrgCommandExecutor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

namespace ASL {

CGetResolution::CGetResolution(CZRGReader& reader, CZRGWriter& writer, CZrgVersions& versions, const char* name,
                               char letter)
    : CFixedReplyCommand(reader, writer, name, static_cast<std::uint8_t>(letter), 5, 5000), m_versions(versions)
{
}

void CGetResolution::setRetryMax(std::uint16_t count)
{
    m_retryMax = std::max<std::uint16_t>(count, 1);
}

void CGetResolution::clearMeasurement()
{
    m_matchCount = 0;
    m_mismatchCount = 0;
    m_previous.fill(0);
}

float CGetResolution::decode(const std::uint8_t* bytes)
{
    const std::uint32_t bits = (std::uint32_t{bytes[0]} << 24U) | (std::uint32_t{bytes[1]} << 16U) |
                               (std::uint32_t{bytes[2]} << 8U) | std::uint32_t{bytes[3]};
    return std::bit_cast<float>(bits);
}

void CGetResolution::checkReply()
{
    if (reply()[0] != letter()) {
        store(0.0F);
        failedOnFirstByte();
        return;
    }
    const std::uint8_t* data = reply() + 1;
    if (std::equal(m_previous.begin(), m_previous.end(), data)) {
        ++m_matchCount;
        std::copy_n(data, m_previous.size(), m_previous.begin());
        if (m_matchCount < m_retryMax) {
            sendAgain();
            return;
        }
        const float resolution = decode(data);
        if (!std::isfinite(resolution) || resolution <= 0.0F) {
            // The foot agreed on a value the regulation cannot divide by.
            clearMeasurement();
            store(0.0F);
            failed(getCommandName(), static_cast<char>(letter()));
            return;
        }
        report(resolution);
        return;
    }
    ++m_mismatchCount;
    if (m_mismatchCount > m_retryMax) {
        clearMeasurement();
        failed(getCommandName(), static_cast<char>(letter()));
        return;
    }
    std::copy_n(data, m_previous.size(), m_previous.begin());
    sendAgain();
}

void CGetResolution::sendAgain()
{
    writer().onStreamSent();
    if (executor() != nullptr) {
        executor()->onCommandFailed(this, client());
    }
}

void CGetResolution::report(float resolution)
{
    store(resolution);
    if (client() != nullptr) {
        client()->resolutionIs(resolution);
    }
    finish();
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::ASL, TCSI::kInfo)) {
        std::array<char, 64> line{};
        std::snprintf(line.data(), line.size(), "%s %g",
                      letter() == 'K' ? "ZRG-ResolutionX =" : "ZRG-ResolutionY =", static_cast<double>(resolution));
        TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, line.data());
    }
}

void CGetResolutionX::store(float resolution)
{
    versions().setSensorResolutionX(resolution);
}

void CGetResolutionY::store(float resolution)
{
    versions().setSensorResolutionY(resolution);
}

}  // namespace ASL
