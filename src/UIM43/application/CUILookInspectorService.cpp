#include "UIM43/application/CUILookInspectorService.h"

#include "UIM43/shared/CUIWinRoot.h"
#include "UIM43/application/HelpInspector.h"
#include "UIM43/application/LookInspector.h"

#include "MSGI/COutsideSendScope.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace UIM43 {

void CUILookInspectorService::onMsgUICInspect(const UICI::CMsgUICInspect& message)
{
    std::vector<std::string> lines;
    switch (message.getWhat()) {
    case UICI::CMsgUICInspect::kTree:
        lines = describeTree(screenRootWidget(), ETreeDetail::kWithBindings);
        break;
    case UICI::CMsgUICInspect::kHelp:
        lines = describeHelp();
        break;
    case UICI::CMsgUICInspect::kHelpTargets:
        lines = describeHelpTargets(screenRootWidget());
        break;
    case UICI::CMsgUICInspect::kHelpKeys:
        lines = describeHelpKeys(screenRootWidget());
        break;
    default:
        lines = describeLook(message.getLookName());
        break;
    }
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
