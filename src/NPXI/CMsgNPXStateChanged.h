// The state of the needle-swing stepper: its position and the mapping between steps and millimetres; the channel keeps the latest.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/MessageClass.h"
#include "PARI/CNullableValue.h"

#include <cstdint>

namespace NPXI {

// Every conversion between steps and millimetres uses the latest state sent:
// the scale is the range width in steps over the range width in mm, fixed
// at the origin pair (`MappingStepOrg`, `MappingMmOrg`). Before the first
// state, and with a range of width 0, the conversions are null.
class CMsgNPXStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgNPXStateChangedSender : public MSGI::IMsgSender {
    public:
        CMsgNPXStateChangedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgNPXStateChanged(const PARI::CNullableValue<std::int32_t>& positionSteps,
                                             std::int32_t minSteps, std::int32_t maxSteps, float minMm, float maxMm,
                                             std::int32_t mappingStepOrg, float mappingMmOrg);
    };

    class CMsgNPXStateChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgNPXStateChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgNPXStateChanged(const CMsgNPXStateChanged& message) = 0;
    };

    CMsgNPXStateChanged() = default;

    // The latest state delivered, taken under the channel's lock; empty while
    // none was.
    static MSGI::CMsgRef getLatest();
    static const CMsgNPXStateChanged* asState(const MSGI::CMsgRef& ref)
    {
        return static_cast<const CMsgNPXStateChanged*>(ref.get());
    }
    // Half steps go away from zero.
    static PARI::CNullableValue<std::int32_t> mmToSteps(float mm);
    static PARI::CNullableValue<float> stepsToMm(std::int32_t steps);

    // The same conversions on this state.
    PARI::CNullableValue<std::int32_t> toSteps(float mm) const;
    PARI::CNullableValue<float> toMm(std::int32_t steps) const;
    // Between `MinSteps` and `MaxSteps`, both included, in either order.
    bool isInRange(std::int32_t steps) const;

    // "PositionSteps" (a "NullableValue"), "MinSteps", "MaxSteps", "MinMm",
    // "MaxMm", "MappingStepOrg", "MappingMmOrg".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgNPXStateChangedReceiver&>(receiver).onMsgNPXStateChanged(*this);
    }
    bool keepsLastMessage() const override { return true; }

    const PARI::CNullableValue<std::int32_t>& getPositionSteps() const { return m_positionSteps; }
    std::int32_t getMinSteps() const { return m_minSteps; }
    std::int32_t getMaxSteps() const { return m_maxSteps; }
    float getMinMm() const { return m_minMm; }
    float getMaxMm() const { return m_maxMm; }
    std::int32_t getMappingStepOrg() const { return m_mappingStepOrg; }
    float getMappingMmOrg() const { return m_mappingMmOrg; }

private:
    PARI::CNullableValue<std::int32_t> m_positionSteps;
    std::int32_t m_minSteps{0};
    std::int32_t m_maxSteps{0};
    float m_minMm{0.0F};
    float m_maxMm{0.0F};
    std::int32_t m_mappingStepOrg{0};
    float m_mappingMmOrg{0.0F};
};

}  // namespace NPXI
