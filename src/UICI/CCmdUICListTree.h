// Script command: the window thread writes the lines of the shown widget tree.
#pragma once

#include "UICI/CCmdUICInspect.h"

namespace UICI {

// No attributes.
class CCmdUICListTree : public CCmdUICInspect {
public:
    static constexpr const char* kClassName = "CCmdUICListTree";

    CCmdUICListTree() : CCmdUICInspect(CMsgUICInspect::kTree, kClassName) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
};

}  // namespace UICI
