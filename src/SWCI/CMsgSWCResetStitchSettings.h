// The request to the sewing controller to reset the stitch settings of a level.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace SWCI {

// "Level" 1: the stitch settings of level 1 and then of level 2; 2: of level
// 2 alone. "Argument" is handed to the stitch manager's reset. Not made by
// name: only the program's own screens send it.
class CMsgSWCResetStitchSettings : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSWCResetStitchSettingsSender : public MSGI::IMsgSender {
    public:
        CMsgSWCResetStitchSettingsSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSWCResetStitchSettings(std::int32_t level, std::int32_t argument);
    };

    class CMsgSWCResetStitchSettingsReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSWCResetStitchSettingsReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSWCResetStitchSettings(const CMsgSWCResetStitchSettings& message) = 0;
    };

    CMsgSWCResetStitchSettings() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSWCResetStitchSettingsReceiver&>(receiver).onMsgSWCResetStitchSettings(*this);
    }

    std::int32_t getLevel() const { return m_level; }
    std::int32_t getArgument() const { return m_argument; }

private:
    std::int32_t m_level{0};
    std::int32_t m_argument{0};
};

}  // namespace SWCI
