// The state of the fabric-feed axis: its step position, the work feed it stands for and the mapping between steps and millimetres; the channel keeps the latest.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/MessageClass.h"
#include "PARI/CNullableValue.h"

#include <cstdint>

namespace FFYI {

// "WorkFeedSteps" and "WorkFeedMm" are null while the position is unknown
// (after the configuration was read, before the first move ended).
class CMsgFFYWorkFeedStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgFFYWorkFeedStateChangedSender : public MSGI::IMsgSender {
    public:
        CMsgFFYWorkFeedStateChangedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgFFYWorkFeedStateChanged(const PARI::CNullableValue<std::int32_t>& workFeedSteps,
                                                     const PARI::CNullableValue<double>& workFeedMm,
                                                     std::int32_t minSteps, std::int32_t maxSteps, float minMm,
                                                     float maxMm, std::int32_t mappingStepOrg, float mappingMmOrg);
    };

    class CMsgFFYWorkFeedStateChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgFFYWorkFeedStateChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgFFYWorkFeedStateChanged(const CMsgFFYWorkFeedStateChanged& message) = 0;
    };

    CMsgFFYWorkFeedStateChanged() = default;

    // The latest state delivered, taken under the channel's lock; empty while
    // none was.
    static MSGI::CMsgRef getLatest();
    static const CMsgFFYWorkFeedStateChanged* asState(const MSGI::CMsgRef& ref)
    {
        return static_cast<const CMsgFFYWorkFeedStateChanged*>(ref.get());
    }
    // Null without a latest state or while its work feed is null.
    static PARI::CNullableValue<double> getLatestWorkFeedMm();

    // "WorkFeedSteps", "WorkFeedMm" (both "NullableValue"), "WorkFeedMinSteps",
    // "WorkFeedMaxSteps", "WorkFeedMinMm", "WorkFeedMaxMm",
    // "WorkFeedMappingStepOrg", "WorkFeedMappingMmOrg".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgFFYWorkFeedStateChangedReceiver&>(receiver).onMsgFFYWorkFeedStateChanged(*this);
    }
    bool keepsLastMessage() const override { return true; }

    const PARI::CNullableValue<std::int32_t>& getWorkFeedSteps() const { return m_workFeedSteps; }
    const PARI::CNullableValue<double>& getWorkFeedMm() const { return m_workFeedMm; }
    std::int32_t getWorkFeedMinSteps() const { return m_minSteps; }
    std::int32_t getWorkFeedMaxSteps() const { return m_maxSteps; }
    float getWorkFeedMinMm() const { return m_minMm; }
    float getWorkFeedMaxMm() const { return m_maxMm; }
    std::int32_t getWorkFeedMappingStepOrg() const { return m_mappingStepOrg; }
    float getWorkFeedMappingMmOrg() const { return m_mappingMmOrg; }

private:
    PARI::CNullableValue<std::int32_t> m_workFeedSteps;
    PARI::CNullableValue<double> m_workFeedMm;
    std::int32_t m_minSteps{0};
    std::int32_t m_maxSteps{0};
    float m_minMm{0.0F};
    float m_maxMm{0.0F};
    std::int32_t m_mappingStepOrg{0};
    float m_mappingMmOrg{0.0F};
};

}  // namespace FFYI
