// What the pop-up windows of the main application send, as a peer on its own thread sees it: change requests, save requests, initial-mode requests and sounds.
#pragma once

#include "AODI/CMsgAODStartPlayingWaveFile.h"
#include "MACI/CMsgMACEnterInitialMode.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CVariant.h"

#include <atomic>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace uiapptest {

// Serves the ids it is made with and notes each request as "<id>=<value>"
// (texts as they are, numbers as whole numbers); counts the other requests.
class CPopupPeer : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                   public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver,
                   public MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeReceiver {
public:
    explicit CPopupPeer(std::initializer_list<std::int32_t> served)
    {
        for (const std::int32_t id : served) {
            setServing(id, true);
        }
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        if (!parameter) {
            return;
        }
        const PARI::CVariant* value = parameter->getValue();
        std::string text = "null";
        if (value != nullptr && value->isString()) {
            text = "'" + value->getString() + "'";
        } else if (value != nullptr && value->isScalar()) {
            text = std::to_string(value->getLong());
        }
        std::lock_guard<std::mutex> guard(m_mutex);
        m_changes.push_back(std::to_string(parameter->getId()) + "=" + text);
    }
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override { ++saves; }
    void onMsgMACEnterInitialMode(const MACI::CMsgMACEnterInitialMode& /*message*/) override { ++initialModes; }

    std::vector<std::string> takeChanges()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::string> taken;
        taken.swap(m_changes);
        return taken;
    }

    std::atomic<int> saves{0};
    std::atomic<int> initialModes{0};

private:
    std::mutex m_mutex;
    std::vector<std::string> m_changes;
};

// The sound numbers the screen asks for.
class CPopupSounds : public MSGI::IMsgReceiver {
public:
    CPopupSounds() : IMsgReceiver(&AODI::CMsgAODStartPlayingWaveFile::getClassChannel()) {}
    void receive(const MSGI::IMessage& message) override
    {
        if (const auto* sound = dynamic_cast<const AODI::CMsgAODStartPlayingWaveFile*>(&message)) {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_sounds.push_back(sound->getSoundEnum());
        }
    }
    std::vector<std::int32_t> take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::int32_t> taken;
        taken.swap(m_sounds);
        return taken;
    }

private:
    std::mutex m_mutex;
    std::vector<std::int32_t> m_sounds;
};

}  // namespace uiapptest
