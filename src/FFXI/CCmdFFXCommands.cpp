#include "FFXI/CCmdFFXCommands.h"

#include "CMDI/CCmdSession.h"
#include "OSSI/Assert.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace FFXI {

void CCmdFFXSetWorkFeedMm::CStateReceiver::onMsgFFXWorkFeedStateChanged(const CMsgFFXWorkFeedStateChanged& message)
{
    if (isAttached()) {
        m_command.onState(message);
    }
}

CCmdFFXSetWorkFeedMm::CCmdFFXSetWorkFeedMm() = default;

CCmdFFXSetWorkFeedMm::~CCmdFFXSetWorkFeedMm() = default;

void CCmdFFXSetWorkFeedMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("Mm", m_mm));
}

void CCmdFFXSetWorkFeedMm::doExecute()
{
    const PARI::CNullableValue<std::int32_t> target = CMsgFFXWorkFeedStateChanged::mmToSteps(m_mm);
    if (target.isNull()) {
        traceText("FFX not yet initialized. Missing CMsgFFXWorkFeedStateChanged", TCSI::kError);
        notifyFailed();
        return;
    }
    m_target = target.m_value;
    const MSGI::CMsgRef latest = CMsgFFXWorkFeedStateChanged::getLatest();
    const CMsgFFXWorkFeedStateChanged* state = CMsgFFXWorkFeedStateChanged::asState(latest);
    if (state != nullptr && !state->getWorkFeedSteps().isNull() && state->getWorkFeedSteps().m_value == m_target) {
        notifySuccessful();
        return;
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CStateReceiver>(*this);
    }
    m_receiver->attach();
    sendMsgFFXMoveToPositionSteps(m_target, 0);
}

void CCmdFFXSetWorkFeedMm::onState(const CMsgFFXWorkFeedStateChanged& state)
{
    if (!isRunning()) {
        return;
    }
    const PARI::CNullableValue<std::int32_t>& position = state.getWorkFeedSteps();
    if (!position.isNull() && position.m_value == m_target) {
        m_receiver->detach();
        notifySuccessful();
    }
}

void CCmdFFXSetWorkFeedMm::onCancel()
{
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
}

void CCmdFFXPushPositionMm::doExecute()
{
    const MSGI::CMsgRef latest = CMsgFFXWorkFeedStateChanged::getLatest();
    const CMsgFFXWorkFeedStateChanged* state = CMsgFFXWorkFeedStateChanged::asState(latest);
    if (state == nullptr || state->getWorkFeedSteps().isNull()) {
        notifyFailed();
        return;
    }
    const PARI::CNullableValue<float> mm = state->toMm(state->getWorkFeedSteps().m_value);
    if (mm.isNull() || !CMDI::pushPosition<CFFXPositionContext>(*this, mm.m_value)) {
        notifyFailed();
        return;
    }
    notifySuccessful();
}

CCmdFFXPopPositionMm::CCmdFFXPopPositionMm() = default;

CCmdFFXPopPositionMm::~CCmdFFXPopPositionMm() = default;

void CCmdFFXPopPositionMm::doExecute()
{
    CMDI::CCmdSession* session = getSession();
    auto* positions = session != nullptr ? session->findContext<CFFXPositionContext>() : nullptr;
    if (positions == nullptr) {
        traceText("No Position-Context available. Missing CCmdFFXPushPositionMm", TCSI::kError);
        notifyFailed();
        return;
    }
    float mm = 0.0F;
    if (!positions->pop(mm)) {
        traceText("No Position on Stack", TCSI::kError);
        notifyFailed();
        return;
    }
    if (!VXK_CHECK(m_child == nullptr || !m_child->isRunning(), "CCmdFFXPopPositionMm", 1)) {
        cancelChild(m_child.get());
    }
    m_child = std::make_unique<CCmdFFXSetWorkFeedMm>();
    m_child->setMm(mm);
    attachChild(m_child.get());
    executeChild(m_child.get());
}

void CCmdFFXPopPositionMm::endWithChild()
{
    cancelChild(m_child.get());
    m_child.reset();
    notifySuccessful();
}

void CCmdFFXPopPositionMm::onCancel()
{
    cancelChild(m_child.get());
}

}  // namespace FFXI
