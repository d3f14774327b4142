// The needle positions the coming stitches use and the largest needle movement between two of them, in millimetres.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace NPXI {

// CNPXHandler turns the stroke into a travel time and makes that the shortest window its waiting
// moves accept.
class CMsgNPXSetMaxTraversingRangeMm : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgNPXSetMaxTraversingRangeMmSender : public MSGI::IMsgSender {
    public:
        CMsgNPXSetMaxTraversingRangeMmSender() : IMsgSender(&getClassChannel()) {}
        // All three values are in millimetres; the result is what send() returns.
        std::uint32_t sendMsgNPXSetMaxTraversingRangeMm(float lowerBound, float upperBound, float maxStroke);
    };

    class CMsgNPXSetMaxTraversingRangeMmReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgNPXSetMaxTraversingRangeMmReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgNPXSetMaxTraversingRangeMm(const CMsgNPXSetMaxTraversingRangeMm& message) = 0;
    };

    CMsgNPXSetMaxTraversingRangeMm() = default;

    // "MaxTraversingRangeMmLowerBound", "MaxTraversingRangeMmUpperBound", "MaxStroke".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // Unchecked cast: valid because receive() hands over a receiver of this message's own
        // type.
        static_cast<CMsgNPXSetMaxTraversingRangeMmReceiver&>(receiver).onMsgNPXSetMaxTraversingRangeMm(*this);
    }

    // Writes both bounds through the references, overwriting what the caller had there.
    void getBounds(float& lowerBound, float& upperBound) const
    {
        lowerBound = m_lowerBound;
        upperBound = m_upperBound;
    }
    float getMaxStroke() const { return m_maxStroke; }

private:
    // A message that neither the sender nor describe() has filled carries 0 in all three fields.
    float m_lowerBound{0.0F};
    float m_upperBound{0.0F};
    float m_maxStroke{0.0F};
};

}  // namespace NPXI
