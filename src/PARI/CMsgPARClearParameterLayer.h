// The request to clear one value layer (USER or TEMP) of the parameters.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace PARI {

// "Layer": 1 USER or 2 TEMP (`EParamLayer`); the owners refuse other values.
// Reaches every receiver of its channel.
class CMsgPARClearParameterLayer : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgPARClearParameterLayerSender : public MSGI::IMsgSender {
    public:
        CMsgPARClearParameterLayerSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgPARClearParameterLayer(std::int32_t layer);
    };

    class CMsgPARClearParameterLayerReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgPARClearParameterLayerReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgPARClearParameterLayer(const CMsgPARClearParameterLayer& message) = 0;
    };

    CMsgPARClearParameterLayer() = default;

    // "Layer", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgPARClearParameterLayerReceiver&>(receiver).onMsgPARClearParameterLayer(*this);
    }

    std::int32_t getLayer() const { return m_layer; }
    void setLayer(std::int32_t layer) { m_layer = layer; }

private:
    std::int32_t m_layer{0};
};

}  // namespace PARI
