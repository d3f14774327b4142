#include "ASL/CGetPageSize.h"

#include "ASL/IZRGFootCB.h"

namespace ASL {

void CGetPageSize::checkReply()
{
    if (reply()[0] != letter()) {
        failedOnFirstByte();
        return;
    }
    if (client() != nullptr) {
        client()->pageSizeIs(reply()[1]);
    }
    finish();
}

}  // namespace ASL
