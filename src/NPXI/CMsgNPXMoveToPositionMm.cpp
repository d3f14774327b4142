/*
 * Carries a needle target in millimetres together with optional neighbouring positions. In memory
 * a missing neighbour is a null value, while in the sender's arguments and in the serialised form
 * it is the marker number. fromMarked() translates the arguments and CMarkedNullAttribute
 * translates the stream in both directions, so receivers only see null or a real position through
 * the getters.
 */
#include "NPXI/CMsgNPXMoveToPositionMm.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "SERI/ISimpleAttribute.h"
#include "SERI/ValueStreaming.h"

MSGI_DEFINE_MESSAGE_CLASS(NPXI::CMsgNPXMoveToPositionMm, "CMsgNPXMoveToPositionMm", 32);

namespace NPXI {

namespace {

// A nullable millimetre value carried as a float with a marker value for
// null: writing gives the marker for null, reading turns the marker into
// null. The member is only changed by reading, so writing a message that
// others read at the same time is safe.
class CMarkedNullAttribute : public SERI::ISimpleAttribute {
public:
    // Keeps a pointer to the member, so the attribute must not outlive the message it describes.
    CMarkedNullAttribute(const char* name, PARI::CNullableValue<float>& member)
        : ISimpleAttribute(name), m_member(&member)
    {
    }
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override
    {
        // Starts as the marker, so a read that stores nothing leaves the member null instead of at
        // a random value.
        float value = CMsgNPXMoveToPositionMm::kNoPositionMm;
        SERI::IInputStreamer& result = SERI::readValue(in, value);
        // Exact comparison works because 100.0 has an exact float form; 99.5 is kept as a
        // position.
        if (value == CMsgNPXMoveToPositionMm::kNoPositionMm) {
            m_member->setNull();
        } else {
            m_member->setValue(value);
        }
        return result;
    }
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override
    {
        float value = m_member->isNull() ? CMsgNPXMoveToPositionMm::kNoPositionMm : m_member->m_value;
        return SERI::writeValue(out, value);
    }
    // Null is the default state, and together with not being mandatory this makes the neighbour
    // optional.
    bool isDefault() const override { return m_member->isNull(); }
    bool isMandatory() const override { return false; }

private:
    PARI::CNullableValue<float>* m_member{nullptr};
};

PARI::CNullableValue<float> fromMarked(float mm)
{
    return mm == CMsgNPXMoveToPositionMm::kNoPositionMm ? PARI::CNullableValue<float>()
                                                        : PARI::CNullableValue<float>(mm);
}

}  // namespace

// Either neighbour can be left out on its own: (2.5, 100.0, 3.0, 0) gives a null last position and
// a next position of 3.0. The target itself is not translated, so 100.0 there stays a number.
std::uint32_t CMsgNPXMoveToPositionMm::CMsgNPXMoveToPositionMmSender::sendMsgNPXMoveToPositionMm(float mm, float lastMm,
                                                                                                 float nextMm,
                                                                                                 std::int32_t behavior)
{
    auto* message = new CMsgNPXMoveToPositionMm();
    message->m_mm = mm;
    message->m_behavior = behavior;
    message->m_lastMm = fromMarked(lastMm);
    message->m_nextMm = fromMarked(nextMm);
    return send(message);
}

std::uint32_t CMsgNPXMoveToPositionMm::CMsgNPXMoveToPositionMmSender::sendMsgNPXMoveToPositionMm(float mm,
                                                                                                 std::int32_t behavior)
{
    // The neighbours are not set and keep the null they are constructed with.
    auto* message = new CMsgNPXMoveToPositionMm();
    message->m_mm = mm;
    message->m_behavior = behavior;
    return send(message);
}

std::size_t CMsgNPXMoveToPositionMm::getReceiverCount()
{
    return getClassChannel().getReceiverCount();
}

void CMsgNPXMoveToPositionMm::describe(SERI::ISerContext& context)
{
    // Uses the plain attribute, as the target has no null form.
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("Mm", m_mm));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
    // The adapter works directly on the member, so reading a stream changes this message without a
    // copy step.
    CMarkedNullAttribute last("LastMm", m_lastMm);
    context.streamSimpleAttribute(last);
    CMarkedNullAttribute next("NextMm", m_nextMm);
    context.streamSimpleAttribute(next);
}

bool CMsgNPXMoveToPositionMm::getLastMm(float& mm) const
{
    // On null the caller's variable is left untouched, so it must not be used after a false
    // result.
    if (m_lastMm.isNull()) {
        return false;
    }
    mm = m_lastMm.m_value;
    return true;
}

bool CMsgNPXMoveToPositionMm::getNextMm(float& mm) const
{
    if (m_nextMm.isNull()) {
        return false;
    }
    mm = m_nextMm.m_value;
    return true;
}

}  // namespace NPXI
