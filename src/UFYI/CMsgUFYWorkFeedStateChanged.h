// The state of the upper (dual) feed: its step position, the work feed it stands for and the mapping between steps and millimetres; the channel keeps the latest.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/MessageClass.h"
#include "PARI/CNullableValue.h"

#include <cstdint>

namespace UFYI {

// No component of this machine publishes it: a state comes only from a
// script or the host, made by class name.
class CMsgUFYWorkFeedStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUFYWorkFeedStateChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUFYWorkFeedStateChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUFYWorkFeedStateChanged(const CMsgUFYWorkFeedStateChanged& message) = 0;
    };

    CMsgUFYWorkFeedStateChanged() = default;

    // The latest state delivered, taken under the channel's lock; empty while
    // none was.
    static MSGI::CMsgRef getLatest();
    static const CMsgUFYWorkFeedStateChanged* asState(const MSGI::CMsgRef& ref)
    {
        return static_cast<const CMsgUFYWorkFeedStateChanged*>(ref.get());
    }
    // Null without a latest state or while its work feed is null.
    static PARI::CNullableValue<double> getLatestWorkFeedMm();

    // "WorkFeedSteps", "WorkFeedMm", "WorkFeedMinSteps", "WorkFeedMaxSteps", "WorkFeedMinMm", "WorkFeedMaxMm", "WorkFeedMappingStepOrg", "WorkFeedMappingMmOrg".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUFYWorkFeedStateChangedReceiver&>(receiver).onMsgUFYWorkFeedStateChanged(*this);
    }
    bool keepsLastMessage() const override { return true; }

    const PARI::CNullableValue<std::int32_t>& getWorkFeedSteps() const { return m_workFeedSteps; }
    void setWorkFeedSteps(const PARI::CNullableValue<std::int32_t>& value) { m_workFeedSteps = value; }
    const PARI::CNullableValue<double>& getWorkFeedMm() const { return m_workFeedMm; }
    void setWorkFeedMm(const PARI::CNullableValue<double>& value) { m_workFeedMm = value; }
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
    PARI::CNullableValue<double> m_workFeedMm;
    std::int32_t m_workFeedMinSteps{0};
    std::int32_t m_workFeedMaxSteps{0};
    float m_workFeedMinMm{0.0F};
    float m_workFeedMaxMm{0.0F};
    std::int32_t m_workFeedMappingStepOrg{0};
    float m_workFeedMappingMmOrg{0.0F};
};

}  // namespace UFYI
