/*
 * Keeps a map from test id to status model, filled by the status messages. The first report of a
 * test makes its model and later ones update it in place, so `statusModel` answers the same
 * pointer until `releaseAll`. The map owns one reference per model, given back on de-initialise,
 * terminate or destruction.
 */
#include "UICSrc/CUICSrcModelPTStatusFactory.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"
#include "UICI/CUIConfirmationToken.h"

#include <string>

namespace UICSrc {

void CUICSrcModelPTStatusFactory::CUICSrcModelPTStatus::update(bool isEnabled, std::int32_t status)
{
    if (isEnabled == m_isEnabled && status == m_status) {
        return;
    }
    m_isEnabled = isEnabled;
    m_status = status;
    notifyObservers();
}

CUICSrcModelPTStatusFactory::~CUICSrcModelPTStatusFactory()
{
    releaseAll();
}

void CUICSrcModelPTStatusFactory::onMsgSRCProductionTestStatus(const SRCI::CMsgSRCProductionTestStatus& message)
{
    const auto found = m_models.find(message.getTest());
    if (found != m_models.end()) {
        found->second->update(message.getIsEnabled(), message.getStatus());
        return;
    }
    // Tested after the lookup, so with 256 models the known tests still update and only a new id
    // is refused.
    if (m_models.size() >= kMaxTests) {
        TCSI::trace(TCSI::Channel::UICSrc, TCSI::kError, TCSI::kProcessing,
                    "Production-test status refused, too many tests: " + std::to_string(message.getTest()));
        return;
    }
    auto* model = new CUICSrcModelPTStatus(message.getTest(), message.getIsEnabled(), message.getStatus());
    model->retain();
    m_models.emplace(message.getTest(), model);
}

void CUICSrcModelPTStatusFactory::deinitialize(UICI::CUIConfirmationToken* token)
{
    releaseAll();
    if (token != nullptr) {
        token->release();
    }
}

void CUICSrcModelPTStatusFactory::terminate()
{
    releaseAll();
}

CUICSrcModelPTStatusFactory::CUICSrcModelPTStatus* CUICSrcModelPTStatusFactory::statusModel(std::int32_t test) const
{
    const auto found = m_models.find(test);
    return found != m_models.end() ? found->second : nullptr;
}

void CUICSrcModelPTStatusFactory::releaseAll()
{
    for (auto& entry : m_models) {
        entry.second->release();
    }
    // Emptying the map keeps a later call, such as the destructor's after `terminate`, from
    // releasing a model twice.
    m_models.clear();
}

}  // namespace UICSrc
