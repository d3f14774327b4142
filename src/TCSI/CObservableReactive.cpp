#include "TCSI/CObservableReactive.h"

#include "BTI/ITypedWriter.h"
#include "TCSI/CObservablesAdmin.h"
#include "oxf/OMThread.h"

#include <string>

namespace TCSI {

CObservableReactive::CObservableReactive(OMThread* thread, const char* name) : OMReactive(thread), m_name(name)
{
    CObservablesAdmin::getInstance().addReactiveObservable(this);
}

CObservableReactive::~CObservableReactive()
{
    withdrawObservable();
}

void CObservableReactive::withdrawObservable()
{
    if (m_listed) {
        m_listed = false;
        CObservablesAdmin::getInstance().removeReactiveObservable(this);
    }
}

bool CObservableReactive::startBehavior()
{
    m_started = true;
    if (OMThread* thread = getThread()) {
        m_threadId = thread->getOsThreadId();
    }
    if (m_name == nullptr) {
        m_name = getReactiveName();
    }
    return OMReactive::startBehavior();
}

void CObservableReactive::writeTo(BTI::ITypedWriter& writer) const
{
    const OMState& root = getRootState();
    if (root.getChildren().empty()) {
        return;
    }
    writer.writeULong(m_threadId);
    writer.writeText(m_name != nullptr ? m_name : "???");
    const OMState* active = root.getActiveChild();
    if (!m_started || active == nullptr) {
        writer.writeText("not started");
        return;
    }
    // The state's class is named by the convention "<machine>_<state>", from
    // the explicit names of the machine and the state.
    const std::string className = std::string(getReactiveName()) + "_" + active->getName();
    writer.writeText(className.c_str());
}

}  // namespace TCSI
