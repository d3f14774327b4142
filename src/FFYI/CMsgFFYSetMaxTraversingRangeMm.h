// The work feeds the coming stitches use and the largest change of feed between two of them, in millimetres.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace FFYI {

// Carries both bounds and the stroke together, so a receiver gets one consistent set. A receiver's
// receive calls accept on the message, which calls the typed handler, so a derived receiver has
// only that handler to implement.
class CMsgFFYSetMaxTraversingRangeMm : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // Bound to the class channel at construction, so a class that derives from it can send without
    // naming a channel.
    class CMsgFFYSetMaxTraversingRangeMmSender : public MSGI::IMsgSender {
    public:
        CMsgFFYSetMaxTraversingRangeMmSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgFFYSetMaxTraversingRangeMm(float lowerBound, float upperBound, float maxStroke);
    };

    class CMsgFFYSetMaxTraversingRangeMmReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgFFYSetMaxTraversingRangeMmReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgFFYSetMaxTraversingRangeMm(const CMsgFFYSetMaxTraversingRangeMm& message) = 0;
    };

    CMsgFFYSetMaxTraversingRangeMm() = default;

    // "MaxTraversingRangeMmLowerBound", "MaxTraversingRangeMmUpperBound", "MaxStroke".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The cast is unchecked and holds only for a receiver of this very message class; receive
        // meets this by passing itself.
        static_cast<CMsgFFYSetMaxTraversingRangeMmReceiver&>(receiver).onMsgFFYSetMaxTraversingRangeMm(*this);
    }

    float getMaxTraversingRangeMmLowerBound() const { return m_lowerBound; }
    void setMaxTraversingRangeMmLowerBound(float value) { m_lowerBound = value; }
    float getMaxTraversingRangeMmUpperBound() const { return m_upperBound; }
    void setMaxTraversingRangeMmUpperBound(float value) { m_upperBound = value; }
    float getMaxStroke() const { return m_maxStroke; }
    void setMaxStroke(float value) { m_maxStroke = value; }

private:
    // All three stay 0 until set, which stands for a range of no width and no change of feed.
    float m_lowerBound{0.0F};
    float m_upperBound{0.0F};
    float m_maxStroke{0.0F};
};

}  // namespace FFYI
