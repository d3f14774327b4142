/*
 * Packs three independent skip flags into one message and streams them by name.
 */
#include "NBCI/CMsgNBCSkipStitch.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(NBCI::CMsgNBCSkipStitch, "CMsgNBCSkipStitch", 8);

namespace NBCI {

// The parameters run actual, next, last, not in stitch order; all three are bool, so swapped
// arguments compile without an error. For example (false, true, false) marks only the next stitch.
std::uint32_t CMsgNBCSkipStitch::CMsgNBCSkipStitchSender::sendMsgNBCSkipStitch(bool actual, bool next, bool last)
{
    auto* message = new CMsgNBCSkipStitch();
    message->m_actual = actual;
    message->m_next = next;
    message->m_last = last;
    return send(message);
}

void CMsgNBCSkipStitch::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Actual", m_actual));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Next", m_next));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Last", m_last));
}

}  // namespace NBCI
