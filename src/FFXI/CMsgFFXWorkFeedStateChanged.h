// The state of a fabric feed across the sewing direction: its step position and the mapping between steps and millimetres; the channel keeps the latest.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/MessageClass.h"
#include "PARI/CNullableValue.h"

#include <cstdint>

namespace FFXI {

// No component of this machine publishes it: a state comes only from a
// script or the host, made by class name. Millimetres follow from the linear
// mapping through the origin pair; a range of width 0 (in steps or in mm)
// converts nothing (null, with an Error line on the class's channel).
class CMsgFFXWorkFeedStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgFFXWorkFeedStateChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgFFXWorkFeedStateChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgFFXWorkFeedStateChanged(const CMsgFFXWorkFeedStateChanged& message) = 0;
    };

    CMsgFFXWorkFeedStateChanged() = default;

    // The latest state delivered, taken under the channel's lock; empty while
    // none was.
    static MSGI::CMsgRef getLatest();
    static const CMsgFFXWorkFeedStateChanged* asState(const MSGI::CMsgRef& ref)
    {
        return static_cast<const CMsgFFXWorkFeedStateChanged*>(ref.get());
    }
    // The number of senders on the channel, under its lock: a fabric feed X
    // is present when it is not 0.
    static std::size_t getSenderCount();
    // With the latest state; null without one.
    static PARI::CNullableValue<float> stepsToMm(std::int32_t steps);
    // Half steps go away from zero; not limited to the step range.
    static PARI::CNullableValue<std::int32_t> mmToSteps(float mm);

    // The same conversions on this state.
    PARI::CNullableValue<float> toMm(std::int32_t steps) const;
    PARI::CNullableValue<std::int32_t> toSteps(float mm) const;

    // "WorkFeedSteps", "WorkFeedMinSteps", "WorkFeedMaxSteps", "WorkFeedMinMm", "WorkFeedMaxMm", "WorkFeedMappingStepOrg", "WorkFeedMappingMmOrg".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgFFXWorkFeedStateChangedReceiver&>(receiver).onMsgFFXWorkFeedStateChanged(*this);
    }
    bool keepsLastMessage() const override { return true; }

    const PARI::CNullableValue<std::int32_t>& getWorkFeedSteps() const { return m_workFeedSteps; }
    void setWorkFeedSteps(const PARI::CNullableValue<std::int32_t>& value) { m_workFeedSteps = value; }
    std::int32_t getWorkFeedMinSteps() const { return m_workFeedMinSteps; }
    void setWorkFeedMinSteps(std::int32_t value) { m_workFeedMinSteps = value; }
    std::int32_t getWorkFeedMaxSteps() const { return m_workFeedMaxSteps; }
    void setWorkFeedMaxSteps(std::int32_t value) { m_workFeedMaxSteps = value; }
    float getWorkFeedMinMm() const { return m_workFeedMinMm; }
    void setWorkFeedMinMm(float value) { m_workFeedMinMm = value; }
    float getWorkFeedMaxMm() const { return m_workFeedMaxMm; }
    void setWorkFeedMaxMm(float value) { m_workFeedMaxMm = value; }
    std::int32_t getWorkFeedMappingStepOrg() const { return m_workFeedMappingStepOrg; }
    void setWorkFeedMappingStepOrg(std::int32_t value) { m_workFeedMappingStepOrg = value; }
    float getWorkFeedMappingMmOrg() const { return m_workFeedMappingMmOrg; }
    void setWorkFeedMappingMmOrg(float value) { m_workFeedMappingMmOrg = value; }

private:
    PARI::CNullableValue<std::int32_t> m_workFeedSteps;
    std::int32_t m_workFeedMinSteps{0};
    std::int32_t m_workFeedMaxSteps{0};
    float m_workFeedMinMm{0.0F};
    float m_workFeedMaxMm{0.0F};
    std::int32_t m_workFeedMappingStepOrg{0};
    float m_workFeedMappingMmOrg{0.0F};
};

}  // namespace FFXI
