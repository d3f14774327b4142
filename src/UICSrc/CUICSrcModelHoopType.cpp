/*
 * Turns each hoop report into the model's value and notifies only when the type differs.
 */
#include "UICSrc/CUICSrcModelHoopType.h"

namespace UICSrc {

void CUICSrcModelHoopType::onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message)
{
    const auto type = static_cast<float>(message.getHoopType());
    if (type != m_type) {
        m_type = type;
        notifyObservers();
    }
}

}  // namespace UICSrc
