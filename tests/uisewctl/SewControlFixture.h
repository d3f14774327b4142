// The sewing controller on a window thread over scripted devices, one per stitch folder, with the UICSew events it queues recorded.
#pragma once

#include "BrowserFixture.h"

#include "UICSew/CUICSewControl.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace sewctltest {

// Notes the ids of the controller's own events as they are queued (the
// chart takes them all the same).
class CRecordingSewControl : public UICSew::CUICSewControl {
public:
    void queue(OMEvent* event) override;
    std::vector<std::int32_t> takeEvents();

private:
    std::mutex m_lock;
    std::vector<std::int32_t> m_events;
};

// Counts the notifications of a model.
class CNotificationCounter : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

class SewControlFixture : public browsertest::BrowserFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Built, bound to "UI", initialised and started; the lines and events of
    // the start are forgotten unless `keepLines`.
    CRecordingSewControl& makeControl(bool keepLines = false);
    void onControl(const std::function<void(CRecordingSewControl&)>& work);
    void endControl();

    std::vector<std::unique_ptr<browsertest::CScriptedDevice>> m_devices;
    std::unique_ptr<CRecordingSewControl> m_control;
};

}  // namespace sewctltest
