// The embroidery controller's chart on the window thread, started over a design of the test's choosing, with the
// state recorder's lines taken step by step.
#pragma once

#include "EbyControlFixture.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/ConditionItems.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ebyctltest {

class EbyChartFixture : public EbyControlFixture {
protected:
    void TearDown() override
    {
        EbyControlFixture::TearDown();
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
    }
    // Started over a design of `designs` designs, the recorder's lines taken from then on.
    void start(std::int32_t designs)
    {
        m_design->designCount = designs;
        m_states.take();
        m_states.setLabeller([](const OMReactive& reactive) {
            return std::string(reactive.getReactiveName()) == "CUICEbyControl" ? "c" : "";
        });
        runOn(m_ui, [this] {
            m_control = std::make_unique<CTestControl>(m_design, m_hoop, m_endless.get(), nullptr);
            m_control->isReady();
            m_control->attachThread(m_ui);
            m_control->initialize(nullptr);
            m_control->start();
        });
        settle();
        // From the start on.
        std::vector<std::string> lines = m_states.take();
        const auto begin = std::find(lines.begin(), lines.end(), "c: Transition waitingForStart->EBYActivated");
        m_startLines.assign(begin, lines.end());
    }
    // Runs `work` on the controller, then the lines recorded meanwhile, the notes of the test kept.
    Lines step(const std::function<void(CTestControl&)>& work)
    {
        onControl(work);
        settle();
        return m_states.take();
    }
    std::int32_t mode() const { return m_control->getMode(); }
    // The module's attach line as the embroidery component publishes it.
    void publishAttached(bool attached)
    {
        runOn(m_module,
              [&] { m_condition.sendMsgCCVConditionItemStateChanged(CCVI::kAttachEmbroideryModule, attached, false); });
        settle();
    }

    Lines m_startLines;
    CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender m_condition;
};

}  // namespace ebyctltest
