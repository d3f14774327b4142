/*
 * Reads the kept clutch state back from the class channel and streams its flag.
 */
#include "NBCI/CMsgNBCStateChanged.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(NBCI::CMsgNBCStateChanged, "CMsgNBCStateChanged", 8);

namespace NBCI {

MSGI::CMsgRef CMsgNBCStateChanged::getLatest()
{
    // The returned reference must outlive any pointer that asLatest() takes from it.
    return getClassChannel().getLastMessage();
}

void CMsgNBCStateChanged::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<bool>("NeedleBarClutchStateClutched", m_needleBarClutchStateClutched));
}

}  // namespace NBCI
