/*
 * Keeps the sockets of an accept request inside the event until a helper takes them out.
 */
#include "UCSWin32/evUCSWin32Accept.h"

#include "UCSWin32/CTcpSocket.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(UCSWin32::evUCSWin32Accept, "evUCSWin32Accept", 8);

namespace UCSWin32 {

evUCSWin32Accept::evUCSWin32Accept(std::shared_ptr<CTcpSocket> listening, std::shared_ptr<CTcpSocket> waiting)
    : OMEvent(evUCSWin32AcceptId), m_listening(std::move(listening)), m_waiting(std::move(waiting))
{
}

evUCSWin32Accept::~evUCSWin32Accept() = default;

std::shared_ptr<CTcpSocket> evUCSWin32Accept::takeSocket() const
{
    // Moving empties the mutable member although the method is const, so a second call returns
    // null.
    return std::move(m_listening);
}

std::shared_ptr<CTcpSocket> evUCSWin32Accept::takeWaitingHost() const
{
    return std::move(m_waiting);
}

}  // namespace UCSWin32
