// The sewing window's modify screen over the built data directory in the entered sewing area (run mode 0) with a machine on its own thread that keeps the parameters a test publishes, answers their change requests and notes removals, and a combination of three patterns in the controller's snapshot: what the screen tests share, and how they reach the screen's decks and widgets.
#pragma once

#include "WelcomeFixture.h"

#include "CombinationStitches.h"
#include "SewWinWidgets.h"

#include "UIM43/CUISubAppSewing.h"
#include "UIM43/CUIWinSewing.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SWCI/CMsgSWCRemovePatternFromCombination.h"
#include "SWCI/CMsgSWCStitchSnapShot.h"
#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sewmodifytest {

using Lines = std::vector<std::string>;
using PARI::CVariant;

// The machine's side: keeps the parameters the test publishes, answers a
// change request of one of them by broadcasting it with the new value, and
// notes the requests ("id=value") and the removals ("remove <position>").
class CModifyMachine : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                       public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                       public SWCI::CMsgSWCRemovePatternFromCombination::CMsgSWCRemovePatternFromCombinationReceiver,
                       public SWCI::CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotSender {
public:
    // The combination of `patterns` straight seams, as the machine sends it
    // after every change.
    void sendCombination(std::int32_t patterns)
    {
        m_patterns = patterns;
        sendMsgSWCStitchSnapShot(sewsnaptest::straightSeams(patterns), 0);
    }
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
            if (value == nullptr) {
                return;
            }
            m_lines.push_back(std::to_string(request->getId()) + "=" + text(*value));
            if (found == m_published.end()) {
                return;
            }
            auto* changed = new PARI::CParameter(*found->second);
            changed->setValue(new CVariant(*value));
            answer = PARI::CParameterRef(changed);
            m_published[request->getId()] = answer;
        }
        sendMsgPARParameterChanged(answer);
    }
    void onMsgSewRemovePatternFromCombination(const SWCI::CMsgSWCRemovePatternFromCombination& message) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back("remove " + std::to_string(message.getPosition()));
        }
        // The test's combination keeps its patterns: a removal is only noted.
        sendCombination(m_patterns);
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
        if (value.isFloat()) {
            char printed[32];
            std::snprintf(printed, sizeof printed, "%.2f", static_cast<double>(value.getFloat()));
            return printed;
        }
        return std::to_string(value.getLong());
    }

    std::mutex m_mutex;
    std::map<std::int32_t, PARI::CParameterRef> m_published;
    Lines m_lines;
    std::int32_t m_patterns{0};
};

inline PARI::CParameter* parameter(std::int32_t id, CVariant* defaultValue, CVariant* value, CVariant* min,
                                   CVariant* max)
{
    auto* made = new PARI::CParameter(static_cast<std::uint16_t>(id), defaultValue, min, max);
    made->setValue(value);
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

using sewwintest::childAt;

class ModifyAppFixture : public uiapptest::WelcomeFixture {
protected:
    static constexpr int kModifyScreen = 11;
    // Long enough for a card to slide out and the next to slide in.
    static constexpr int kSlideTicks = 24;

    void SetUp() override
    {
        WelcomeFixture::SetUp();
        m_machineThread = makeOwnerThread("Machine", 10);
        m_machine = makeOn<CModifyMachine>(m_machineThread);
        enter(0);
        publish(boolParameter(81, true));
        // What the touches ask for: the selected pattern and its offsets.
        publish(longParameter(69, 0, 0, 100));
        for (const std::int32_t offset : {382, 383}) {
            publish(longParameter(offset, 0, -100000, 100000));
        }
        publish(floatParameter(215, 1.0f, 1.0f, 0.1f, 1.0f));
        // Three straight seams of 5 mm one after the other along the feed.
        loadCombination(3);
    }
    void TearDown() override
    {
        destroyOn(m_machineThread, m_machine);
        WelcomeFixture::TearDown();
    }

    void loadCombination(std::int32_t patterns)
    {
        runOn(m_machineThread, [&] { m_machine->sendCombination(patterns); });
        settle();
        pump();
    }
    UIM43::CUIWinSewing* window() const { return m_app->sewing()->window(); }
    UICSew::CUICSewStitchSnapshotCombination* combination() const { return window()->getStitchSnapshotCombination(); }
    UIF::CUIFCardDeck* mainDeck() const { return window()->mainDeck(); }
    // The screen's frame and its modify deck.
    UIF::CUIFWidget* frame() const { return mainDeck()->card(kModifyScreen)->widget(); }
    UIF::CUIFCardDeck* modifyDeck() const { return dynamic_cast<UIF::CUIFCardDeck*>(childAt(frame(), 0)); }
    UIF::CUIFWidget* modifyCard(int card) const { return modifyDeck()->card(static_cast<std::size_t>(card))->widget(); }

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
    void publish(PARI::CParameter* made)
    {
        runOn(m_machineThread, [&] { m_machine->publish(made); });
        settle();
        pump();
    }
    Lines machine()
    {
        settle();
        return m_machine->take();
    }
    // Selects card `card` of `deck` the way the window's buttons do.
    void select(UIF::CUIFCardDeck* deck, int card)
    {
        runOn(m_thread, [&] {
            UIF::CUIFValueModel* const selector = deck->selector();
            auto* action = new UIF::CUIFActionSelectValue(selector, selector->minimum() + static_cast<float>(card));
            action->retain();
            action->execute(nullptr);
            action->release();
        });
        pump();
        ticks(kSlideTicks);
    }
    // The screen is reached from the window's main deck only.
    void openScreen() { select(mainDeck(), kModifyScreen); }
    int shownOn(const UIF::CUIFCardDeck* deck)
    {
        int index = -2;
        runOn(m_thread, [&] { index = deck != nullptr ? sewwintest::shownCard(deck) : -2; });
        return index;
    }
    void press(int x, int y) { post(PegMsg::kPointerDown, x, y); }
    void moveTo(int x, int y) { post(PegMsg::kPointerMove, x, y); }
    void release(int x, int y) { post(PegMsg::kPointerUp, x, y); }
    void tap(int x, int y)
    {
        press(x, y);
        release(x, y);
        ticks(kSlideTicks);
    }
    // The screen point of `widget`'s centre.
    PegPoint centreOf(UIF::CUIFWidget* widget)
    {
        PegPoint point{};
        runOn(m_thread, [&] {
            const PegRect& rect = widget->getRect();
            point = PegPoint{static_cast<std::int16_t>((rect.left + rect.right) / 2),
                             static_cast<std::int16_t>((rect.top + rect.bottom) / 2)};
        });
        return point;
    }
    void tapOn(UIF::CUIFWidget* widget)
    {
        const PegPoint point = centreOf(widget);
        tap(point.x, point.y);
    }
    float valueOf(UIF::CUIFValueModel* model)
    {
        float value = 0.0f;
        runOn(m_thread, [&] { value = model->value(); });
        return value;
    }
    UIF::CUIFValueModel* adapter(std::int32_t id)
    {
        UIF::CUIFValueModel* made = nullptr;
        runOn(m_thread, [&] { made = window()->getParamAdapter(id); });
        return made;
    }

    OMThread* m_machineThread{nullptr};
    std::unique_ptr<CModifyMachine> m_machine;

private:
    void post(std::uint16_t type, int x, int y)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.data = type == PegMsg::kPointerUp ? 0 : 1;
        m_queue.post(message);
        pump();
        settle();
        pump();
    }
};

}  // namespace sewmodifytest
