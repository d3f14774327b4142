/*
 * Makes the panel's models and actions and returns them as toolkit base types, so that code
 * building the panel needs none of the concrete headers. The factories keep no pointer to what
 * they make. Fabric queries go to the sub-application on each call, because it makes the observer
 * in isReady and deletes it in terminateThings.
 */
#include "UICSim/CUISimWin.h"

#include "UICSim/CSimFabricObserver.h"
#include "UICSim/CUICSimModelPFEItem.h"
#include "UICSim/CUISimActionEncoder.h"
#include "UICSim/CUISimActionKey.h"
#include "UICSim/CUISimActionOpenEbyStitchFolder.h"
#include "UICSim/CUISimActionTerminate.h"
#include "UICSim/CUISimModelContextHelp.h"
#include "UICSim/CUISimModelKeyLED.h"
#include "UICSim/CUISimulation.h"

namespace UICSim {

CUISimWin::~CUISimWin() = default;

UIF::CUIFValueModel* CUISimWin::createModelPFEItem(const std::string& itemId)
{
    // Two calls with the same id give two separate models, each registered as a receiver for that
    // item.
    return new CUICSimModelPFEItem(itemId);
}

UIF::IUIFActionPosCB* CUISimWin::createActionKey(std::uint16_t keyCode, bool pressedState)
{
    return new CUISimActionKey(keyCode, pressedState);
}

UIF::IUIFActionCB* CUISimWin::createActionEncoder(std::uint16_t encoderCode, std::int32_t delta)
{
    return new CUISimActionEncoder(encoderCode, delta);
}

UIF::CUIFPresentationModel* CUISimWin::createModelKeyLED(std::int32_t ledId)
{
    return new CUISimModelKeyLED(ledId);
}

UIF::IUIFActionCB* CUISimWin::createActionTerminate()
{
    return new CUISimActionTerminate();
}

UIF::IUIFActionCB* CUISimWin::createActionOpenEbyStitchFolder()
{
    return new CUISimActionOpenEbyStitchFolder();
}

UIF::CUIFPresentationModel* CUISimWin::createModelContextHelp()
{
    return new CUISimModelContextHelp();
}

UIF::CUIFValueModel* CUISimWin::fabricModel()
{
    CSimFabricObserver* const fabric = m_app.fabricObserver();
    return fabric != nullptr ? fabric->fabricModel() : nullptr;
}

CSimFabricObserver* CUISimWin::fabricObserver()
{
    return m_app.fabricObserver();
}

}  // namespace UICSim
