#include "ASL/CGetLed.h"

#include "ASL/IZRGFootCB.h"

namespace ASL {

void CGetLed::checkReply()
{
    if (reply()[0] != letter() || reply()[1] > 1) {
        failedOnFirstByte();
        return;
    }
    if (client() != nullptr) {
        client()->ledIsOn(reply()[1] == 1);
    }
    finish();
}

}  // namespace ASL
