#include "MACI/CCmdMACWaitSystemDoCalibrate.h"

#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "oxf/OMThread.h"

namespace MACI {

class CCmdMACWaitSystemDoCalibrate::CReceiver : public CMsgMACSystemDoCalibrate::CMsgMACSystemDoCalibrateReceiver {
public:
    explicit CReceiver(CCmdMACWaitSystemDoCalibrate& command) : m_command(command) {}
    void onMsgMACSystemDoCalibrate(const CMsgMACSystemDoCalibrate& message) override { m_command.onCalibrate(message); }
    const char* getClassName() const override { return kClassName; }

private:
    CCmdMACWaitSystemDoCalibrate& m_command;
};

void CCmdMACWaitSystemDoCalibrate::CCalibrateContext::onSessionFailed()
{
    m_token.fail();
    m_token.reset();
}

CCmdMACWaitSystemDoCalibrate::CCmdMACWaitSystemDoCalibrate() = default;

CCmdMACWaitSystemDoCalibrate::~CCmdMACWaitSystemDoCalibrate() = default;

void CCmdMACWaitSystemDoCalibrate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PostCalibrate", m_postCalibrate));
}

void CCmdMACWaitSystemDoCalibrate::doExecute()
{
    makeReceiver();
}

void CCmdMACWaitSystemDoCalibrate::onAttached()
{
    const CMDI::CCmdSession* session = getSession();
    if (session != nullptr && session->getThread() == OMThread::getCurrentThread()) {
        makeReceiver();
    }
}

void CCmdMACWaitSystemDoCalibrate::makeReceiver()
{
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CReceiver>(*this);
    }
}

void CCmdMACWaitSystemDoCalibrate::onCalibrate(const CMsgMACSystemDoCalibrate& message)
{
    if (!isRunning() || message.getPostCalibrate() != m_postCalibrate) {
        return;
    }
    CMDI::CCmdSession* session = getSession();
    if (session == nullptr) {
        notifyFailed();
        return;
    }
    auto* context = session->findContext<CCalibrateContext>();
    if (context == nullptr) {
        context = new CCalibrateContext();
        session->addContext(context);
    }
    context->setToken(message.getToken());
    notifySuccessful();
}

}  // namespace MACI
