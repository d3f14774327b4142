#include "TCSI/CObservableReactive.h"

#include "BTI/ClassName.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/CObservablesAdmin.h"
#include "oxf/OMThread.h"

#include <string>
#include <typeinfo>

namespace TCSI {

CObservableReactive::CObservableReactive(OMThread* thread, const char* name) : OMReactive(thread), m_name(name)
{
    CObservablesAdmin::getInstance().addReactiveObservable(this);
}

CObservableReactive::~CObservableReactive()
{
    CObservablesAdmin::getInstance().removeReactiveObservable(this);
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
    const std::string className = BTI::getClassName(typeid(*active));
    writer.writeText(className.c_str());
}

}  // namespace TCSI
