#include "UCSWin32/evUCSWin32Accept.h"

#include "UCSWin32/CTcpSocket.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(UCSWin32::evUCSWin32Accept, "evUCSWin32Accept", 8);

namespace UCSWin32 {

evUCSWin32Accept::evUCSWin32Accept(std::shared_ptr<CTcpSocket> listening)
    : OMEvent(evUCSWin32AcceptId), m_listening(std::move(listening))
{
}

evUCSWin32Accept::~evUCSWin32Accept() = default;

std::shared_ptr<CTcpSocket> evUCSWin32Accept::takeSocket() const
{
    return std::move(m_listening);
}

}  // namespace UCSWin32
