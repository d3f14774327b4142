// Stitching progress: the stitch and layer, and the minutes left in the layer and in the design.
#pragma once

#include "MSGI/MessageClass.h"
#include "MSGI/CMsgRef.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYStitchingStatus : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYStitchingStatusSender : public MSGI::IMsgSender {
    public:
        CMsgEBYStitchingStatusSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEBYStitchingStatus(std::uint32_t stitchIndex, std::uint32_t layerIndex,
                                                std::int32_t layerTime, std::int32_t totalTime);
    };

    class CMsgEBYStitchingStatusReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYStitchingStatusReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYStitchingStatus(const CMsgEBYStitchingStatus& message) = 0;
    };

    CMsgEBYStitchingStatus() = default;

    // "StitchIndex", "LayerIndex", "LayerTime", "TotalTime".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYStitchingStatusReceiver&>(receiver).onMsgEBYStitchingStatus(*this);
    }
    bool keepsLastMessage() const override { return true; }
    // The last one delivered, counted for the caller; empty before the first.
    static MSGI::CMsgRef getLastMessage() { return getClassChannel().getLastMessage(); }

    std::uint32_t getStitchIndex() const { return m_stitchIndex; }
    void setStitchIndex(std::uint32_t value) { m_stitchIndex = value; }
    std::uint32_t getLayerIndex() const { return m_layerIndex; }
    void setLayerIndex(std::uint32_t value) { m_layerIndex = value; }
    std::int32_t getLayerTime() const { return m_layerTime; }
    void setLayerTime(std::int32_t value) { m_layerTime = value; }
    std::int32_t getTotalTime() const { return m_totalTime; }
    void setTotalTime(std::int32_t value) { m_totalTime = value; }

private:
    std::uint32_t m_stitchIndex{0};
    std::uint32_t m_layerIndex{0};
    std::int32_t m_layerTime{0};
    std::int32_t m_totalTime{0};
};

}  // namespace EBYI
