/*
 * Answers each simulator key message at once with one machine key-state message; repeats are not
 * filtered.
 */
#include "KICS/CKeyInputControl.h"

namespace KICS {

void CKeyInputControl::onMsgUICSimKeyStateChanged(const UICI::CMsgUICSimKeyStateChanged& message)
{
    sendMsgKICKeyStateChanged(static_cast<std::int32_t>(message.getKeyCode()), message.getPressedState());
}

}  // namespace KICS
