/*
 * Registers the creators of the seven stitch-regulator message classes in one call.
 */
#include "ASLI/MessageCreators.h"

#include "ASLI/CMsgASLDisableTieOn.h"
#include "ASLI/CMsgASLFabricMovedTooFast.h"
#include "ASLI/CMsgASLRange.h"
#include "ASLI/CMsgASLSetStitchLength.h"
#include "ASLI/CMsgASLSew.h"
#include "ASLI/CMsgASLSewActive.h"
#include "ASLI/CMsgASLSewResult.h"

namespace ASLI {

void registerMessageCreators()
{
    // Each class needs its own line here, even one that no component sends, since scripts and the
    // host link make messages by name.
    CMsgASLSew::registerCreator();
    CMsgASLFabricMovedTooFast::registerCreator();
    CMsgASLSewResult::registerCreator();
    CMsgASLSetStitchLength::registerCreator();
    CMsgASLRange::registerCreator();
    CMsgASLSewActive::registerCreator();
    CMsgASLDisableTieOn::registerCreator();
}

}  // namespace ASLI
