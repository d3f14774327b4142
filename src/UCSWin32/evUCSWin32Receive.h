// Receive exactly a length of bytes from the host (to the accept-and-receive helper).
#pragma once

#include "UCSWin32/UCSWin32EventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstdint>
#include <memory>

namespace UCSWin32 {

class CTcpSocket;

// The helper receives into a buffer of its own; the bytes reach `buffer`
// only under the channel lock and only while the receive is still pending,
// so a receive that ends after the link was reported lost writes nothing.
class evUCSWin32Receive : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evUCSWin32Receive(std::shared_ptr<CTcpSocket> socket, std::uint8_t* buffer, std::int32_t length);
    ~evUCSWin32Receive() override;

    const char* getClassName() const override { return "evUCSWin32Receive"; }
    // The helper takes the socket out, so that it is closed as soon as the
    // helper is done with it rather than when the event is deleted.
    std::shared_ptr<CTcpSocket> takeSocket() const;
    std::uint8_t* getBuffer() const { return m_buffer; }
    std::int32_t getLength() const { return m_length; }

private:
    mutable std::shared_ptr<CTcpSocket> m_socket;
    std::uint8_t* m_buffer{nullptr};
    std::int32_t m_length{0};
};

}  // namespace UCSWin32
