// The state of the thread-tension stepper: its position, its step range and the tension mode it holds.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/MessageClass.h"
#include "PARI/CNullableValue.h"

#include <cstdint>

namespace TTAI {

// `TensionState`: -1 the stepper follows the thread tension, 0 it holds the
// no-tension position, 10 it holds the position of tension 10 or was parked
// by `CMsgTTASetNoTension`. The channel keeps the latest message sent.
class CMsgTTAStepperStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    static constexpr std::int32_t kFollowTension = -1;
    static constexpr std::int32_t kNoTension = 0;
    static constexpr std::int32_t kTension10 = 10;

    class CMsgTTAStepperStateChangedSender : public MSGI::IMsgSender {
    public:
        CMsgTTAStepperStateChangedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgTTAStepperStateChanged(const PARI::CNullableValue<std::int32_t>& positionSteps,
                                                    std::int32_t minSteps, std::int32_t maxSteps,
                                                    std::int32_t tensionState);
    };

    class CMsgTTAStepperStateChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTTAStepperStateChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTTAStepperStateChanged(const CMsgTTAStepperStateChanged& message) = 0;
    };

    CMsgTTAStepperStateChanged() = default;

    // The latest state sent, taken under the channel's lock; empty while none
    // was sent.
    static MSGI::CMsgRef getLatest();
    // The latest state as this class, or null.
    static const CMsgTTAStepperStateChanged* asState(const MSGI::CMsgRef& ref)
    {
        return static_cast<const CMsgTTAStepperStateChanged*>(ref.get());
    }

    // "PositionSteps" (a "NullableValue"), "MinSteps", "MaxSteps", "TensionState".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgTTAStepperStateChangedReceiver&>(receiver).onMsgTTAStepperStateChanged(*this);
    }
    bool keepsLastMessage() const override { return true; }

    const PARI::CNullableValue<std::int32_t>& getPositionSteps() const { return m_positionSteps; }
    std::int32_t getMinSteps() const { return m_minSteps; }
    std::int32_t getMaxSteps() const { return m_maxSteps; }
    std::int32_t getTensionState() const { return m_tensionState; }

private:
    PARI::CNullableValue<std::int32_t> m_positionSteps;
    std::int32_t m_minSteps{0};
    std::int32_t m_maxSteps{0};
    std::int32_t m_tensionState{kFollowTension};
};

}  // namespace TTAI
