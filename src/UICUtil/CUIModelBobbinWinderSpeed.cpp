#include "UICUtil/CUIModelBobbinWinderSpeed.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIParamValues.h"
#include "UICI/CUIParameters.h"
#include "UICI/CUIThingContainer.h"

namespace UICUtil {

CUIModelBobbinWinderSpeed::CUIModelBobbinWinderSpeed(OMThread* thread)
    : IUIReactiveAndMsgHandler(thread, "CUIModelBobbinWinderSpeed")
{
}

CUIModelBobbinWinderSpeed::~CUIModelBobbinWinderSpeed()
{
    stopDispatching();
    leaveBus();
    // Never terminated: the build step's reference goes with the model.
    m_reference.give(*this);
    m_parameters.reset();
}

void CUIModelBobbinWinderSpeed::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!m_enabled || !parameter || parameter->getId() != kWinderActivatedId) {
        return;
    }
    takeState(parameter);
}

void CUIModelBobbinWinderSpeed::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& /*message*/)
{
    if (!m_enabled) {
        return;
    }
    const PARI::CParameterRef stored = PARI::getParameter(kWinderActivatedId);
    if (stored) {
        takeState(stored);
    }
}

void CUIModelBobbinWinderSpeed::takeState(const PARI::CParameterRef& parameter)
{
    const PARI::CVariant* const state = UICI::CUIParamValues::effective(parameter);
    // A state that is no plain value (a host may broadcast any type) is not read.
    if (state == nullptr || !state->isScalar()) {
        return;
    }
    m_winderOn = state->getBool();
    notifyObservers();
}

bool CUIModelBobbinWinderSpeed::isReady()
{
    m_reference.take(*this);
    if (m_parameters == nullptr) {
        m_parameters = std::make_unique<UICI::CUIParameters>();
    }
    return container().isReady();
}

void CUIModelBobbinWinderSpeed::initializeStep(UICI::CUIConfirmationToken* token)
{
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver::setListening(kWinderActivatedId, true);
    setServing(kWinderActivatedId, true);
    container().initialize(token);
}

void CUIModelBobbinWinderSpeed::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    container().deinitialize(token);
}

void CUIModelBobbinWinderSpeed::terminateThings()
{
    container().terminate();
    m_reference.give(*this);
}

void CUIModelBobbinWinderSpeed::destroySelf()
{
    m_parameters.reset();
}

}  // namespace UICUtil
