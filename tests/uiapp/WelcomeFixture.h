// The main application over the built data directory (its pictures and fonts), with a peer that serves the welcome text and the winder's speed and listens to what the pop-ups send.
#pragma once

#include "PopupPeers.h"
#include "UiAppFixture.h"

#include "support/CTempFolder.h"
#include "support/CTextPersistence.h"
#include "support/FileBytes.h"

#include "CMDI/CommandCreators.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "MSGI/MessageCreators.h"
#include "PARI/CParameter.h"
#include "PARI/CommandCreators.h"
#include "PARI/MessageCreators.h"
#include "PLA/CZIPFileHandler.h"
#include "UICUtil/CUIAudioOutputDevice.h"
#include "VFM/CKeyCodeMap.h"

#include <filesystem>
#include <string>

namespace uiapptest {

class WelcomeFixture : public UiAppFixture {
protected:
    static constexpr std::int32_t kWelcomeTextId = 259;
    static constexpr std::int32_t kWinderId = 181;
    static constexpr std::int32_t kSpeedId = 258;

    void SetUp() override
    {
        // The program's data directory "AppData" beside its executable: the laid-out template.
        std::filesystem::create_directories(m_folder.path() + "/bin");
        std::filesystem::create_directory_symlink(VXK_BUILT_DATA_DIR, m_folder.path() + "/bin/AppData");
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        // The debug sequence's script and the pop-up's save request are made by name.
        MSGI::registerMessageCreators();
        PARI::registerMessageCreators();
        CMDI::registerCommandCreators();
        PARI::registerCommandCreators();
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        // The sound player's beep types, as shipped.
        testsupport::CTextPersistence::instance().set(
            "UIIBeepTypes", testsupport::readFile(std::string(VXK_BUILT_DATA_DIR) + "/UIIBeepTypes1.xml"));
        UiAppFixture::SetUp();
        // The system's read-configuration step, for the sound player's set.
        runOn(m_thread, [&] { EXPECT_TRUE(m_app->soundPlayer()->prepare()); });
        settle();
        m_peerThread = makeOwnerThread("Peer", 14);
        m_peer = makeOn<CPopupPeer>(m_peerThread, std::initializer_list<std::int32_t>{kWelcomeTextId, kSpeedId});
        m_sounds = makeOn<CPopupSounds>(m_peerThread);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_sounds);
        destroyOn(m_peerThread, m_peer);
        UiAppFixture::TearDown();
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        // The screen areas ask for the key-code map, made on demand.
        VFM::CKeyCodeMap::destroyInstance();
    }

    void tap(int x, int y)
    {
        for (const std::uint16_t type : {PegMsg::kPointerDown, PegMsg::kPointerUp}) {
            PegMessage message(type);
            message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            message.data = type == PegMsg::kPointerDown ? 1 : 0;
            m_queue.post(message);
            pump();
        }
        settle();
        pump();
    }
    // Kit timer ticks (50 ms each) as the window thread's loop turns them.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_queue.timerTick();
            pump();
        }
        settle();
        pump();
    }
    void publish(PARI::CParameter* parameter)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
        pump();
        // What the window thread sent in turn (a closing's save request).
        settle();
        pump();
    }
    void publishText(std::int32_t id, const std::string& text)
    {
        publish(new PARI::CParameter(id, new PARI::CVariant(text)));
    }
    void publishBool(std::int32_t id, bool on) { publish(new PARI::CParameter(id, new PARI::CVariant(on))); }
    void publishSpeed(std::int32_t value)
    {
        publish(new PARI::CParameter(kSpeedId, new PARI::CVariant(value), new PARI::CVariant(std::int32_t{200}),
                                     new PARI::CVariant(std::int32_t{1000})));
    }

    testsupport::CTempFolder m_folder;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    OMThread* m_peerThread{nullptr};
    std::unique_ptr<CPopupPeer> m_peer;
    std::unique_ptr<CPopupSounds> m_sounds;
};

}  // namespace uiapptest
