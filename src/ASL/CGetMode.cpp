#include "ASL/CGetMode.h"

#include "ASL/CZRGReader.h"
#include "ASL/IZRGFootCB.h"
#include "ASL/CZRGWriter.h"
#include "ASL/IZrgCommandExecutor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ASL {

void CGetMode::checkReply()
{
    const char mode = firstCharacter();
    if (mode != 'a' && mode != 'p') {
        failedOnFirstByte();
        return;
    }
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault,
                mode == 'a' ? "CR:Mode*a****************" : "CR:Mode*p****************");
    if (client() != nullptr) {
        client()->modeIs(mode);
    }
    finish();
}

void CGetMode::readTimeout()
{
    writer().onStreamSent();
    // A foot the line says is absent is not asked again.
    if (getTimeoutCount() < kRepetitions && !reader().isFootAbsent()) {
        countTimeout();
        if (executor() != nullptr) {
            executor()->onCommandTimeout(this, client());
        }
        return;
    }
    if (client() != nullptr) {
        client()->commandTimeout();
    }
    finish();
}

}  // namespace ASL
