// The work feeds across the sewing direction the coming stitches use and the largest change between two of them, in millimetres.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace FFXI {

class CMsgFFXSetMaxTraversingRangeMm : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgFFXSetMaxTraversingRangeMmSender : public MSGI::IMsgSender {
    public:
        CMsgFFXSetMaxTraversingRangeMmSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgFFXSetMaxTraversingRangeMm(float maxTraversingRangeMmLowerBound,
                                                        float maxTraversingRangeMmUpperBound, float maxStroke);
    };

    class CMsgFFXSetMaxTraversingRangeMmReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgFFXSetMaxTraversingRangeMmReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgFFXSetMaxTraversingRangeMm(const CMsgFFXSetMaxTraversingRangeMm& message) = 0;
    };

    CMsgFFXSetMaxTraversingRangeMm() = default;

    // "MaxTraversingRangeMmLowerBound", "MaxTraversingRangeMmUpperBound", "MaxStroke".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgFFXSetMaxTraversingRangeMmReceiver&>(receiver).onMsgFFXSetMaxTraversingRangeMm(*this);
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

}  // namespace FFXI
