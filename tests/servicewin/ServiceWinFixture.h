// The service window in the user-interface application over a headless 480 x 272 kit: the machine's components as a
// test system manager names them, the mode requests and parameter writes the window sends, taps and the tree lister.
#pragma once

#include "UiAppFixture.h"

#include "support/CLineLog.h"
#include "support/CNamesSystemMGR.h"
#include "support/ParameterChangeLine.h"
#include "support/TranscribedTrees.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"
#include "UICI/CUIParamAdapter.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"
#include "UIM43/CUISubAppService.h"
#include "UIM43/CUIWinService.h"
#include "UIM43/LookInspector.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace servicewintest {

// A system manager that knows a fixed set of component names.
using CComponents = testsupport::CNamesSystemMGR;

// Records the mode requests ("Mode 2,1"), the writes of the parameters it
// serves ("90=1"), the test commands ("Command 0") and the operator's answers
// ("Confirmed 1").
class CRequests : public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver,
                  public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                  public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandReceiver,
                  public SRCI::CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedReceiver {
public:
    explicit CRequests(const std::vector<std::int32_t>& served)
    {
        for (const std::int32_t id : served) {
            setServing(id, true);
        }
    }
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        log.add("Mode " + std::to_string(message.getRunMode()) + "," + std::to_string(message.getSubMode()));
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        log.add(testsupport::parameterChangeLine(message));
    }
    void onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message) override
    {
        log.add("Command " + std::to_string(message.getCommand()));
    }
    void onMsgSRCTestUserConfirmed(const SRCI::CMsgSRCTestUserConfirmed& message) override
    {
        log.add("Confirmed " + std::to_string(message.getConfirmation()));
    }

    testsupport::CLineLog log;
};

using Lines = std::vector<std::string>;

// The service window's screens as the tree file transcribes them, by name
// ("tree <name>" opens a screen; blank lines and lines from '#' on are left out).
inline std::map<std::string, Lines> transcribedTrees(const char* path = VXK_SERVICEWIN_TREE_FILE)
{
    return testsupport::transcribedTrees(path);
}

class ServiceWinFixture : public uiapptest::UiAppFixture {
protected:
    // What the window thread reads of a widget, and the page rows the
    // transcribed trees are compared with.
    bool visible(UIF::CUIFWidget* widget)
    {
        bool result = false;
        runOn(m_thread, [&] { result = widget->isVisible(); });
        return result;
    }
    float modelValue(UIF::CUIFWidget* widget)
    {
        float result = -1.0f;
        runOn(m_thread, [&] {
            if (auto* values = dynamic_cast<UIF::CUIFValueModel*>(widget->model())) {
                result = values->value();
            }
        });
        return result;
    }
    // The tree lister's widget lines of `root`, each followed by " | bitmap"
    // and the pictures its aspects name and " | param" and the parameter it
    // is bound to, where it has them.
    Lines pageLines(UIF::CUIFWidget* root)
    {
        Lines lines;
        runOn(m_thread, [&] {
            std::vector<UIF::CUIFWidget*> widgets;
            collect(root, widgets);
            std::vector<std::string> pictures;
            std::size_t next = 0;
            const auto close = [&] {
                if (lines.empty()) {
                    return;
                }
                std::string& last = lines.back();
                if (!pictures.empty()) {
                    last += " | bitmap";
                    for (const std::string& name : pictures) {
                        last += " " + name;
                    }
                }
                if (auto* adapter = dynamic_cast<UICI::CUIParamAdapter*>(widgets[next - 1]->model())) {
                    last += " | param " + std::to_string(adapter->parameterId());
                }
                pictures.clear();
            };
            static const std::regex kPicture(R"re((bg|fg) "([^"]+)")re");
            for (const std::string& line : UIM43::describeTree(root)) {
                if (line.find_first_not_of(' ') == line.find("aspect ")) {
                    for (std::sregex_iterator it(line.begin(), line.end(), kPicture), end; it != end; ++it) {
                        if (std::find(pictures.begin(), pictures.end(), (*it)[2].str()) == pictures.end()) {
                            pictures.push_back((*it)[2].str());
                        }
                    }
                    continue;
                }
                close();
                lines.push_back(line);
                ++next;
            }
            close();
        });
        return lines;
    }
    static void collect(PegThing* thing, std::vector<UIF::CUIFWidget*>& widgets)
    {
        widgets.push_back(UIF::CUIFWidget::asWidget(thing));
        if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(thing)) {
            for (std::size_t k = 0; k < deck->cardCount(); ++k) {
                if (deck->card(k)->widget() != nullptr) {
                    collect(deck->card(k)->widget(), widgets);
                }
            }
            return;
        }
        for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
            collect(child, widgets);
        }
    }
    static constexpr std::int32_t kUpperThreadMonitorId = 90;

    void SetUp() override
    {
        UiAppFixture::SetUp();
        m_peerThread = makeOwnerThread("Peer", 14);
        m_requests = makeOn<CRequests>(m_peerThread, servedParameters());
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_requests);
        UiAppFixture::TearDown();
        m_components.reset();
    }

    // The parameters whose change requests are recorded.
    virtual std::vector<std::int32_t> servedParameters() const { return {kUpperThreadMonitorId}; }
    // The components registered from now on (the window asks when it is built).
    void components(std::set<std::string> names)
    {
        m_components.reset();
        m_components = std::make_unique<CComponents>(std::move(names));
    }
    UIM43::CUIWinService& window() const { return *m_app->service()->window(); }
    // The requests sent since the last call.
    Lines requests()
    {
        settle();
        return m_requests->log.take();
    }
    void pointer(std::uint16_t type, int x, int y)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.data = type == PegMsg::kPointerDown ? 1 : 0;
        m_queue.post(message);
        pump();
    }
    void tap(int x, int y)
    {
        pointer(PegMsg::kPointerDown, x, y);
        pointer(PegMsg::kPointerUp, x, y);
        settle();
        pump();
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
    // The card `deck`'s selector names (an empty card of a later area draws
    // nothing, so the deck shows none).
    int selected(UIF::CUIFCardDeck* deck)
    {
        int index = -1;
        runOn(m_thread, [&] { index = static_cast<int>(deck->selector()->value() - deck->selector()->minimum()); });
        return index;
    }
    // The tree under `root` as the lister writes it, with or without the
    // aspect lines.
    Lines treeLines(PegThing* root, bool aspects)
    {
        Lines lines;
        runOn(m_thread, [&] {
            for (const std::string& line : UIM43::describeTree(root)) {
                if (aspects || line.find("aspect ") == std::string::npos) {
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

}  // namespace servicewintest
