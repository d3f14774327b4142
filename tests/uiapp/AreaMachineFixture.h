// A screen area's window tests over the main application (`UiAppFixture` or `WelcomeFixture`) with a machine on its own thread that keeps the parameters a test publishes and answers their change requests; the parameters a test makes, and the steps the tests drive the window thread with.
#pragma once

#include "support/CLineLog.h"
#include "support/screen/WidgetAs.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UICUtil/CMIEMapAction.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UICUtil/CUIManualIncrementEncoderItems.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFTextProvider.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace uiapptest {

using Lines = std::vector<std::string>;

// The machine's side: keeps the parameters the test publishes, answers a
// change request of one of them by broadcasting it with the new value, and
// notes the requests ("id=value"). Derived machines note more.
class CParameterMachine : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                          public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    // Which change requests are noted: those it answers, or every one with a
    // value (those of parameters never published too).
    enum class ENoted : std::uint8_t { kAnswered, kEveryRequest };

    explicit CParameterMachine(ENoted noted = ENoted::kAnswered) : m_noted(noted) {}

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
        const PARI::CVariant* value = request->getValue();
        PARI::CParameterRef answer;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (value == nullptr) {
                return;
            }
            const auto found = m_published.find(request->getId());
            if (found == m_published.end()) {
                if (m_noted == ENoted::kEveryRequest) {
                    m_log.add(line(request->getId(), *value));
                }
                return;
            }
            auto* changed = new PARI::CParameter(*found->second);
            changed->setValue(new PARI::CVariant(*value));
            answer = PARI::CParameterRef(changed);
            m_published[request->getId()] = answer;
            m_log.add(line(request->getId(), *value));
        }
        sendMsgPARParameterChanged(answer);
    }
    Lines take() { return m_log.take(); }

protected:
    void note(const std::string& line) { m_log.add(line); }

private:
    // Strings as they are, floats to two places, other values as whole
    // numbers.
    static std::string line(std::int32_t id, const PARI::CVariant& value)
    {
        if (value.isString()) {
            return std::to_string(id) + "=" + value.getString();
        }
        if (value.isFloat()) {
            char printed[32];
            std::snprintf(printed, sizeof printed, "%.2f", static_cast<double>(value.getFloat()));
            return std::to_string(id) + "=" + printed;
        }
        return std::to_string(id) + "=" + std::to_string(value.getLong());
    }

    const ENoted m_noted;
    std::mutex m_mutex;
    std::map<std::int32_t, PARI::CParameterRef> m_published;
    testsupport::CLineLog m_log;
};

// A parameter with its default, value (null: none) and limits.
inline PARI::CParameter* parameter(std::int32_t id, PARI::CVariant* defaultValue, PARI::CVariant* value,
                                   PARI::CVariant* min = nullptr, PARI::CVariant* max = nullptr)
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
    return parameter(id, new PARI::CVariant(value), new PARI::CVariant(value), new PARI::CVariant(min),
                     new PARI::CVariant(max));
}
inline PARI::CParameter* boolParameter(std::int32_t id, bool value)
{
    return parameter(id, new PARI::CVariant(false), new PARI::CVariant(value), new PARI::CVariant(false),
                     new PARI::CVariant(true));
}
inline PARI::CParameter* floatParameter(std::int32_t id, float defaultValue, float value, float min, float max)
{
    return parameter(id, new PARI::CVariant(defaultValue), new PARI::CVariant(value), new PARI::CVariant(min),
                     new PARI::CVariant(max));
}

// `Base` with `Machine` (a `CParameterMachine`) made on the thread "Machine"
// after the base's set-up and destroyed before its tear-down.
template <typename Base, typename Machine> class AreaMachineFixture : public Base {
protected:
    // Long enough for a card to slide out and the next to slide in.
    static constexpr int kSlideTicks = 24;

    void SetUp() override
    {
        Base::SetUp();
        m_machineThread = this->makeOwnerThread("Machine", 10);
        m_machine = this->template makeOn<Machine>(m_machineThread);
    }
    void TearDown() override
    {
        this->destroyOn(m_machineThread, m_machine);
        Base::TearDown();
    }

    // Kit timer ticks (50 ms each) as the window thread's loop turns them.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            this->m_queue.timerTick();
            this->pump();
        }
        this->settle();
        this->pump();
    }
    // Published by the machine's thread, which serves its change requests.
    void publish(PARI::CParameter* made)
    {
        this->runOn(m_machineThread, [&] { m_machine->publish(made); });
        this->settle();
        this->pump();
    }
    // What the machine noted since the last call.
    Lines machine()
    {
        this->settle();
        return m_machine->take();
    }
    // Sets `deck`'s selector to card `card` the way the window's buttons do,
    // without ticks.
    void choose(UIF::CUIFCardDeck* deck, int card)
    {
        this->runOn(this->m_thread, [&] {
            UIF::CUIFValueModel* const selector = deck->selector();
            auto* action = new UIF::CUIFActionSelectValue(selector, selector->minimum() + static_cast<float>(card));
            action->retain();
            action->execute(nullptr);
            action->release();
        });
        this->pump();
    }
    // The card `deck` shows (-1: none; -2: no deck).
    int shownOn(const UIF::CUIFCardDeck* deck)
    {
        int index = -2;
        this->runOn(this->m_thread, [&] {
            if (deck != nullptr) {
                index = testsupport::shownIndex(deck);
            }
        });
        return index;
    }
    float valueOf(UIF::CUIFValueModel* model)
    {
        float value = 0.0f;
        this->runOn(this->m_thread, [&] { value = model->value(); });
        return value;
    }
    // The text of `widget`'s model.
    std::string textOf(UIF::CUIFWidget* widget)
    {
        std::string text;
        this->runOn(this->m_thread, [&] {
            UIF::IUIFTextProvider* const provider = widget->model()->textProvider();
            text = provider != nullptr && provider->text() != nullptr ? provider->text() : "";
        });
        return text;
    }
    // Encoder `code` of the application's map (null: none); on the window
    // thread.
    UICUtil::CUIManualIncrementEncoder* encoder(std::int16_t code)
    {
        auto* map = dynamic_cast<UICUtil::CUIManualIncrementEncoder::CMIEMapAction*>(this->m_app->mieMapAction());
        return map != nullptr ? map->findEncoder(code) : nullptr;
    }
    // How many bindings encoder `code` has stacked; on the window thread (0,
    // failing the test, without the encoder).
    std::size_t stackOf(std::int16_t code)
    {
        UICUtil::CUIManualIncrementEncoder* const found = encoder(code);
        if (found == nullptr) {
            ADD_FAILURE() << "no encoder " << code;
            return 0;
        }
        return found->stackSize();
    }
    // Turns encoder `code` by `increments` detents on the window thread.
    void turn(std::int16_t code, std::int32_t increments)
    {
        this->runOn(this->m_thread, [&] {
            UICUtil::CUIManualIncrementEncoder* const found = encoder(code);
            if (found == nullptr) {
                ADD_FAILURE() << "no encoder " << code;
                return;
            }
            found->applyIncrements(increments);
        });
        this->settle();
        this->pump();
    }

    OMThread* m_machineThread{nullptr};
    std::unique_ptr<Machine> m_machine;
};

}  // namespace uiapptest
