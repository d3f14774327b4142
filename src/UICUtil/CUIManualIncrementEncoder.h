// The knob mapper of one increment encoder (knob 1 or 2): a stack of bindings that shown screen elements push and pop; a burst of turns is applied to the top binding once, 50 ms after its last turn.
#pragma once

#include "UICUtil/CUIManualIncrementEncoderStates.h"

#include "MIEI/CMsgMIEEncoderValueChanged.h"
#include "UICI/IUIReactive.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace UICUtil {

// On the window thread. Subscribed to its encoder's messages from its
// initialise to its de-initialise step. Turns are dropped while no binding
// is on the stack or while 10 knob events are waiting (the event pool is
// shared by both knobs).
class CUIManualIncrementEncoder : public UICI::IUIReactive,
                                  public MIEI::CMsgMIEEncoderValueChanged::CMsgMIEEncoderValueChangedReceiver {
public:
    class CActionItem;
    class CActionIncrementParam;
    class CActionIncrementValue;
    class CMIEMapAction;

    static constexpr std::uint32_t kBurstMs = 50;
    static constexpr std::uint32_t kMaxEventsInUse = 10;

    explicit CUIManualIncrementEncoder(std::int16_t encoderCode, OMThread* thread = nullptr);
    ~CUIManualIncrementEncoder() override;

    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    void onMsgMIEEncoderValueChanged(const MIEI::CMsgMIEEncoderValueChanged& message) override;

    // The stack (the item is owned from here on); pop destroys the top, nothing when empty.
    void pushItem(std::unique_ptr<CActionItem> item);
    void popItem();
    // The top item gets ticks x factor / ticks per rotation.
    void applyIncrements(std::int32_t ticks);

    // State-chart actions.
    void clearTicks() { m_ticks = 0; }
    void addTicks(std::int32_t delta) { m_ticks += delta; }
    std::int32_t accumulatedTicks() const { return m_ticks; }

    std::int16_t encoderCode() const { return m_encoderCode; }
    float ticksPerRotation() const { return m_ticksPerRotation; }
    std::size_t stackSize() const { return m_stack.size(); }
    CActionItem* topItem() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }
    const char* getReactiveName() const override { return "CUIManualIncrementEncoder"; }

    CUIManualIncrementEncoder_working m_working;
    CUIManualIncrementEncoder_idle m_idle;
    CUIManualIncrementEncoder_valueChanged m_valueChanged;

private:
    std::int16_t m_encoderCode;
    std::int32_t m_ticks{0};
    float m_ticksPerRotation{1.0f};
    std::vector<std::unique_ptr<CActionItem>> m_stack;
};

}  // namespace UICUtil
