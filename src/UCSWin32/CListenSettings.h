// Where the TCP host channel listens: address and port from the settings store, with their defaults.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace os {
class CSettingsStore;
}

namespace UCSWin32 {

// Under the key "Software\Velmora\Vxk\UCSWin32": "ListenAddress" (string,
// an IPv4 address; default "127.0.0.1", so only this computer can reach the
// link) and "Port" (DWORD 1 to 65535; default 58099). A value that is
// missing gives the default; one that is unusable gives the default and a
// problem text. The settings are read during the start-up, before lines can
// be traced, so the channel reports the problems when it first opens.
class CListenSettings {
public:
    static constexpr const char* kKey = "Software\\Velmora\\Vxk\\UCSWin32";
    static constexpr const char* kAddressValue = "ListenAddress";
    static constexpr const char* kPortValue = "Port";
    static constexpr const char* kDefaultAddress = "127.0.0.1";
    static constexpr std::uint16_t kDefaultPort = 58099;

    CListenSettings() = default;
    CListenSettings(std::string address, std::uint16_t port);

    static CListenSettings read(os::CSettingsStore& store);

    const std::string& getAddress() const { return m_address; }
    std::uint16_t getPort() const { return m_port; }
    // One text per unusable value.
    const std::vector<std::string>& getProblems() const { return m_problems; }

private:
    std::string m_address{kDefaultAddress};
    std::uint16_t m_port{kDefaultPort};
    std::vector<std::string> m_problems;
};

}  // namespace UCSWin32
