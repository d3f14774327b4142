/*
 * Tracks which stitches are skipped and whether declutching is enabled, for the derived
 * corrections to query.
 */
#include "TTANG1/CDynamicNBCCorrection.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace TTANG1 {

void CDynamicNBCCorrection::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Enable", m_enable));
}

void CDynamicNBCCorrection::onMsgNBCSkipStitch(const NBCI::CMsgNBCSkipStitch& message)
{
    // Shift before storing: the announced next stitch becomes the actual one when the following
    // message arrives.
    m_actualSkip = m_nextSkip;
    m_nextSkip = message.getNext();
}

void CDynamicNBCCorrection::onMsgNBCEnableDeclutch(const NBCI::CMsgNBCEnableDeclutch& message)
{
    m_declutchEnabled = message.getNBCDeclutchIsEnabled();
}

}  // namespace TTANG1
