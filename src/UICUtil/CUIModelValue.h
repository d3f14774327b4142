// A plain value model that a sub-application can register as a user-interface thing, which keeps it alive while registered.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIThing.h"
#include "UIF/CUIFValueModel.h"

namespace UICUtil {

// Value and reference value 0, limits 0 and 1, enabled and visible. The
// build step takes a reference to the model, the end gives it back.
class CUIModelValue : public UIF::CUIFDefaultValueModel, public UICI::IUIThing {
public:
    CUIModelValue() = default;

    bool isReady() override;
    void terminate() override;

private:
    CThingReference m_reference;
};

}  // namespace UICUtil
