#include "UIM43/CUILookInspectorService.h"

#include "UIM43/CUIWinRoot.h"
#include "UIM43/LookInspector.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace UIM43 {

void CUILookInspectorService::onMsgUICInspect(const UICI::CMsgUICInspect& message)
{
    const std::vector<std::string> lines = message.getWhat() == UICI::CMsgUICInspect::kTree
                                               ? describeTree(screenRootWidget())
                                               : describeLook(message.getLookName());
    bool found = true;
    for (const std::string& line : lines) {
        const bool error = line.rfind("Error: ", 0) == 0;
        found = found && !error;
        TCSI::trace(TCSI::Channel::UICM2, error ? TCSI::kError : TCSI::kInfo, TCSI::kDefault, line);
    }
    sendMsgUICInspected(message.getRequest(), found);
}

}  // namespace UIM43
