/*
 * Carries the traversing range and the stroke to the receivers, and keeps the range in force in
 * process-wide state behind a mutex. Delivery stores the message's bounds there, and
 * getCurrentMaxTraversingRange hands them out without a message. Streaming covers the stored range
 * as well, so reading a message in can replace that range even before it is delivered.
 */
#include "UFYI/CMsgUFYSetMaxTraversingRangeMm.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "MSGI/IMsgReceiverList.h"

#include <mutex>

MSGI_DEFINE_MESSAGE_CLASS(UFYI::CMsgUFYSetMaxTraversingRangeMm, "CMsgUFYSetMaxTraversingRangeMm", 8);

namespace UFYI {

std::uint32_t CMsgUFYSetMaxTraversingRangeMm::CMsgUFYSetMaxTraversingRangeMmSender::sendMsgUFYSetMaxTraversingRangeMm(
    float maxTraversingRangeMmLowerBound, float maxTraversingRangeMmUpperBound, float maxStroke)
{
    auto* message = new CMsgUFYSetMaxTraversingRangeMm();
    message->m_maxTraversingRangeMmLowerBound = maxTraversingRangeMmLowerBound;
    message->m_maxTraversingRangeMmUpperBound = maxTraversingRangeMmUpperBound;
    message->m_maxStroke = maxStroke;
    // The message is handed over to send and is not touched here afterwards.
    return send(message);
}

namespace {

// Guards both bounds as a pair, so a reader never gets the lower bound of one range with the upper
// bound of another.
std::mutex g_rangeLock;
float g_currentLowerBound = 0.0F;
float g_currentUpperBound = 0.0F;

}  // namespace

void CMsgUFYSetMaxTraversingRangeMm::getCurrentMaxTraversingRange(float& lowerBound, float& upperBound)
{
    std::lock_guard<std::mutex> guard(g_rangeLock);
    lowerBound = g_currentLowerBound;
    upperBound = g_currentUpperBound;
}

bool CMsgUFYSetMaxTraversingRangeMm::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    {
        // The inner block frees the lock before the receivers run. The mutex is not recursive, so
        // a receiver asking for the current range on this thread would otherwise block on it.
        // Storing first means that receiver already sees the new bounds.
        std::lock_guard<std::mutex> guard(g_rangeLock);
        g_currentLowerBound = m_maxTraversingRangeMmLowerBound;
        g_currentUpperBound = m_maxTraversingRangeMmUpperBound;
    }
    return receivers.deliver(*this, target);
}

void CMsgUFYSetMaxTraversingRangeMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<float>("MaxTraversingRangeMmLowerBound", m_maxTraversingRangeMmLowerBound));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<float>("MaxTraversingRangeMmUpperBound", m_maxTraversingRangeMmUpperBound));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("MaxStroke", m_maxStroke));
    // The range in force goes through copies: a write leaves it as it was,
    // a read replaces it.
    float lowerBound = 0.0F;
    float upperBound = 0.0F;
    getCurrentMaxTraversingRange(lowerBound, upperBound);
    const float writtenLower = lowerBound;
    const float writtenUpper = upperBound;
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("CurrentMaxTraversingRangeMmLowerBound", lowerBound));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("CurrentMaxTraversingRangeMmUpperBound", upperBound));
    // Differs only after a read. With 0 and 5 stored, reading in 1 and 5 changes the lower copy
    // and both bounds are stored; a write leaves the copies at 0 and 5, so the lock is not taken
    // again.
    if (lowerBound != writtenLower || upperBound != writtenUpper) {
        std::lock_guard<std::mutex> guard(g_rangeLock);
        g_currentLowerBound = lowerBound;
        g_currentUpperBound = upperBound;
    }
}

}  // namespace UFYI
