// The base of the notifications the machine sends the host: each writes its one record.
#pragma once

#include <string>

namespace ADX {

class CProxyCommand {
public:
    CProxyCommand() = default;
    virtual ~CProxyCommand() = default;

    CProxyCommand(const CProxyCommand&) = delete;
    CProxyCommand& operator=(const CProxyCommand&) = delete;

    // Clears `out` and writes the notification's record into it.
    virtual void writeRecord(std::string& out) const = 0;
};

}  // namespace ADX
