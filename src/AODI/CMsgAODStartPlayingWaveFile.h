// A request to play a sound of the machine (by number) or a wave file, a number of times.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace AODI {

// "FileName", "SoundEnum", "Repeat", all mandatory.
class CMsgAODStartPlayingWaveFile : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgAODStartPlayingWaveFileSender : public MSGI::IMsgSender {
    public:
        CMsgAODStartPlayingWaveFileSender() : IMsgSender(&getClassChannel()) {}
        // Always with an empty FileName.
        std::uint32_t sendMsgAODStartPlayingWaveFile(std::int32_t soundEnum, std::uint32_t repeat);
    };

    CMsgAODStartPlayingWaveFile() = default;

    void describe(SERI::ISerContext& context) override;
    // No component of the machine listens to it through a typed receiver.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    const std::string& getFileName() const { return m_fileName; }
    void setFileName(const std::string& value) { m_fileName = value; }
    std::int32_t getSoundEnum() const { return m_soundEnum; }
    void setSoundEnum(std::int32_t value) { m_soundEnum = value; }
    std::uint32_t getRepeat() const { return m_repeat; }
    void setRepeat(std::uint32_t value) { m_repeat = value; }

private:
    std::string m_fileName{};
    std::int32_t m_soundEnum{0};
    std::uint32_t m_repeat{0};
};

}  // namespace AODI
