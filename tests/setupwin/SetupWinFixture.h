// The setup window in the user-interface application over a headless 480 x 272 kit: the machine's components as a test system manager names them, the mode requests and save requests the window sends, taps and kit ticks.
#pragma once

#include "UiAppFixture.h"

#include "support/CLineLog.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "SYMI/ISystemMGR.h"
#include "UIF/CUIFCardDeck.h"
#include "UIM43/setup/CUISubAppSetup.h"
#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/application/LookInspector.h"

#include <set>
#include <string>
#include <vector>

namespace setupwintest {

// A system manager that knows a fixed set of component names.
class CComponents : public SYMI::ISystemMGR {
public:
    explicit CComponents(std::set<std::string> names) : m_names(std::move(names)) { setInstance(this); }
    ~CComponents() override { setInstance(nullptr); }
    CComponents(const CComponents&) = delete;
    CComponents& operator=(const CComponents&) = delete;

    void registerSubSystem(SYMI::ISubSystemMGR* /*manager*/) override {}
    bool isSubSystemRegistered(const std::string& name) override { return m_names.contains(name); }
    void resolveRelation(SYMI::ISubSystemMGR* /*usedManager*/) override {}
    void registerModeMaster(SYMI::IChangeRunModeCB* /*modeMaster*/) override {}
    void changeRunMode(std::int32_t /*runMode*/, std::int32_t /*subMode*/,
                       SYMI::IChangeRunModeCB* /*requester*/) override
    {
    }
    void terminate() override {}

private:
    std::set<std::string> m_names;
};

// Records the mode requests ("Mode 3,1") and the save requests ("Save").
class CRequests : public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver,
                  public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver {
public:
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        log.add("Mode " + std::to_string(message.getRunMode()) + "," + std::to_string(message.getSubMode()));
    }
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override
    {
        log.add("Save");
    }

    testsupport::CLineLog log;
};

using Lines = std::vector<std::string>;

class SetupWinFixture : public uiapptest::UiAppFixture {
protected:
    void SetUp() override
    {
        UiAppFixture::SetUp();
        m_peerThread = makeOwnerThread("Peer", 14);
        m_requests = makeOn<CRequests>(m_peerThread);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_requests);
        UiAppFixture::TearDown();
        m_components.reset();
    }

    // The components registered from now on (the window asks when it is built).
    void components(std::set<std::string> names)
    {
        m_components.reset();
        m_components = std::make_unique<CComponents>(std::move(names));
    }
    UIM43::CUIWinSetup& window() const { return *m_app->setup()->window(); }
    // The requests sent since the last call.
    Lines requests()
    {
        settle();
        return m_requests->log.take();
    }
    // Kit ticks of 50 ms, each followed by a loop turn.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            runOn(m_thread, [&] { m_queue.timerTick(); });
            pump();
        }
        settle();
    }
    void pointer(std::uint16_t type, int x, int y)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.data = type == PegMsg::kPointerDown ? 1 : 0;
        m_queue.post(message);
        pump();
    }
    void press(int x, int y) { pointer(PegMsg::kPointerDown, x, y); }
    void release(int x, int y) { pointer(PegMsg::kPointerUp, x, y); }
    void tap(int x, int y)
    {
        press(x, y);
        release(x, y);
    }
    // The index of the card `deck` shows (-1: none).
    int shown(UIF::CUIFCardDeck* deck)
    {
        int index = -1;
        runOn(m_thread, [&] {
            for (std::size_t k = 0; k < deck->cardCount(); ++k) {
                if (deck->card(k) == deck->currentCard()) {
                    index = static_cast<int>(k);
                }
            }
        });
        return index;
    }
    // The card `deck`'s selector names (a card of a later area draws
    // nothing, so the deck shows none).
    int selected(UIF::CUIFCardDeck* deck)
    {
        int index = -1;
        runOn(m_thread, [&] { index = static_cast<int>(deck->selector()->value() - deck->selector()->minimum()); });
        return index;
    }
    // Widget lines of the tree under `root` (no aspect lines).
    Lines widgetLines(PegThing* root)
    {
        Lines lines;
        runOn(m_thread, [&] {
            for (const std::string& line : UIM43::describeTree(root)) {
                if (line.find("aspect ") == std::string::npos) {
                    lines.push_back(line);
                }
            }
        });
        return lines;
    }

    OMThread* m_peerThread{nullptr};
    std::unique_ptr<CRequests> m_requests;
    std::unique_ptr<CComponents> m_components;
};

}  // namespace setupwintest
