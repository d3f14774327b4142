// The stitch-regulator window in the entered screen area (run mode 6, sub mode 6) with a machine on its own thread
// that keeps the parameters a test publishes and answers their change requests: what the region and view tests
// share, and how they find the tree's decks and widgets.
#pragma once

#include "UiAppFixture.h"

#include "UIM43/CUISubAppZRG.h"
#include "UIM43/CUIWinZRG.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/MessageCreators.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace zrgwintest {

using Lines = std::vector<std::string>;
using PARI::CVariant;

// The machine's side: keeps the parameters the test publishes, answers a
// change request of one of them by broadcasting it with the new value, and
// notes the requests, the mode requests and the save requests.
class CMachine : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                 public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                 public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver,
                 public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver {
public:
    void publish(PARI::CParameter* parameter)
    {
        const PARI::CParameterRef made(parameter);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_published[parameter->getId()] = made;
        }
        setServing(parameter->getId(), true);
        sendMsgPARParameterChanged(made);
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CParameterRef& request = message.getParameter();
        const CVariant* value = request->getValue();
        PARI::CParameterRef answer;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_published.find(request->getId());
            if (found == m_published.end() || value == nullptr) {
                return;
            }
            auto* changed = new PARI::CParameter(*found->second);
            changed->setValue(new CVariant(*value));
            answer = PARI::CParameterRef(changed);
            m_published[request->getId()] = answer;
            m_lines.push_back(std::to_string(request->getId()) + "=" + text(*value));
        }
        sendMsgPARParameterChanged(answer);
    }
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override { note("save"); }
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        note("mode " + std::to_string(message.getRunMode()) + "," + std::to_string(message.getSubMode()));
    }
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Lines taken;
        taken.swap(m_lines);
        return taken;
    }

private:
    // Floats to two places, other values as whole numbers.
    static std::string text(const CVariant& value)
    {
        if (value.isString()) {
            return value.getString();
        }
        if (value.isFloat()) {
            char printed[32];
            std::snprintf(printed, sizeof printed, "%.2f", static_cast<double>(value.getFloat()));
            return printed;
        }
        return std::to_string(value.getLong());
    }
    void note(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(line);
    }

    std::mutex m_mutex;
    std::map<std::int32_t, PARI::CParameterRef> m_published;
    Lines m_lines;
};

// A parameter with its default, value and limits.
inline PARI::CParameter* parameter(std::int32_t id, CVariant* defaultValue, CVariant* value, CVariant* min = nullptr,
                                   CVariant* max = nullptr)
{
    auto* made = new PARI::CParameter(static_cast<std::uint16_t>(id), defaultValue, min, max);
    if (value != nullptr) {
        made->setValue(value);
    }
    return made;
}
inline PARI::CParameter* longParameter(std::int32_t id, std::int32_t value, std::int32_t min = 0,
                                       std::int32_t max = 1000)
{
    return parameter(id, new CVariant(value), new CVariant(value), new CVariant(min), new CVariant(max));
}
inline PARI::CParameter* boolParameter(std::int32_t id, bool value)
{
    return parameter(id, new CVariant(false), new CVariant(value), new CVariant(false), new CVariant(true));
}
inline PARI::CParameter* floatParameter(std::int32_t id, float defaultValue, float value, float min, float max)
{
    return parameter(id, new CVariant(defaultValue), new CVariant(value), new CVariant(min), new CVariant(max));
}

using Found = std::function<bool(UIF::CUIFWidget*)>;

// Every widget of the tree, the cards of decks included, that `match` takes.
inline void collect(PegThing* thing, const Found& match, std::vector<UIF::CUIFWidget*>& found)
{
    if (auto* widget = UIF::CUIFWidget::asWidget(thing); widget != nullptr && match(widget)) {
        found.push_back(widget);
    }
    if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(thing)) {
        for (std::size_t index = 0; index < deck->cardCount(); ++index) {
            if (UIF::CUIFWidget* card = deck->card(index)->widget()) {
                collect(card, match, found);
            }
        }
        return;
    }
    for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
        collect(child, match, found);
    }
}

inline bool hasLook(UIF::CUIFWidget* widget, const char* look)
{
    return widget->lookName() != nullptr && std::strcmp(widget->lookName(), look) == 0;
}

