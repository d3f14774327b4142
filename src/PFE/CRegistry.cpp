#include "PFE/CRegistry.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "os/CSettingsStore.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace PFE {

namespace {

constexpr std::size_t kDoubleSize = 8;

}  // namespace

bool CRegistry::openKey(const std::string& subKey)
{
    return m_store.createKey(fullKey(subKey));
}

bool CRegistry::readDouble(const std::string& subKey, const std::string& valueName, double& target)
{
    const std::string key = fullKey(subKey);
    std::optional<os::SettingsValue> value = m_store.readValue(key, valueName);
    if (!value) {
        return false;
    }
    if (value->type != os::SettingsType::Binary || value->bytes.size() != kDoubleSize) {
        TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                    "stored value '" + key + "\\" + valueName + "' is no 8-byte binary value, not used");
        return false;
    }
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < kDoubleSize; ++i) {
        bits |= static_cast<std::uint64_t>(value->bytes[i]) << (8U * i);
    }
    target = std::bit_cast<double>(bits);
    return true;
}

bool CRegistry::writeDouble(const std::string& subKey, const std::string& valueName, double value)
{
    const std::string key = fullKey(subKey);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::array<std::uint8_t, kDoubleSize> bytes{};
    for (std::size_t i = 0; i < kDoubleSize; ++i) {
        bytes[i] = static_cast<std::uint8_t>(bits >> (8U * i));
    }
    if (!m_store.writeBinary(key, valueName, bytes)) {
        TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                    "stored value '" + key + "\\" + valueName + "' could not be written");
        return false;
    }
    return true;
}

}  // namespace PFE
