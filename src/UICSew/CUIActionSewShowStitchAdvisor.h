// The sewing screen's action that opens the sewing advisor's window, never while the machine runs.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

#include <cstdint>

namespace UICSew {

class CUICSewStitchAdvisor;

// Registered as a thing, the action holds a reference to itself from its
// build step to its end.
class CUIActionSewShowStitchAdvisor : public UICI::IUIThing, public UICI::IUIAction {
public:
    static constexpr const char* kSource = "CUIActionSewShowStitchAdvisor";
    static constexpr std::int32_t kAssertNoAdvisor = 1;

    // The advisor is not owned; a null one asserts and the action opens nothing.
    explicit CUIActionSewShowStitchAdvisor(CUICSewStitchAdvisor* advisor);

    bool isReady() override;
    void terminate() override;
    void run(float context) override;

private:
    CUICSewStitchAdvisor* m_advisor;
    UICUtil::CThingReference m_reference;
};

}  // namespace UICSew
