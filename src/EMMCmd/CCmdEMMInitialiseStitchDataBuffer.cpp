/*
 * Picks one queue operation of the loaded design by Setting, reports the result and then traces
 * what was done. Without a loaded design it fails before the trace.
 */
#include "EMMCmd/CCmdEMMInitialiseStitchDataBuffer.h"

#include "EMMCmd/ScriptCmdSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace EMMCmd {

void CCmdEMMInitialiseStitchDataBuffer::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Setting", m_setting));
}

void CCmdEMMInitialiseStitchDataBuffer::doExecute()
{
    EBYI::IEbyDesign* design = findLoadedDesign();
    if (design == nullptr) {
        notifyFailed();
        return;
    }
    // Serves as both success flag and trace text: Setting 1 makes it "load buffer" and the command
    // succeeds; Setting 3 leaves it null, so the command fails and traces "unknown request".
    const char* done = nullptr;
    switch (m_setting) {
    case 0:
        design->emptyBuffer();
        done = "empty buffer";
        break;
    case 1:
        design->loadBuffer();
        done = "load buffer";
        break;
    case 2:
        design->processBuffer();
        done = "process buffer";
        break;
    default:
        break;
    }
    if (done != nullptr) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
    traceText(done != nullptr ? done : "unknown request", TCSI::kInfo);
}

}  // namespace EMMCmd
