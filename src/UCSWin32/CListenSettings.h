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
//
// A program run by a test harness is asked through the environment variable
// VXK_HOST_LINK_PORT_FILE to listen on a port the system hands out instead
// (`listenOnAnyPort`): it writes the port it got into the file that variable
// names, so that parallel runs never race for a port chosen in advance.
class CListenSettings {
public:
    static constexpr const char* kKey = "Software\\Velmora\\Vxk\\UCSWin32";
    static constexpr const char* kAddressValue = "ListenAddress";
    static constexpr const char* kPortValue = "Port";
    static constexpr const char* kDefaultAddress = "127.0.0.1";
    static constexpr std::uint16_t kDefaultPort = 58099;
    static constexpr const char* kPortFileVariable = "VXK_HOST_LINK_PORT_FILE";

    CListenSettings() = default;
    CListenSettings(std::string address, std::uint16_t port);

    static CListenSettings read(os::CSettingsStore& store);
    // `read`, then `listenOnAnyPort` when the environment names a port file.
    static CListenSettings readForProgram(os::CSettingsStore& store);

    // Port 0 (the system chooses), and the file that learns the port once bound.
    void listenOnAnyPort(std::string portFile);

    const std::string& getAddress() const { return m_address; }
    std::uint16_t getPort() const { return m_port; }
    // One text per unusable value.
    const std::vector<std::string>& getProblems() const { return m_problems; }
    // Empty unless `listenOnAnyPort` was asked for.
    const std::string& getPortFile() const { return m_portFile; }

private:
    std::string m_address{kDefaultAddress};
    std::uint16_t m_port{kDefaultPort};
    std::vector<std::string> m_problems;
    std::string m_portFile;
};

}  // namespace UCSWin32
