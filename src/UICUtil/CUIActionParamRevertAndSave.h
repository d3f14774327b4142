// The button action that lets every parameter fall back to its default value and stores that state: clear the temporary values, clear the user values, save.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/CUIActionContainer.h"

namespace UICUtil {

// Its three actions are made in its build step; registered as a thing of its
// sub-application, it holds a reference to itself from then to its end; the
// last release deletes it.
class CUIActionParamRevertAndSave : public UICI::CUIActionContainer {
public:
    CUIActionParamRevertAndSave() = default;

    // Makes and registers the clear of layer 2 (TEMP), the clear of layer 1
    // (USER) and the save, in this order, once; answers what they answer.
    bool isReady() override;
    // Ends its things, then gives its own reference back.
    void terminate() override;
    void destroySelf() override;

private:
    CThingReference m_reference;
};

}  // namespace UICUtil
