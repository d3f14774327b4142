/*
 * Succeeds when the reply's first byte repeats the command letter, otherwise fails.
 */
#include "ASL/CGetSurfaceQuality.h"

#include "ASL/IZRGFootCB.h"

namespace ASL {

void CGetSurfaceQuality::checkReply()
{
    if (reply()[0] != letter()) {
        failedOnFirstByte();
        return;
    }
    succeed();
}

}  // namespace ASL
