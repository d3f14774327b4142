/*
 * Settles who deletes a transfer shared by its owner and the device: abandon when nothing is
 * pending, otherwise finish once the device is done. Both look at the owner and the pending flag
 * under the mutex, so they agree on which of them deletes.
 */
#include "IOPI/CIicTransfer.h"

#include <utility>

namespace IOPI {

CIicTransfer::CIicTransfer(IOwner& owner, std::vector<std::uint8_t> data) : m_owner(&owner), m_data(std::move(data))
{
}

CIicTransfer::~CIicTransfer() = default;

void CIicTransfer::begin()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_pending = true;
}

void CIicTransfer::abandon(CIicTransfer* transfer)
{
    if (transfer == nullptr) {
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(transfer->m_mutex);
        transfer->m_owner = nullptr;
        if (transfer->m_pending) {
            return;
        }
    }
    // Outside the block above, because the lock must be released before the mutex is destroyed
    // with the transfer.
    delete transfer;
}

void CIicTransfer::onError(std::int32_t code)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_owner != nullptr) {
        m_owner->onTransferError(code);
    }
}

void CIicTransfer::finish()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_pending = false;
        if (m_owner != nullptr) {
            m_owner->onTransferDone(m_data);
            return;
        }
    }
    // Abandoned while the device worked: the last use of this transfer.
    delete this;
}

}  // namespace IOPI
