// Script commands: the window thread writes what the context help shows now, where a touch in help mode reaches each widget of the shown screen, or every help page the screen's windows name.
#pragma once

#include "UICI/CCmdUICInspect.h"

namespace UICI {

// No attributes: the one line of the help's state (closed, choosing, or the
// page shown with its texts).
class CCmdUICListHelp : public CCmdUICInspect {
public:
    static constexpr const char* kClassName = "CCmdUICListHelp";

    CCmdUICListHelp() : CCmdUICInspect(CMsgUICInspect::kHelp, kClassName) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
};

// No attributes: a line per widget of the shown screen that a touch in help
// mode reaches, with the point and the page.
class CCmdUICListHelpTargets : public CCmdUICInspect {
public:
    static constexpr const char* kClassName = "CCmdUICListHelpTargets";

    CCmdUICListHelpTargets() : CCmdUICInspect(CMsgUICInspect::kHelpTargets, kClassName) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
};

// No attributes: a line per help page the widgets of the screen's windows
// name, the cards of every deck included.
class CCmdUICListHelpKeys : public CCmdUICInspect {
public:
    static constexpr const char* kClassName = "CCmdUICListHelpKeys";

    CCmdUICListHelpKeys() : CCmdUICInspect(CMsgUICInspect::kHelpKeys, kClassName) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
};

}  // namespace UICI
