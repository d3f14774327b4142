// The stitch lengths the stitch-regulator presser foot can keep and its resolution; the channel keeps the latest.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/MessageClass.h"

#include <cstdint>

namespace ASLI {

// "StitchLengthMin" and "StitchLengthMax" in micrometres,
// "StitchLengthResolution" in millimetres per step.
class CMsgASLRange : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgASLRangeSender : public MSGI::IMsgSender {
    public:
        CMsgASLRangeSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgASLRange(std::uint32_t stitchLengthMin, std::uint32_t stitchLengthMax,
                                      float stitchLengthResolution);
    };

    class CMsgASLRangeReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgASLRangeReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgASLRange(const CMsgASLRange& message) = 0;
    };

    CMsgASLRange() = default;

    // The latest range delivered, taken under the channel's lock; empty while
    // none was.
    static MSGI::CMsgRef getLatest();
    static const CMsgASLRange* asRange(const MSGI::CMsgRef& ref) { return static_cast<const CMsgASLRange*>(ref.get()); }

    // "StitchLengthMin", "StitchLengthMax", "StitchLengthResolution".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgASLRangeReceiver&>(receiver).onMsgASLRange(*this);
    }
    bool keepsLastMessage() const override { return true; }

    std::uint32_t getStitchLengthMin() const { return m_stitchLengthMin; }
    void setStitchLengthMin(std::uint32_t value) { m_stitchLengthMin = value; }
    std::uint32_t getStitchLengthMax() const { return m_stitchLengthMax; }
    void setStitchLengthMax(std::uint32_t value) { m_stitchLengthMax = value; }
    float getStitchLengthResolution() const { return m_stitchLengthResolution; }
    void setStitchLengthResolution(float value) { m_stitchLengthResolution = value; }

private:
    std::uint32_t m_stitchLengthMin{0U};
    std::uint32_t m_stitchLengthMax{0U};
    float m_stitchLengthResolution{0.0F};
};

}  // namespace ASLI
