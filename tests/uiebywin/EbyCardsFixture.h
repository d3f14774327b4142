// The embroidery window's setting cards over the window fixture: taps and drags on the kit, the kit clock, parameters published as their owners would, the mode deck's card, and the lister's lines of a subtree.
#pragma once

#include "EbyWinFixture.h"

#include "UIM43/application/LookInspector.h"

#include "CMDI/CMsgCMDOutput.h"
#include "CMDI/CommandCreators.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/MessageCreators.h"
#include "VFM/CKeyCodeMap.h"
#include "VFM/CKeyCodeMapEntry.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ebywintest {

// The machine's side, on a thread of its own: keeps the parameters the test
// publishes, answers a change request of one of them by broadcasting it with
// the requested value, and notes the requests ("<id>=<value>"), the save
// requests ("save") and what scripts put out ("output <text>").
class CCardsMachine : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                      public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver,
                      public CMDI::CMsgCMDOutput::CMsgCMDOutputReceiver {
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
        const PARI::CVariant* value = request->getValue();
        PARI::CParameterRef answer;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_published.find(request->getId());
            if (found == m_published.end() || value == nullptr) {
                return;
            }
            auto* changed = new PARI::CParameter(*found->second);
            changed->setValue(new PARI::CVariant(*value));
            answer = PARI::CParameterRef(changed);
            m_published[request->getId()] = answer;
            m_lines.push_back(std::to_string(request->getId()) + "=" + text(*value));
        }
        sendMsgPARParameterChanged(answer);
    }
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.emplace_back("save");
    }
    void onMsgCMDOutput(const CMDI::CMsgCMDOutput& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back("output " + message.getText());
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> taken;
        taken.swap(m_lines);
        return taken;
    }

private:
    // Floats to three places, texts as they are, other values as whole numbers.
    static std::string text(const PARI::CVariant& value)
    {
        if (value.isString()) {
            return value.getString();
        }
        if (value.isFloat()) {
            char printed[32];
            std::snprintf(printed, sizeof printed, "%.3f", static_cast<double>(value.getFloat()));
            return printed;
        }
        return std::to_string(value.getLong());
    }

    std::mutex m_mutex;
    std::map<std::int32_t, PARI::CParameterRef> m_published;
    std::vector<std::string> m_lines;
};

class EbyCardsFixture : public EbyWinFixture {
protected:
    using Lines = std::vector<std::string>;

    // The key of machine function 17 in the key-code map the areas use.
    static constexpr std::uint16_t kFunction17Key = 917;

    void SetUp() override
    {
        VFM::CKeyCodeMap::destroyInstance();
        VFM::CKeyCodeMap::Entries entries;
        entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(17, std::vector<std::uint16_t>{kFunction17Key}));
        VFM::CKeyCodeMap::createInstance(std::move(entries));
        EbyWinFixture::SetUp();
        // The save key sends its message by class name; the script keys make commands by name.
        PARI::registerMessageCreators();
        CMDI::registerCommandCreators();
        m_machineThread = makeOwnerThread("Machine");
        m_machine = makeOn<CCardsMachine>(m_machineThread);
    }
    void TearDown() override
    {
        destroyOn(m_machineThread, m_machine);
        EbyWinFixture::TearDown();
        VFM::CKeyCodeMap::destroyInstance();
    }

    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            runOn(m_ui, [&] { m_queue.timerTick(); });
            pump();
        }
    }
    void pointer(std::uint16_t type, int x, int y)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.data = type == PegMsg::kPointerUp ? 0 : 1;
        runOn(m_ui, [&] { m_queue.post(message); });
        pump();
    }
    void press(int x, int y) { pointer(PegMsg::kPointerDown, x, y); }
    void release(int x, int y) { pointer(PegMsg::kPointerUp, x, y); }
    void tap(int x, int y)
    {
        press(x, y);
        release(x, y);
    }
    // The machine broadcasts a parameter as its owner and answers its change requests.
    void publish(PARI::CParameter* parameter)
    {
        runOn(m_machineThread, [&] { m_machine->publish(parameter); });
        settle();
        pump();
    }
    // What the machine was asked since the last call.
    Lines requests()
    {
        settle();
        pump();
        return m_machine->take();
    }
    void publishRange(std::int32_t id, float standard, float low, float high, float value)
    {
        auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(standard),
                                               new PARI::CVariant(low), new PARI::CVariant(high));
        parameter->setValue(new PARI::CVariant(value));
        publish(parameter);
    }
    void publishText(std::int32_t id, const std::string& text)
    {
        publish(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(text.c_str())));
    }
    float mode()
    {
        float value = 0.0f;
        runOn(m_ui, [&] { value = window()->modeDeck()->selector()->value(); });
        return value;
    }
    // Sets the mode deck's value and lets a content slide out and in.
    void showMode(float value)
    {
        runOn(m_ui, [&] { window()->modeDeck()->selector()->setValue(value); });
        pump();
        tick(12);
    }
    UIF::CUIFWidget* modeCard(std::size_t card) { return cardOf(window()->modeDeck(), card); }
    // The content panel (48, 0, 432, 272) of setting card `card`.
    UIF::CUIFWidget* contentOf(std::size_t card)
    {
        UIF::CUIFWidget* found = nullptr;
        runOn(m_ui, [&] {
            PegThing* child = modeCard(card)->getFirstChild();
            for (; child != nullptr; child = child->getNext()) {
                const PegRect& rect = child->getRect();
                if (rect.right - rect.left + 1 == 432) {
                    found = UIF::CUIFWidget::asWidget(child);
                }
            }
        });
        return found;
    }
    // The lister's lines under `root` without the aspect lines.
    static Lines widgetLines(PegThing* root)
    {
        Lines lines;
        for (const std::string& line : UIM43::describeTree(root)) {
            if (line.find("aspect ") == std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    OMThread* m_machineThread{nullptr};
    std::unique_ptr<CCardsMachine> m_machine;
};

}  // namespace ebywintest
