#include "UCSWin32/CListenSettings.h"

#include "os/CSettingsStore.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <optional>
#include <utility>

namespace UCSWin32 {

namespace {

bool isIpv4Address(const std::string& text)
{
    in_addr address{};
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

}  // namespace

CListenSettings::CListenSettings(std::string address, std::uint16_t port) : m_address(std::move(address)), m_port(port)
{
}

CListenSettings CListenSettings::read(os::CSettingsStore& store)
{
    CListenSettings settings;
    if (store.valueExists(kKey, kAddressValue)) {
        const std::optional<std::string> address = store.readString(kKey, kAddressValue);
        if (address && isIpv4Address(*address)) {
            settings.m_address = *address;
        } else {
            settings.m_problems.push_back(std::string("Setting ") + kAddressValue +
                                          " is not an IPv4 address; the host link listens on " + kDefaultAddress);
        }
    }
    if (store.valueExists(kKey, kPortValue)) {
        const std::optional<std::uint32_t> port = store.readDword(kKey, kPortValue);
        if (port && *port >= 1 && *port <= 65535) {
            settings.m_port = static_cast<std::uint16_t>(*port);
        } else {
            settings.m_problems.push_back(std::string("Setting ") + kPortValue +
                                          " is not a DWORD from 1 to 65535; the host link uses port " +
                                          std::to_string(kDefaultPort));
        }
    }
    return settings;
}

CListenSettings CListenSettings::readForProgram(os::CSettingsStore& store)
{
    CListenSettings settings = read(store);
    const char* portFile = std::getenv(kPortFileVariable);
    if (portFile != nullptr && *portFile != '\0') {
        settings.listenOnAnyPort(portFile);
    }
    return settings;
}

void CListenSettings::listenOnAnyPort(std::string portFile)
{
    m_port = 0;
    m_portFile = std::move(portFile);
}

}  // namespace UCSWin32
