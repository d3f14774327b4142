/*
 * Writes one flag as 0 or 1 and notifies the observers after a change.
 */
#include "UIF/CUIFPresentationModel.h"

namespace UIF {

void CUIFDefaultPresentationModel::store(std::uint8_t& flag, bool value)
{
    const std::uint8_t next = value ? 1 : 0;
    if (flag == next) {
        return;
    }
    flag = next;
    notifyObservers();
}

}  // namespace UIF
