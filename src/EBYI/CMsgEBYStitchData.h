// The stitch data of the design to be stitched, published by the embroidery screens for the module design data.
#pragma once

#include "EBYI/CEBYStitches.h"
#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

// Holds one counted reference to the stitch data, released with the
// message, so the data live until the last receiver lets go of it.
class CMsgEBYStitchData : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYStitchDataSender : public MSGI::IMsgSender {
    public:
        CMsgEBYStitchDataSender() : IMsgSender(&getClassChannel()) {}
        // The message takes its own reference to `stitchData`.
        std::uint32_t sendMsgEBYStitchData(CEBYStitches* stitchData);
    };

    class CMsgEBYStitchDataReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYStitchDataReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYStitchData(const CMsgEBYStitchData& message) = 0;
    };

    CMsgEBYStitchData() = default;

    // "StitchData": the layers of the stitch data. Reading puts a new stitch
    // object into the message; a message without one writes an empty one.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYStitchDataReceiver&>(receiver).onMsgEBYStitchData(*this);
    }

    // A counted reference for the caller (empty when the message has none).
    CEBYStitchesRef getStitchData() const { return m_stitchData; }
    void setStitchData(CEBYStitches* stitchData) { m_stitchData.reset(stitchData); }

private:
    class CStitchDataStreamer;

    CEBYStitchesRef m_stitchData;
};

}  // namespace EBYI