// The card the deck shows, -1 for none.
inline int shown(const UIF::CUIFCardDeck* deck)
{
    for (std::size_t index = 0; index < deck->cardCount(); ++index) {
        if (deck->currentCard() == deck->card(index)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

class ZrgAppFixture : public uiapptest::UiAppFixture {
protected:
    void SetUp() override
    {
        UiAppFixture::SetUp();
        m_machineThread = makeOwnerThread("Machine", 10);
        m_machine = makeOn<CMachine>(m_machineThread);
        // The beep key's save request is a message made by its name.
        PARI::registerMessageCreators();
        m_area = m_app->stitchRegulator();
        enter(6, 6);
        // Single-pattern sewing, as the machine announces it.
        publish(boolParameter(81, false));
        ticks(kSlideTicks);
    }
    void TearDown() override
    {
        destroyOn(m_machineThread, m_machine);
        UiAppFixture::TearDown();
    }

    // Long enough for a page to slide out and the next to slide in.
    static constexpr int kSlideTicks = 24;

    UIM43::CUIWinZRG* window() const { return m_area->window(); }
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
    // Published by the machine's thread, which serves its change requests.
    void publish(PARI::CParameter* made)
    {
        runOn(m_machineThread, [&] { m_machine->publish(made); });
        settle();
        pump();
    }
    // The decks under `under` that `match` takes, in tree order; without
    // `under`, those of the main view (every view has its own side bar).
    std::vector<UIF::CUIFCardDeck*> decks(const Found& match, PegThing* under = nullptr)
    {
        std::vector<UIF::CUIFWidget*> found;
        runOn(m_thread, [&] {
            collect(
                under != nullptr ? under : window()->viewDeck()->card(0)->widget(),
                [&](UIF::CUIFWidget* widget) {
                    return dynamic_cast<UIF::CUIFCardDeck*>(widget) != nullptr && match(widget);
                },
                found);
        });
        std::vector<UIF::CUIFCardDeck*> made;
        for (UIF::CUIFWidget* widget : found) {
            made.push_back(static_cast<UIF::CUIFCardDeck*>(widget));
        }
        return made;
    }
    UIF::CUIFCardDeck* deckOn(UIF::CUIFValueModel* selector)
    {
        const std::vector<UIF::CUIFCardDeck*> found =
            decks([selector](UIF::CUIFWidget* widget) { return widget->model() == selector; });
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The deck whose first card has `look`.
    UIF::CUIFCardDeck* deckOfCards(const char* look)
    {
        const std::vector<UIF::CUIFCardDeck*> found = decks([look](UIF::CUIFWidget* widget) {
            auto* deck = static_cast<UIF::CUIFCardDeck*>(widget);
            return deck->cardCount() > 0 && deck->card(0)->widget() != nullptr &&
                   hasLook(deck->card(0)->widget(), look);
        });
        return found.empty() ? nullptr : found.front();
    }
    // The deck whose first card holds a widget of `look`.
    UIF::CUIFCardDeck* deckHolding(const char* look)
    {
        const std::vector<UIF::CUIFCardDeck*> found = decks([look](UIF::CUIFWidget* widget) {
            auto* deck = static_cast<UIF::CUIFCardDeck*>(widget);
            if (deck->cardCount() == 0 || deck->card(0)->widget() == nullptr) {
                return false;
            }
            auto* child = UIF::CUIFWidget::asWidget(deck->card(0)->widget()->getFirstChild());
            return child != nullptr && hasLook(child, look);
        });
        return found.size() == 1 ? found.front() : nullptr;
    }
    UIF::CUIFValueModel* adapter(std::int32_t id)
    {
        UIF::CUIFValueModel* made = nullptr;
        runOn(m_thread, [&] { made = window()->getParamAdapter(id); });
        return made;
    }
    int shownOn(UIF::CUIFCardDeck* deck)
    {
        int index = -2;
        runOn(m_thread, [&] { index = deck != nullptr ? shown(deck) : -2; });
        return index;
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
        ticks(kSlideTicks);
    }
    Lines machine()
    {
        settle();
        return m_machine->take();
    }

    OMThread* m_machineThread{nullptr};
    std::unique_ptr<CMachine> m_machine;
    UIM43::CUISubAppZRG* m_area{nullptr};
};

}  // namespace zrgwintest
