#include "CMDI/CCmdParent.h"

#include "CMDI/CCmdSession.h"
#include "oxf/OMThread.h"

namespace CMDI {

void* CCmdParent::operator new(std::size_t size)
{
    return ::operator new(size);
}

void CCmdParent::operator delete(CCmdParent* command, std::destroying_delete_t)
{
    command->stopNotifier();
    ICmd::destroy(command);
}

void CCmdParent::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

OMThread* CCmdParent::getCallbackThread()
{
    return getSession() != nullptr ? getSession()->getThread() : OMThread::getCurrentThread();
}

void CCmdParent::onCommandFailed()
{
    if (isRunning()) {
        onChildFailed();
    }
}

void CCmdParent::onCommandSuccessful()
{
    if (isRunning()) {
        onChildSucceeded();
    }
}

void CCmdParent::attachChild(ICmd* child)
{
    if (child != nullptr) {
        child->attach(getSession());
    }
}

void CCmdParent::forwardChild(ICmd* child)
{
    if (child != nullptr) {
        child->forwardToChildren();
    }
}

void CCmdParent::cancelChild(ICmd* child)
{
    if (child != nullptr) {
        child->cancel();
    }
}

void CCmdParent::executeChild(ICmd* child)
{
    // A child's report that was under way while this parent was cancelled
    // starts nothing more (an endless repeat of a script the host ended).
    if (child != nullptr && !isCancelled()) {
        child->execute(this);
    }
}

}  // namespace CMDI
