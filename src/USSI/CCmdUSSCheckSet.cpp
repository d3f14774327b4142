#include "USSI/CCmdUSSCheckSet.h"

namespace USSI {

void CCmdUSSCheckSet::makeReceiver()
{
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CReceiver>(*this);
    }
}

}  // namespace USSI
