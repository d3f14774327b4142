// How far the playing of a wave file has come.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace AODI {

// "Playing", "FileName", "SecondsTotal", "SecondsPlayed", all mandatory.
class CMsgAODPlayingWaveFileStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgAODPlayingWaveFileStateChanged() = default;

    void describe(SERI::ISerContext& context) override;
    // No component of the machine listens to it through a typed receiver.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    bool getPlaying() const { return m_playing; }
    void setPlaying(bool value) { m_playing = value; }
    const std::string& getFileName() const { return m_fileName; }
    void setFileName(const std::string& value) { m_fileName = value; }
    std::uint32_t getSecondsTotal() const { return m_secondsTotal; }
    void setSecondsTotal(std::uint32_t value) { m_secondsTotal = value; }
    std::uint32_t getSecondsPlayed() const { return m_secondsPlayed; }
    void setSecondsPlayed(std::uint32_t value) { m_secondsPlayed = value; }

private:
    bool m_playing{false};
    std::string m_fileName{};
    std::uint32_t m_secondsTotal{0};
    std::uint32_t m_secondsPlayed{0};
};

}  // namespace AODI
