// The machine functions, the knobs and the sound player on a window thread over the manual clock: a key-code map of test keys, the shipped sound settings, and the sounds and mode requests the objects send.
#pragma once

#include "support/CStateRecorder.h"
#include "support/CTextPersistence.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"

#include "AODI/CMsgAODStartPlayingWaveFile.h"
#include "KICI/CMsgKICKeyStateChanged.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/IUIAction.h"
#include "VFM/CKeyCodeMap.h"
#include "VFM/CKeyCodeMapEntry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace mfunctest {

using Strings = std::vector<std::string>;

class CStepWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override { ++done; }
    void stepFailed() override { ++failed; }
    std::atomic<int> done{0};
    std::atomic<int> failed{0};
};

// Writes "<name> <context>" into a shared log whenever it runs.
class CLogAction : public UICI::IUIAction {
public:
    CLogAction(std::string name, Strings& log) : m_name(std::move(name)), m_log(log) { retain(); }
    void run(float context) override { m_log.push_back(m_name + " " + std::to_string(context)); }

private:
    std::string m_name;
    Strings& m_log;
};

// Every sound the player sends, as "<SoundEnum>/<Repeat>/<FileName>".
class CSoundCapture : public MSGI::IMsgReceiver {
public:
    CSoundCapture() : IMsgReceiver(&AODI::CMsgAODStartPlayingWaveFile::getClassChannel()) {}
    void receive(const MSGI::IMessage& message) override
    {
        if (const auto* sound = dynamic_cast<const AODI::CMsgAODStartPlayingWaveFile*>(&message)) {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_sounds.push_back(std::to_string(sound->getSoundEnum()) + "/" + std::to_string(sound->getRepeat()) + "/" +
                               sound->getFileName());
        }
    }
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Strings taken;
        taken.swap(m_sounds);
        return taken;
    }

private:
    std::mutex m_mutex;
    Strings m_sounds;
};

// The test keys: a repeating pair (press 740 starts function 70, its release
// stops it with 71), plain functions 72 (key 741) and 17 (key 743), and 41
// (key 742), the only function while the machine is locked.
inline VFM::CKeyCodeMap::Entries makeTestKeys()
{
    VFM::CKeyCodeMap::Entries entries;
    auto add = [&entries](std::uint16_t function, std::uint16_t key, bool onPress) {
        entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(function, std::vector<std::uint16_t>{key}, onPress, 0,
                                                                  std::vector<std::uint16_t>{}));
    };
    add(70, 740, true);
    add(71, 740, false);
    add(72, 741, true);
    add(41, 742, true);
    add(17, 743, true);
    return entries;
}

class MfuncFixture : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        testsupport::CTextPersistence::instance();
        clearAssertions();
        testsupport::CTextPersistence::instance().set(
            "UIIBeepTypes", testsupport::readFile(std::string(VXK_DATA_DIR) + "/UIIBeepTypes1.xml"));
        testsupport::CTextPersistence::instance().set(
            "UIIFavoriteFunctions", testsupport::readFile(std::string(VXK_DATA_DIR) + "/UIIFavoriteFunctions1.xml"));
        ASSERT_NE(VFM::CKeyCodeMap::createInstance(makeTestKeys()), nullptr);
        m_thread = makeOwnerThread("WinThread", 30);
        m_peerThread = makeOwnerThread("Peer", 14);
        m_sounds = makeOn<CSoundCapture>(m_peerThread);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_sounds);
        for (std::int32_t key : {740, 741, 742, 743}) {
            m_keys.sendMsgKICKeyStateChanged(key, false);
        }
        settle();
        VFM::CKeyCodeMap::destroyInstance();
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        EXPECT_TRUE(assertions().empty());
        MessageThreadsFixture::TearDown();
    }

    // A root token standing for a fresh system token, with one reference for the callee.
    UICI::CUIConfirmationToken* token()
    {
        auto* made = new UICI::CUIConfirmationToken(new SYMI::CConfirmationToken(&m_waiter));
        made->addRef();
        return made;
    }
    void key(std::int32_t code, bool pressed)
    {
        m_keys.sendMsgKICKeyStateChanged(code, pressed);
        settle();
    }
    // The manual clock moves on in steps of `stepMs`, the threads settling after each.
    void wait(std::uint32_t ms, std::uint32_t stepMs = 10)
    {
        for (std::uint32_t done = 0; done < ms; done += stepMs) {
            advance(stepMs);
            settle();
        }
    }
    void setSubMode(std::int32_t subMode)
    {
        MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(0, subMode);
        settle();
    }

    OMThread* m_thread{nullptr};
    OMThread* m_peerThread{nullptr};
    std::unique_ptr<CSoundCapture> m_sounds;
    KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender m_keys;
    CStepWaiter m_waiter;
    Strings m_log;
};

}  // namespace mfunctest
