#include "USSI/CCmdUSSCheckState.h"

namespace USSI {

void CCmdUSSCheckState::makeReceiver()
{
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CReceiver>(*this);
    }
}

}  // namespace USSI
