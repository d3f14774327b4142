// The button action that has the owners of the parameters store their current settings.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/CUIActionContainer.h"

#include "PARI/CMsgPARSaveParameterSettings.h"

namespace UICUtil {

// Registered as a thing of its sub-application, it holds a reference to
// itself from its build step to its end; the last release deletes it.
class CUIActionParamApplyAndSave : public UICI::CUIActionContainer,
                                   public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender {
public:
    CUIActionParamApplyAndSave() = default;

    // Only the save request: the actions of its list are not run.
    void run(float context) override;

    // Answers what its things answer.
    bool isReady() override;
    // Ends its things, then gives its own reference back.
    void terminate() override;
    void destroySelf() override;

    const char* getClassName() const override { return "CUIActionParamApplyAndSave"; }

protected:
    // Taken once however often the container asks.
    void holdSelf() { m_reference.take(*this); }

private:
    CThingReference m_reference;
};

}  // namespace UICUtil
