// The stitch regulator's answer to a `CMsgASLSew`: regulated sewing has ended.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace ASLI {

// "Result": 1 when regulated sewing ended. "Id": the sequence number of the
// `CMsgASLSew` answered.
class CMsgASLSewResult : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgASLSewResultSender : public MSGI::IMsgSender {
    public:
        CMsgASLSewResultSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgASLSewResult(std::int32_t result, std::int32_t id);
    };

    class CMsgASLSewResultReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgASLSewResultReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgASLSewResult(const CMsgASLSewResult& message) = 0;
    };

    CMsgASLSewResult() = default;

    // "Result", "Id".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgASLSewResultReceiver&>(receiver).onMsgASLSewResult(*this);
    }

    std::int32_t getResult() const { return m_result; }
    void setResult(std::int32_t result) { m_result = result; }
    std::int32_t getId() const { return m_id; }
    void setId(std::int32_t id) { m_id = id; }

private:
    std::int32_t m_result{0};
    std::int32_t m_id{0};
};

}  // namespace ASLI
