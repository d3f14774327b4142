// Answers scripts' questions about looks on the window thread: the lines of a named look, of the shown tree or of the context help, as Info lines.
#pragma once

#include "UICI/CMsgUICInspect.h"
#include "UICI/CMsgUICInspected.h"

namespace UIM43 {

// Bound to the thread that makes it (the window thread). Each question
// writes its lines (`describeLook`, `describeTree` of the screen's root
// widget, `describeHelp` or `describeHelpTargets`) as Info lines on "UICM2", an unknown look's line as an Error line,
// and answers with `CMsgUICInspected`.
class CUILookInspectorService : public UICI::CMsgUICInspect::CMsgUICInspectReceiver,
                                public UICI::CMsgUICInspected::CMsgUICInspectedSender {
public:
    void onMsgUICInspect(const UICI::CMsgUICInspect& message) override;
    const char* getClassName() const override { return "CUILookInspectorService"; }
};

}  // namespace UIM43
