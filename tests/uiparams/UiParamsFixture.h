// The parameter and mode models and actions of the shared screens on a window thread with message delivery: an owner that serves the parameters and records the requests, a message box that answers as the test scripts it, recorders of the mode requests, and a headless 480 x 272 kit for the screen tests.
#pragma once

#include "CLockedTraceRecorder.h"
#include "support/MessageThreadsFixture.h"
#include "support/screen/ScreenCompare.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACChangeToPreviousRunMode.h"
#include "MACI/CMsgMACChangeToPreviousSystemMode.h"
#include "MACI/CMsgMACEnterInitialMode.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace uiparamstest {

// Serves change requests of the ids it is given and records them.
class CParamOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                    public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver {
public:
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(message.getParameter());
    }
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_saves;
    }
    std::vector<PARI::CParameterRef> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_requests, {});
    }
    int takeSaves()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_saves, 0);
    }

private:
    std::mutex m_mutex;
    std::vector<PARI::CParameterRef> m_requests;
    int m_saves{0};
};

// Records the mode controller's requests as texts: "mode 3::183",
// "previous mode", "previous run mode", "initial mode".
class CModeRequests : public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver,
                      public MACI::CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeReceiver,
                      public MACI::CMsgMACChangeToPreviousRunMode::CMsgMACChangeToPreviousRunModeReceiver,
                      public MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeReceiver {
public:
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        note("mode " + std::to_string(message.getRunMode()) + "::" + std::to_string(message.getSubMode()));
    }
    void onMsgMACChangeToPreviousSystemMode(const MACI::CMsgMACChangeToPreviousSystemMode& /*message*/) override
    {
        note("previous mode");
    }
    void onMsgMACChangeToPreviousRunMode(const MACI::CMsgMACChangeToPreviousRunMode& /*message*/) override
    {
        note("previous run mode");
    }
    void onMsgMACEnterInitialMode(const MACI::CMsgMACEnterInitialMode& /*message*/) override { note("initial mode"); }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_requests, {});
    }

private:
    void note(std::string text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(std::move(text));
    }
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

// The message box as the test scripts it: each `show` takes the next answer
// (none left: not confirmed); a confirmed answer with an entry writes the
// entry into the caller's parameter's TEMP layer, as the real box does.
class CScriptedBoxes : public UICUtil::IUIWinMsgBox::IFactory {
public:
    struct SAnswer {
        std::int32_t result;
        std::optional<std::string> entry;
    };
    struct SShown {
        std::int32_t type;
        std::string text;
        std::int32_t parameterId;
        std::string valueBefore;
    };

    std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowed*/) override
    {
        SShown box{boxType, text != nullptr ? text : "<none>", value ? value->getId() : -1, ""};
        if (PARI::isParameterValueSet(value)) {
            box.valueBefore = value->getValue()->toString();
        }
        shown.push_back(box);
        if (answers.empty()) {
            return UICUtil::IUIWinMsgBox::kNotConfirmed;
        }
        const SAnswer answer = answers.front();
        answers.pop_front();
        if (answer.result == UICUtil::IUIWinMsgBox::kConfirmed && answer.entry && value) {
            value->setValue(new PARI::CVariant(*answer.entry));
        }
        return answer.result;
    }

    std::deque<SAnswer> answers;
    std::vector<SShown> shown;
};

// Counts its notices.
class CObserver : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++changes; }
    int changes{0};
};

class UiParamsFixture : public testsupport::MessageThreadsFixture {
protected:
    UiParamsFixture() : MessageThreadsFixture(m_recorder) {}

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_ui = makeOwnerThread("WinThread", 30);
        OMThread* const owners = makeOwnerThread("Owners", 10);
        m_owner = makeOn<CParamOwner>(owners);
        m_modes = makeOn<CModeRequests>(owners);
        m_boxes = new CScriptedBoxes;
        UICUtil::IUIWinMsgBox::setFactory(m_boxes);
    }
    void TearDown() override
    {
        UICUtil::IUIWinMsgBox::deleteFactory();
        m_boxes = nullptr;
        settle();
        m_owner.reset();
        m_modes.reset();
        stopKit();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }

    // The owner serves (and records the requests of) `id`.
    void own(std::int32_t id) { m_owner->setServing(id, true); }
    // Broadcasts `parameter` as its owner would and waits for the deliveries.
    void publish(PARI::CParameter* parameter)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
    }
    template <typename T> void publish(std::int32_t id, T value)
    {
        publish(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
    }
    void ui(std::function<void()> work) { runOn(m_ui, std::move(work)); }
    std::size_t assertionCount(const std::string& file, std::int32_t line)
    {
        std::size_t count = 0;
        for (const auto& [source, at] : assertions()) {
            count += source == file && at == line ? 1 : 0;
        }
        return count;
    }

    // A headless kit on the test thread, drawn by `idle`.
    void startKit()
    {
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
        m_root->invalidate();
    }
    void stopKit()
    {
        if (m_root == nullptr) {
            return;
        }
        m_root.reset();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        UIF::CUIFWidget::redrawDirtyRegion();
        UIF::CUIFClickable::resetPressedFeedback();
    }
    void idle()
    {
        PegMessage message;
        while (m_queue.pop(message)) {
            m_root->dispatch(message);
        }
        UIF::CUIFWidget::redrawDirtyRegion();
        m_root->redraw();
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        return testsupport::compareScreen(VXK_UIPARAMS_REF_DIR, name, m_screen.getDisplayBuffer(), m_screen.getWidth(),
                                          m_screen.getHeight(), m_screen.getStride());
    }

    paramstest::CLockedTraceRecorder m_recorder;
    OMThread* m_ui{nullptr};
    std::unique_ptr<CParamOwner> m_owner;
    std::unique_ptr<CModeRequests> m_modes;
    CScriptedBoxes* m_boxes{nullptr};
    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
};

// The values a request carries, as texts ("b", "2", "true", "0.4"); "<none>" without value.
inline std::string requestText(const PARI::CParameterRef& request)
{
    if (!PARI::isParameterValueSet(request)) {
        return "<none>";
    }
    const PARI::CVariant& value = *request->getValue();
    if (value.isString()) {
        return value.getString();
    }
    if (value.isBool()) {
        return value.getBool() ? "true" : "false";
    }
    if (value.isLong()) {
        return std::to_string(value.getLong());
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value.getFloat()));
    return buffer;
}

}  // namespace uiparamstest
