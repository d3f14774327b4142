// The emulator's stored values in the settings store, below "Software\Velmora\Vxk".
#pragma once

#include <string>

namespace os {
class CSettingsStore;
}

namespace PFE {

// A value is stored as 8 bytes, an IEEE 754 double, little-endian, of type
// binary. The settings file is outside input: a value of another type or
// length is an Error line and leaves the target unchanged.
class CRegistry {
public:
    static constexpr const char* kBaseKey = "Software\\Velmora\\Vxk";

    explicit CRegistry(os::CSettingsStore& store) : m_store(store) {}

    // Opens (creates when missing) the key `subKey` below the base key.
    bool openKey(const std::string& subKey);
    // False (target unchanged) when the value is missing or not 8 binary bytes.
    bool readDouble(const std::string& subKey, const std::string& valueName, double& target);
    // False, with an Error line, when the value could not be written.
    bool writeDouble(const std::string& subKey, const std::string& valueName, double value);

    static std::string fullKey(const std::string& subKey) { return std::string(kBaseKey) + "\\" + subKey; }

private:
    os::CSettingsStore& m_store;
};

}  // namespace PFE
