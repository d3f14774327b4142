// A stepper command: what to do on an axis, the executor that does it and the trigger that releases it.
#pragma once

#include "UHDI/IStepperCmdExecutorCB.h"
#include "UHDI/IStepperCmdTriggerCB.h"
#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>

namespace UHDI {

class IStepperCmdExecutor;
class IStepperCmdTrigger;

// Commands live on the owner's thread. The runner becomes the callback
// when the command becomes current; every report of the executor and the
// trigger is forwarded to it.
class IStepperCmd : public IStepperCmdTriggerCB, public IStepperCmdExecutorCB {
public:
    // The runner, as the current command sees it.
    class IStepperCmdCB {
    public:
        virtual ~IStepperCmdCB() = default;

        // Default: false.
        virtual bool isMotionFinished() { return false; }
        virtual void onCmdDone() = 0;
        // Default: nothing.
        virtual void onCmdFailed() {}
        virtual void onCmdPrepared() = 0;
        virtual void onCmdTriggered() = 0;

    protected:
        IStepperCmdCB() = default;
        IStepperCmdCB(const IStepperCmdCB&) = default;
        IStepperCmdCB& operator=(const IStepperCmdCB&) = default;
    };

    // Neither is owned; a null trigger starts the command right after its
    // preparation.
    IStepperCmd(IStepperCmdTrigger* trigger, IStepperCmdExecutor* executor);
    ~IStepperCmd() override;
    IStepperCmd(const IStepperCmd&) = delete;
    IStepperCmd& operator=(const IStepperCmd&) = delete;

    // The runner's answer; false without a callback.
    bool isMotionFinished() override;
    // Tells the runner.
    void triggered() override;
    // The executor's `execute` (asserts without executor).
    virtual void execute();
    // Releases the trigger.
    virtual void finished();
    // Takes over the request of the newer command `other`; true when `other`
    // may be deleted.
    virtual bool absorb(IStepperCmd* other) = 0;
    // The position of the axis after the command.
    virtual std::int32_t getTargetPosition() = 0;
    virtual std::int32_t getExpectedDurationUs() = 0;
    // The trigger's window time; 0 without trigger.
    virtual std::int32_t getWindowTimeUs();
    // The signed step count of the motion.
    virtual std::int32_t getSteps() = 0;
    virtual IOPI::IStepperRampStrategy::Ptr getRampStrategy() = 0;
    // The executor's `prepare` (asserts without executor).
    virtual void prepare();
    // Arms (with a trigger, its `arm`; without, the runner hears
    // `onCmdTriggered` at once) or disarms the trigger.
    virtual void armTrigger(bool arm);

    void onExecutionDone() override;
    void onExecutionFailed() override;
    void onPrepared() override;

    void setCallback(IStepperCmdCB* callback) { m_callback = callback; }
    IStepperCmdCB* getCallback() const { return m_callback; }
    bool isMergeable() const { return m_merge; }
    void setMergeable(bool merge) { m_merge = merge; }
    IStepperCmdExecutor* getExecutor() const { return m_executor; }
    IStepperCmdTrigger* getTrigger() const { return m_trigger; }
    void setTrigger(IStepperCmdTrigger* trigger) { m_trigger = trigger; }

private:
    bool m_merge{true};
    IStepperCmdCB* m_callback{nullptr};
    IStepperCmdExecutor* m_executor{nullptr};
    IStepperCmdTrigger* m_trigger{nullptr};
};

}  // namespace UHDI
