// The service window in the user-interface application over a headless 480 x 272 kit: the machine's components as a
// test system manager names them, the mode requests and parameter writes the window sends, taps and the tree lister.
#pragma once

#include "UiAppFixture.h"

#include "support/CLineLog.h"
#include "support/CNamesSystemMGR.h"
#include "support/ParameterChangeLine.h"
#include "support/TranscribedTrees.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MIEI/CMsgMIEEncoderValueChanged.h"
#include "PARI/CMsgPARClearParameterLayer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"
#include "UICI/CUIParamAdapter.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"
#include "UIM43/service/CUISubAppService.h"
#include "UIM43/service/CUIWinService.h"
#include "UIM43/application/LookInspector.h"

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
        m_responses = makeOn<SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender>(m_peerThread);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_responses);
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

    // Service with `subMode` as the machine reports it, so that the answers are sent.
    void open(std::int32_t subMode)
    {
        enter(2, subMode);
        MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(2, subMode);
        settle();
        pump();
    }
    void respond(std::uint32_t response)
    {
        runOn(m_peerThread, [&] { m_responses->sendMsgSRCTestResponse(response); });
        settle();
        pump();
    }
    void publishBool(std::int32_t id, bool value)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
        settle();
        pump();
    }
    void turnKnob(std::int32_t encoder, std::int32_t delta, std::int32_t ticksPerRotation)
    {
        MIEI::CMsgMIEEncoderValueChanged::CMsgMIEEncoderValueChangedSender().sendMsgMIEEncoderValueChanged(
            encoder, delta, ticksPerRotation);
        settle();
        // The knob applies a burst of turns once it has ended.
        advance(UICUtil::CUIManualIncrementEncoder::kBurstMs);
        settle();
        pump();
    }
    // The pages serving `subModes` against their rows "page <sub mode>" of
    // the transcribed trees in `file`, in the service menu's area.
    void expectPagesAsTranscribed(const char* file, std::initializer_list<std::int32_t> subModes)
    {
        enter(2, 1);
        const std::map<std::string, Lines> trees = transcribedTrees(file);
        for (const std::int32_t subMode : subModes) {
            const std::string name = "page " + std::to_string(subMode);
            SCOPED_TRACE(name);
            ASSERT_EQ(trees.count(name), 1u);
            EXPECT_EQ(pageLines(page(subMode)), trees.at(name));
        }
    }
    // The page card serving `subMode`.
    UIF::CUIFWidget* page(std::int32_t subMode)
    {
        UIF::CUIFWidget* found = nullptr;
        runOn(m_thread, [&] {
            UIF::CUIFCardDeck* const pages = window().pageDeck();
            for (std::size_t k = 0; k < pages->cardCount(); ++k) {
                if (pages->card(k)->widget()->userValue() == static_cast<float>(subMode)) {
                    found = pages->card(k)->widget();
                }
            }
        });
        return found;
    }
    static std::string rectOf(UIF::CUIFWidget* widget)
    {
        return std::to_string(widget->position().x) + "," + std::to_string(widget->position().y) + "," +
               std::to_string(widget->width()) + "," + std::to_string(widget->height());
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

    OMThread* m_peerThread{nullptr};
    std::unique_ptr<CRequests> m_requests;
    std::unique_ptr<CComponents> m_components;
    std::unique_ptr<SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender> m_responses;
};

// Adds the saves and the layer clears to the requests' lines ("Save", "Clear 2").
class CSaveAndClear : public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver,
                      public PARI::CMsgPARClearParameterLayer::CMsgPARClearParameterLayerReceiver {
public:
    explicit CSaveAndClear(testsupport::CLineLog& log) : m_log(log) {}
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override
    {
        m_log.add("Save");
    }
    void onMsgPARClearParameterLayer(const PARI::CMsgPARClearParameterLayer& message) override
    {
        m_log.add("Clear " + std::to_string(message.getLayer()));
    }

protected:
    testsupport::CLineLog& m_log;
};

