// The request to the sewing screens to select the stitch pattern of a number.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace SWCI {

// "Nr": the number of the stitch pattern. Made by name (a script, a host);
// the program itself sends none.
class CMsgSWCSelectPattern : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSWCSelectPatternSender : public MSGI::IMsgSender {
    public:
        CMsgSWCSelectPatternSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSWCSelectPattern(std::int32_t nr);
    };

    class CMsgSWCSelectPatternReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSWCSelectPatternReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSWCSelectPattern(const CMsgSWCSelectPattern& message) = 0;
    };

    CMsgSWCSelectPattern() = default;

    // "Nr".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSWCSelectPatternReceiver&>(receiver).onMsgSWCSelectPattern(*this);
    }

    std::int32_t getNr() const { return m_nr; }
    void setNr(std::int32_t nr) { m_nr = nr; }

private:
    std::int32_t m_nr{0};
};

}  // namespace SWCI
