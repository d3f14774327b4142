// The result of the basic-types performance test: the snowflake's segments and the time the drawing took.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace BTIT {

// One line segment of the curve.
struct SSegment {
    std::int32_t xStart{0};
    std::int32_t xEnd{0};
    std::int32_t yStart{0};
    std::int32_t yEnd{0};
};

using SegmentList = std::vector<SSegment>;

class CMsgBTITSchneeflockenkurve : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgBTITSchneeflockenkurveSender : public MSGI::IMsgSender {
    public:
        CMsgBTITSchneeflockenkurveSender() : IMsgSender(&getClassChannel()) {}
        // The message takes the list over.
        std::uint32_t sendMsgBTITSchneeflockenkurve(std::unique_ptr<SegmentList> segments, std::int32_t elapsedMicros);
    };

    class CMsgBTITSchneeflockenkurveReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgBTITSchneeflockenkurveReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgBTITSchneeflockenkurve(const CMsgBTITSchneeflockenkurve& message) = 0;
    };

    CMsgBTITSchneeflockenkurve() = default;

    // No serialised attributes.
    void describe(SERI::ISerContext& /*context*/) override {}
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgBTITSchneeflockenkurveReceiver&>(receiver).onMsgBTITSchneeflockenkurve(*this);
    }

    // Empty when the message carries no list.
    const SegmentList& getSegments() const;
    std::int32_t getElapsedMicros() const { return m_elapsedMicros; }

private:
    std::shared_ptr<const SegmentList> m_segments;
    std::int32_t m_elapsedMicros{0};
};

}  // namespace BTIT
