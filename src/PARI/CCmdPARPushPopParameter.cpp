/*
 * Saves parameter states in a list shared by the commands of a session and later requests that one
 * be restored. A push appends and a pop searches from the front, so each id behaves as a queue,
 * not as a stack. After pushes of A1, B and A2, a pop for A requests A1 and leaves B and A2.
 */
#include "PARI/CCmdPARPushPopParameter.h"

#include "PARI/CCurrentValueTable.h"
#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>

namespace PARI {

CCmdPARPushPopParameter::CCmdPARPushPopParameter() : CCmdPARBase(EResolve::kReported, EWriteName::kKeyName)
{
}

void CCmdPARPushPopParameter::describe(SERI::ISerContext& context)
{
    describeParamName(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Push", m_push));
}

void CCmdPARPushPopParameter::doExecute()
{
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    CContext& context = getContext();
    std::vector<CParameterRef>& saved = context.getSaved();
    if (m_push) {
        saved.push_back(getParameter(m_id));
        notifySuccessful();
        return;
    }
    const auto found = std::find_if(saved.begin(), saved.end(), [this](const CParameterRef& entry) {
        // Empty entries carry no id, so they are passed over and stay in the list.
        return !entry.isNull() && entry->getId() == m_id;
    });
    if (found == saved.end()) {
        notifyFailed();
        return;
    }
    // Copied before the erase, which invalidates `found`.
    const CParameterRef restore = *found;
    saved.erase(found);
    context.getSender().sendMsgPARChangeParameter(restore);
    notifySuccessful();
}

CCmdPARPushPopParameter::CContext& CCmdPARPushPopParameter::getContext()
{
    CMDI::CCmdSession* session = getSession();
    // Looking the context up first lets later commands of the session find what earlier ones
    // pushed.
    auto* context = session->findContext<CContext>();
    if (context == nullptr) {
        context = new CContext();
        session->addContext(context);
    }
    return *context;
}

}  // namespace PARI
