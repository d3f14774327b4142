#include "UIM43/CUILookInspectorService.h"

#include "UIM43/CUIWinRoot.h"
#include "UIM43/LookInspector.h"

#include "MSGI/COutsideSendScope.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace UIM43 {

void CUILookInspectorService::onMsgUICInspect(const UICI::CMsgUICInspect& message)
{
    const std::vector<std::string> lines = message.getWhat() == UICI::CMsgUICInspect::kTree
                                               ? describeTree(screenRootWidget(), ETreeDetail::kWithBindings)
                                               : describeLook(message.getLookName());
    bool found = true;
    for (const std::string& line : lines) {
        const bool error = line.rfind("Error: ", 0) == 0;
        found = found && !error;
        TCSI::trace(TCSI::Channel::UICM2, error ? TCSI::kError : TCSI::kInfo, TCSI::kDefault, line);
    }
    // A script asked: while the answers' pool is down to its reserve the
    // answer is refused (the asking command then runs to its time-out).
    static TCSI::COutsideDoor door(TCSI::Channel::UICM2, "Look inspector answer");
    const MSGI::COutsideSendScope outside(door);
    sendMsgUICInspected(message.getRequest(), found);
}

}  // namespace UIM43
