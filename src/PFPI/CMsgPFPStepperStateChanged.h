// The presser-foot stepper's position, the position it moves to and its step range; the channel keeps the latest.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/MessageClass.h"
#include "PARI/CNullableValue.h"

#include <cstdint>

namespace PFPI {

// No component of this machine publishes it: a state comes only from a
// script or the host, made by class name.
class CMsgPFPStepperStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgPFPStepperStateChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgPFPStepperStateChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgPFPStepperStateChanged(const CMsgPFPStepperStateChanged& message) = 0;
    };

    CMsgPFPStepperStateChanged() = default;

    // The latest state delivered, taken under the channel's lock; empty while
    // none was.
    static MSGI::CMsgRef getLatest();
    static const CMsgPFPStepperStateChanged* asState(const MSGI::CMsgRef& ref)
    {
        return static_cast<const CMsgPFPStepperStateChanged*>(ref.get());
    }

    // "PositionSteps", "NextPositionSteps", "MinSteps", "MaxSteps".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgPFPStepperStateChangedReceiver&>(receiver).onMsgPFPStepperStateChanged(*this);
    }
    bool keepsLastMessage() const override { return true; }

    const PARI::CNullableValue<std::int32_t>& getPositionSteps() const { return m_positionSteps; }
    void setPositionSteps(const PARI::CNullableValue<std::int32_t>& value) { m_positionSteps = value; }
    const PARI::CNullableValue<std::int32_t>& getNextPositionSteps() const { return m_nextPositionSteps; }
    void setNextPositionSteps(const PARI::CNullableValue<std::int32_t>& value) { m_nextPositionSteps = value; }
    std::int32_t getMinSteps() const { return m_minSteps; }
    void setMinSteps(std::int32_t value) { m_minSteps = value; }
    std::int32_t getMaxSteps() const { return m_maxSteps; }
    void setMaxSteps(std::int32_t value) { m_maxSteps = value; }

private:
    PARI::CNullableValue<std::int32_t> m_positionSteps;
    PARI::CNullableValue<std::int32_t> m_nextPositionSteps;
    std::int32_t m_minSteps{0};
    std::int32_t m_maxSteps{0};
};

}  // namespace PFPI
