// Script command: the window thread writes the lines of a named look.
#pragma once

#include "UICI/CCmdUICInspect.h"

namespace UICI {

// "Name": the look (a generated window's or a shared one). An unknown name
// is one Error line and fails the command.
class CCmdUICInspectLook : public CCmdUICInspect {
public:
    static constexpr const char* kClassName = "CCmdUICInspectLook";

    CCmdUICInspectLook() : CCmdUICInspect(CMsgUICInspect::kLook, kClassName) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
};

}  // namespace UICI
