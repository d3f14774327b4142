/*
 * Carries one send request with its own bytes and a socket that can be taken out once.
 */
#include "UCSWin32/evUCSWin32Send.h"

#include "UCSWin32/CTcpSocket.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(UCSWin32::evUCSWin32Send, "evUCSWin32Send", 8);

namespace UCSWin32 {

// `buffer` must hold `length` readable bytes only during this call, because they are copied here.
evUCSWin32Send::evUCSWin32Send(std::shared_ptr<CTcpSocket> socket, const std::uint8_t* buffer, std::int32_t length,
                               std::int32_t requestLength)
    : OMEvent(evUCSWin32SendId),
      m_socket(std::move(socket)),
      m_bytes(buffer, buffer + length),
      m_requestLength(requestLength)
{
}

evUCSWin32Send::~evUCSWin32Send() = default;

std::shared_ptr<CTcpSocket> evUCSWin32Send::takeSocket() const
{
    return std::move(m_socket);
}

}  // namespace UCSWin32
