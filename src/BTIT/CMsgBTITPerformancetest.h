// The request of the basic-types performance test: draw a snowflake of "resolution" levels.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace BTIT {

class CMsgBTITPerformancetest : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgBTITPerformancetestSender : public MSGI::IMsgSender {
    public:
        CMsgBTITPerformancetestSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgBTITPerformancetest(std::int32_t resolution);
    };

    class CMsgBTITPerformancetestReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgBTITPerformancetestReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgBTITPerformancetest(const CMsgBTITPerformancetest& message) = 0;
    };

    CMsgBTITPerformancetest() = default;

    // No serialised attributes.
    void describe(SERI::ISerContext& /*context*/) override {}
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgBTITPerformancetestReceiver&>(receiver).onMsgBTITPerformancetest(*this);
    }

    std::int32_t getResolution() const { return m_resolution; }

private:
    std::int32_t m_resolution{0};
};

}  // namespace BTIT
