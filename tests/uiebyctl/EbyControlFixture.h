// The embroidery controller on a window thread "UI" over a combined design with stitches of the test's choosing, with
// the requests it sends and the events it queues recorded.
#pragma once

#include "CLockedTraceRecorder.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyEndlessEby.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "UEPI/CDesignExtent.h"
#include "UEPI/IUepCallbacks.h"

#include "MSGI/IMsgReceiver.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace ebyctltest {

using Lines = std::vector<std::string>;

// A design whose stitches inside the hoop are listed; every call the
// controller makes is noted.
class CFakeDesign : public UICEby::CUICEbyCombinedDesign {
public:
    std::int32_t findStitchInHoop(std::int32_t start, bool forwards) override;
    SPosition getStitchPosition(std::int32_t index) override { return {index * 10, index * 10 + 1}; }
    std::int32_t getStitchCount() override { return stitchCount; }
    void setCurrentStitch(std::int32_t index) override;
    void selectDesign(std::int32_t index) override { note("select " + std::to_string(index)); }
    void setStopLayerMode(bool on) override { note(std::string("stopLayerMode ") + (on ? "1" : "0")); }
    void insertBastingStitches(std::int32_t kind) override { note("insert " + std::to_string(kind)); }
    void removeBastingStitches() override { note("remove"); }
    bool sendStitchData(std::int32_t start) override;
    std::int32_t restoreSnapshot() override;
    void finishRecalculation() override { note("finish"); }
    void hoopChanged() override { note("hoopChanged"); }
    std::int32_t getDesignCount() override { return designCount; }
    bool fitsInHoop() override { return fits; }
    bool needsRecalculation() override { return recalculationNeeded; }
    // Notes the call and keeps the callback; the test ends it.
    UEPI::IUepStopWorkCB* recalculateStitches(UEPI::IUepProgressCB* progress, bool record) override;
    void endRecalculation(bool postProcess) override
    {
        note(std::string("endRecalculation ") + (postProcess ? "1" : "0"));
    }
    // The stop layers begin at the stitches of `layerStarts` (when the test gives them).
    std::int32_t getStopLayerOfStitch(std::int32_t index) override;
    std::int32_t getFirstStitchOfStopLayer(std::int32_t layerIndex) override;
    UEPI::CDesignExtent getBoundingBox(UEPI::IDesign* /*design*/ = nullptr) override { return box; }
    SPosition getHoopTargetPosition() override { return hoopTarget; }
    // The stop layers the test says the design has (below 0: the design's own).
    std::int32_t getStopLayerCount() override
    {
        return stopLayerCount >= 0 ? stopLayerCount : CUICEbyCombinedDesign::getStopLayerCount();
    }
    std::int32_t getSelectedStopLayerIndex() const override
    {
        return stopLayerCount >= 0 ? selectedStopLayer : CUICEbyCombinedDesign::getSelectedStopLayerIndex();
    }

    Lines takeCalls() { return std::exchange(calls, {}); }
    void note(const std::string& call) { calls.push_back(call); }

    // In ascending order.
    std::vector<std::int32_t> inHoop;
    std::vector<std::int32_t> layerStarts;
    std::int32_t stitchCount{0};
    std::int32_t stopLayerCount{-1};
    std::int32_t selectedStopLayer{-1};
    std::int32_t restoreResult{0};
    bool sendResult{true};
    std::int32_t designCount{0};
    bool fits{true};
    bool recalculationNeeded{false};
    UEPI::IUepProgressCB* progress{nullptr};
    UEPI::CDesignExtent box;
    SPosition hoopTarget;
    // Stops a recalculation: the design model then reports its end as failed.
    class CStopHandle : public UEPI::IUepStopWorkCB {
    public:
        explicit CStopHandle(CFakeDesign& design) : m_design(design) {}
        void stopWork() override;

    private:
        CFakeDesign& m_design;
    } stopHandle{*this};
    Lines calls;
};

// A hoop of 0..2000 in x and y, without hoop descriptions.
class CFakeHoop : public UICEby::CUICEbyModelHoop {
public:
    bool isInHoop(std::int32_t x, std::int32_t y) const override { return x >= 0 && x <= 2000 && y >= 0 && y <= 2000; }
};

