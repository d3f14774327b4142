/*
 * Carries one receive request; the socket can be taken out once, while the buffer is only pointed
 * to.
 */
#include "UCSWin32/evUCSWin32Receive.h"

#include "UCSWin32/CTcpSocket.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(UCSWin32::evUCSWin32Receive, "evUCSWin32Receive", 8);

namespace UCSWin32 {

evUCSWin32Receive::evUCSWin32Receive(std::shared_ptr<CTcpSocket> socket, std::uint8_t* buffer, std::int32_t length)
    : OMEvent(evUCSWin32ReceiveId), m_socket(std::move(socket)), m_buffer(buffer), m_length(length)
{
}

evUCSWin32Receive::~evUCSWin32Receive() = default;

std::shared_ptr<CTcpSocket> evUCSWin32Receive::takeSocket() const
{
    // The member is empty afterwards, so a second call returns null.
    return std::move(m_socket);
}

}  // namespace UCSWin32
