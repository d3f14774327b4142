// The upper feeds the coming stitches use and the largest change between two of them, in millimetres, with the range in force.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UFYI {

// The range in force is one pair for the whole class: the bounds of the
// last delivered message (both 0 before the first). "CurrentMaxTraversingRangeMmLowerBound"
// and "CurrentMaxTraversingRangeMmUpperBound" are bound to that pair, not to
// the message: writing any message writes the range in force, and reading one
// sets it.
class CMsgUFYSetMaxTraversingRangeMm : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUFYSetMaxTraversingRangeMmSender : public MSGI::IMsgSender {
    public:
        CMsgUFYSetMaxTraversingRangeMmSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUFYSetMaxTraversingRangeMm(float maxTraversingRangeMmLowerBound,
                                                        float maxTraversingRangeMmUpperBound, float maxStroke);
    };

    class CMsgUFYSetMaxTraversingRangeMmReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUFYSetMaxTraversingRangeMmReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUFYSetMaxTraversingRangeMm(const CMsgUFYSetMaxTraversingRangeMm& message) = 0;
    };

    CMsgUFYSetMaxTraversingRangeMm() = default;

    // The bounds of the last delivered message, under the class's lock.
    static void getCurrentMaxTraversingRange(float& lowerBound, float& upperBound);

    // The delivery makes the message's bounds the range in force.
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    // "MaxTraversingRangeMmLowerBound", "MaxTraversingRangeMmUpperBound", "MaxStroke".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUFYSetMaxTraversingRangeMmReceiver&>(receiver).onMsgUFYSetMaxTraversingRangeMm(*this);
    }

    float getMaxTraversingRangeMmLowerBound() const { return m_maxTraversingRangeMmLowerBound; }
    void setMaxTraversingRangeMmLowerBound(float value) { m_maxTraversingRangeMmLowerBound = value; }
    float getMaxTraversingRangeMmUpperBound() const { return m_maxTraversingRangeMmUpperBound; }
    void setMaxTraversingRangeMmUpperBound(float value) { m_maxTraversingRangeMmUpperBound = value; }
    float getMaxStroke() const { return m_maxStroke; }
    void setMaxStroke(float value) { m_maxStroke = value; }

private:
    float m_maxTraversingRangeMmLowerBound{0.0F};
    float m_maxTraversingRangeMmUpperBound{0.0F};
    float m_maxStroke{0.0F};
};

}  // namespace UFYI