// The chart's regions that exist only later are set by the test.
class CTestControl : public UICEby::CUICEbyControl {
public:
    using CUICEbyControl::CUICEbyControl;

    // The regions of `active`, or the chart's own with `chartRegions`.
    bool isActive(ERegion region) const override
    {
        return chartRegions ? CUICEbyControl::isActive(region) : active.count(region) != 0;
    }
    void moveHoopToCurrentStitch() override { ++moveHoopCalls; }
    void prepareStitchOut() override
    {
        ++prepareCalls;
        if (preparing) {
            CUICEbyControl::prepareStitchOut();
        }
    }
    // A design change while the chart takes the first event.
    void onDesignChangedEvent() override;
    // The chart's tests go through the save screens without a catalog, which
    // would end the save at once (unless told to keep that): the save folder
    // then opens nothing, and a new entry waits for a name that never comes.
    void openSaveFolder() override
    {
        if (getBrowser() != nullptr || !saveWithoutCatalog) {
            CUICEbyControl::openSaveFolder();
        }
    }
    void checkStorageAndSave() override
    {
        if (getBrowser() != nullptr || !saveWithoutCatalog) {
            CUICEbyControl::checkStorageAndSave();
        }
    }

    std::set<ERegion> active;
    int moveHoopCalls{0};
    int prepareCalls{0};
    bool preparing{true};
    bool chartRegions{false};
    bool saveWithoutCatalog{true};
    int designChangedEvents{0};
    bool changeDuringDispatch{false};
};

// Notes the messages of a channel as text lines.
class CTap : public MSGI::IMsgReceiver {
public:
    CTap(MSGI::IMsgChannel& channel, std::mutex& lock, Lines& lines)
        : IMsgReceiver(&channel), m_lock(lock), m_lines(lines)
    {
    }
    void receive(const MSGI::IMessage& message) override;

private:
    std::mutex& m_lock;
    Lines& m_lines;
};

// Serves the parameter change requests of the ids it is given and listens to
// the changes of others; notes both as "change id=value" and "changed id=value".
class CParameterPeer : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                       public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CParameterPeer(const std::vector<std::int32_t>& served, const std::vector<std::int32_t>& heard, std::mutex& lock,
                   Lines& lines);
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

private:
    std::mutex& m_lock;
    Lines& m_lines;
};

// Answers every box with `answer` and notes it.
class CBoxFactory : public UICUtil::IUIWinMsgBox::IFactory {
public:
    std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                UICUtil::IUIWinMsgBox** boxOut, const char* allowedCharacters) override;
    std::int32_t answer{0};
    Lines shown;
};

// Counts the notifications of a model.
class CNotificationCounter : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

class EbyControlFixture : public testsupport::MessageThreadsFixture {
protected:
    EbyControlFixture() : MessageThreadsFixture(m_trace) {}

    void SetUp() override;
    void TearDown() override;

    // Constructed on "UI", built, bound, initialised and (unless told not to)
    // started. Not started, the chart waits for its start and drops every
    // event of the screens.
    CTestControl& makeControl(bool started = true);
    // Runs `work` with the controller on its thread and waits until all is idle.
    void onControl(const std::function<void(CTestControl&)>& work);
    // Terminates and deletes the controller.
    void endControl();

    // The events queued since the last call that no state took, by class name.
    Lines takeDroppedEvents();
    // The messages sent since the last call.
    Lines takeSent();

    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::UICEby};
    CStateRecorder m_states;
    OMThread* m_ui{nullptr};
    // Where the module side sends from and the requests are tapped.
    OMThread* m_module{nullptr};
    CFakeDesign* m_design{nullptr};
    UICEby::CUICEbyModelHoop* m_hoop{nullptr};
    std::unique_ptr<UICEby::CUICEbyEndlessEby> m_endless;
    std::unique_ptr<CTestControl> m_control;
    std::mutex m_sentLock;
    Lines m_sent;
    std::vector<std::unique_ptr<CTap>> m_taps;
    std::unique_ptr<CParameterPeer> m_parameters;
};

}  // namespace ebyctltest