// A service window fixture for the test pages: the machine's test responses,
// the saves and layer clears among the requests, parameter broadcasts, and
// readers of a page's widgets by their rects.
class ServicePageFixture : public ServiceWinFixture {
protected:
    void SetUp() override
    {
        ServiceWinFixture::SetUp();
        m_saves = makeOn<CSaveAndClear>(m_peerThread, m_requests->log);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_saves);
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        ServiceWinFixture::TearDown();
    }
    // The owner's broadcast of an integer parameter with its limits.
    void publish(std::int32_t id, std::int32_t value, std::int32_t low, std::int32_t high)
    {
        auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(low),
                                               new PARI::CVariant(low), new PARI::CVariant(high));
        parameter->setUserValue(new PARI::CVariant(value));
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
        pump();
    }
    // The test commands among the requests sent since the last call.
    Lines commands()
    {
        Lines found;
        for (const std::string& line : requests()) {
            if (line.rfind("Command", 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }
    // The test commands that showing page `subMode` sends.
    Lines commandsOnEntry(std::int32_t subMode)
    {
        enter(2, 1);
        requests();
        open(subMode);
        return commands();
    }
    // What OK or ESC at (x, y) sends on page `subMode` once the machine has
    // answered `response` (-1: no answer).
    Lines sentByTap(std::int32_t subMode, std::int64_t response, int x, int y)
    {
        enter(2, 1);
        open(subMode);
        if (response >= 0) {
            respond(static_cast<std::uint32_t>(response));
        }
        requests();
        tap(x, y);
        return requests();
    }
    // The child (or deck card) of `parent` at "x,y,w,h", the first one or the last.
    UIF::CUIFWidget* at(UIF::CUIFWidget* parent, const std::string& rect, bool last = false)
    {
        UIF::CUIFWidget* found = nullptr;
        runOn(m_thread, [&] {
            for (UIF::CUIFWidget* child : children(parent)) {
                if (rectOf(child) == rect && (found == nullptr || last)) {
                    found = child;
                }
            }
        });
        return found;
    }
    // The children of `widget` in their order; for a deck its cards.
    static std::vector<UIF::CUIFWidget*> children(UIF::CUIFWidget* widget)
    {
        std::vector<UIF::CUIFWidget*> found;
        if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(widget)) {
            for (std::size_t k = 0; k < deck->cardCount(); ++k) {
                found.push_back(deck->card(k)->widget());
            }
            return found;
        }
        for (PegThing* child = widget->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (UIF::CUIFWidget* one = UIF::CUIFWidget::asWidget(child)) {
                found.push_back(one);
            }
        }
        return found;
    }
    // Card `index` of `deck` (null: none).
    UIF::CUIFWidget* cardAt(UIF::CUIFWidget* deck, std::size_t index)
    {
        UIF::CUIFWidget* card = nullptr;
        runOn(m_thread, [&] {
            if (auto* cards = dynamic_cast<UIF::CUIFCardDeck*>(deck); cards != nullptr && index < cards->cardCount()) {
                card = cards->card(index)->widget();
            }
        });
        return card;
    }
    // The card `deck` shows (null: none).
    UIF::CUIFWidget* shownCard(UIF::CUIFWidget* deck)
    {
        UIF::CUIFWidget* card = nullptr;
        runOn(m_thread, [&] {
            if (auto* cards = dynamic_cast<UIF::CUIFCardDeck*>(deck)) {
                const UIF::CUIFCardDeck::CCard* const current = cards->currentCard();
                card = current != nullptr ? current->widget() : nullptr;
            }
        });
        return card;
    }
    // The look of the line `deck` shows: "-" while it shows none (a deck
    // built on a hidden page takes its card when its selector next
    // changes), which draws no text either.
    std::string lineLook(UIF::CUIFWidget* deck)
    {
        UIF::CUIFWidget* const card = shownCard(deck);
        return card != nullptr ? lookOf(card) : "-";
    }
    // The lister's lines of `widget`, aspects included, as one text.
    std::string text(UIF::CUIFWidget* widget)
    {
        std::string all;
        for (const std::string& line : treeLines(widget, true)) {
            all += line + "\n";
        }
        return all;
    }
    std::string lookOf(UIF::CUIFWidget* widget)
    {
        std::string look;
        runOn(m_thread, [&] { look = widget->lookName() != nullptr ? widget->lookName() : "-"; });
        return look;
    }
    bool selected(UIF::CUIFWidget* widget)
    {
        bool result = false;
        runOn(m_thread, [&] { result = widget->model() != nullptr && widget->model()->isSelected(); });
        return result;
    }

    std::unique_ptr<CSaveAndClear> m_saves;
};

}  // namespace servicewintest
