// Send bytes to the host (to the send helper).
#pragma once

#include "UCSWin32/UCSWin32EventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace UCSWin32 {

class CTcpSocket;

// Carries a copy of the bytes: the protocol may drop its buffer as soon as
// the link is reported lost, while the helper may still be inside `send`.
// The bytes may be the rest of a request whose beginning already went out
// at once; the request's whole length is reported when they have gone.
class evUCSWin32Send : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evUCSWin32Send(std::shared_ptr<CTcpSocket> socket, const std::uint8_t* buffer, std::int32_t length,
                   std::int32_t requestLength);
    ~evUCSWin32Send() override;

    const char* getClassName() const override { return "evUCSWin32Send"; }
    // The helper takes the socket out, so that it is closed as soon as the
    // helper is done with it rather than when the event is deleted.
    std::shared_ptr<CTcpSocket> takeSocket() const;
    const std::vector<std::uint8_t>& getBytes() const { return m_bytes; }
    std::int32_t getRequestLength() const { return m_requestLength; }

private:
    mutable std::shared_ptr<CTcpSocket> m_socket;
    std::vector<std::uint8_t> m_bytes;
    std::int32_t m_requestLength{0};
};

}  // namespace UCSWin32
