/*
 * Ties the lifetime of the fabric view and the bobbin winder to the sub-application's life cycle,
 * between isReady and terminateThings.
 */
#include "UICSim/CUISimulation.h"

#include "UICSim/CSimFabricObserver.h"
#include "UICSim/CUICSimBobbinWinder.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"

namespace UICSim {

CUISimulation::CUISimulation() = default;

CUISimulation::~CUISimulation()
{
    // Runs before the members are destroyed, which happens after this body.
    stopDispatching();
}

bool CUISimulation::isReady()
{
    // Each null check keeps an object that already exists, so a repeated call replaces nothing.
    if (m_fabric == nullptr) {
        m_fabric = std::make_unique<CSimFabricObserver>();
    }
    if (m_bobbinWinder == nullptr) {
        m_bobbinWinder = std::make_unique<CUICSimBobbinWinder>();
    }
    return true;
}

void CUISimulation::initializeStep(UICI::CUIConfirmationToken* token)
{
    container().initialize(token);
}

void CUISimulation::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    if (token != nullptr) {
        token->release();
    }
}

void CUISimulation::terminateThings()
{
    m_bobbinWinder.reset();
    m_fabric.reset();
    IUISubApp::terminateThings();
}

}  // namespace UICSim
