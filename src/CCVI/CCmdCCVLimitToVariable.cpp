#include "CCVI/CCmdCCVLimitToVariable.h"

#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace CCVI {

class CCmdCCVLimitToVariable::CLimitReceiver : public CMsgCCVLimit::CMsgCCVLimitReceiver {
public:
    explicit CLimitReceiver(CCmdCCVLimitToVariable& command) : m_command(command) {}
    void onMsgCCVLimit(const CMsgCCVLimit& message) override { m_command.onLimit(message); }
    const char* getClassName() const override { return kClassName; }

private:
    CCmdCCVLimitToVariable& m_command;
};

CCmdCCVLimitToVariable::CCmdCCVLimitToVariable() = default;

CCmdCCVLimitToVariable::~CCmdCCVLimitToVariable()
{
    unregister();
}

void CCmdCCVLimitToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Max", m_max));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Permanent", m_permanent));
}

void CCmdCCVLimitToVariable::doExecute()
{
    setVariable(CMsgCCVLimit::CLimitManager::getInstance().getLimit(m_name, m_max));
    if (m_permanent && !m_registered) {
        if (m_receiver == nullptr) {
            m_receiver = std::make_unique<CLimitReceiver>(*this);
        }
        CMsgCCVLimit::CLimitManager::getInstance().registerReceiver(m_receiver.get(), true, m_name);
        m_registered = true;
    }
    notifySuccessful();
}

void CCmdCCVLimitToVariable::onLimit(const CMsgCCVLimit& message)
{
    if (m_registered && message.isMax() == m_max) {
        setVariable(message.getValue());
    }
}

void CCmdCCVLimitToVariable::onCancel()
{
    unregister();
}

void CCmdCCVLimitToVariable::unregister()
{
    if (m_registered) {
        CMsgCCVLimit::CLimitManager::getInstance().registerReceiver(m_receiver.get(), false, m_name);
        m_registered = false;
    }
}

void CCmdCCVLimitToVariable::setVariable(double value)
{
    if (getSession() != nullptr) {
        getSession()->getVariableContext(true)->setVariable(m_variable, value);
    }
}

}  // namespace CCVI
