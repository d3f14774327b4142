// The knob mappers: a burst of turns applied once, the bindings' factors, rounding to the step with the remainder carried, limits, the endless orientation angles, blocking and the map actions.
#include "MfuncFixture.h"

#include "UICUtil/CMIEMapAction.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UICUtil/CUIManualIncrementEncoderItems.h"

#include "MIEI/CMsgMIEEncoderValueChanged.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UICI/CUIParamAdapter.h"
#include "UIF/CUIFValueModel.h"

#include <cmath>
#include <optional>

namespace mfunctest {
namespace {

using UICUtil::CUIManualIncrementEncoder;
using CMap = CUIManualIncrementEncoder::CMIEMapAction;

// Holds one reference across the call, so an action that nothing else retains lives until execute
// returns. Unless the caller holds its own reference, it must not touch the pointer afterwards.
void runOnce(UICI::IUIAction* action)
{
    action->retain();
    action->execute(nullptr);
    action->release();
}

// The id is cut to 16 bits, so a value above 65535 would wrap to a different parameter.
PARI::CParameterRef makeParameter(std::int32_t id, PARI::CVariant* value, PARI::CVariant* min, PARI::CVariant* max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value, min, max));
}

// Two knobs and one map share m_thread. A test pushes a binding through a map action, turn sends
// the encoder message, and wait lets the knob's 50 ms timer apply the collected deltas. Calls on
// the map and on stack items go through runOn, so they run on the thread that also handles the
// messages. Only knob 1 is traced by m_recorder.
class UiMfuncKnobs : public MfuncFixture {
protected:
    void SetUp() override
    {
        MfuncFixture::SetUp();
        m_recorder = std::make_unique<CStateRecorder>();
        runOn(m_thread, [&] { m_map = new CMap(); });
        m_knob1 = makeOn<CUIManualIncrementEncoder>(m_thread, std::int16_t{1});
        m_knob2 = makeOn<CUIManualIncrementEncoder>(m_thread, std::int16_t{2});
        m_recorder->watch(*m_knob1);
        m_recorder->ignoreDrops();
        for (CUIManualIncrementEncoder* knob : {m_knob1.get(), m_knob2.get()}) {
            runOn(m_thread, [&] {
                EXPECT_TRUE(knob->attachThread(m_thread));
                m_map->addEncoder(knob);
                // The second registration of the same knob must have no effect: the burst test
                // expects a single log line from a single push.
                m_map->addEncoder(knob);
            });
            knob->initialize(token());
            settle();
            knob->start();
            settle();
        }
        // Drops the transitions recorded during start-up, so each test compares only what its own
        // turns cause.
        m_recorder->take();
    }
    // Both knobs are stopped and destroyed before the map ends, with a settle after each stop so
    // that queued messages are delivered while the knob still exists.
    void TearDown() override
    {
        for (auto* knob : {&m_knob1, &m_knob2}) {
            (*knob)->deinitialize(token());
            settle();
            (*knob)->terminate();
            settle();
            destroyOn(m_thread, *knob);
        }
        runOn(m_thread, [&] {
            // Null when the test has already terminated the map itself; a second terminate is
            // avoided that way.
            if (m_map != nullptr) {
                m_map->terminate();
            }
        });
        m_recorder.reset();
        m_action->release();
        MfuncFixture::TearDown();
    }
    // The knob works with delta divided by ticksPerRotation. With the default of 1, delta counts
    // whole revolutions, so an action pushed with factor 1.0 logs the plain sum of the deltas.
    void turn(std::int32_t encoder, std::int32_t delta, std::int32_t ticksPerRotation = 1)
    {
        m_turns.sendMsgMIEEncoderValueChanged(encoder, delta, ticksPerRotation);
        settle();
    }
    // A parameter the store knows (its broadcast records it), with an adapter that follows it.
    static UICI::CUIParamAdapter* bind(const PARI::CParameterRef& parameter)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(parameter);
        auto* adapter = new UICI::CUIParamAdapter(parameter->getId());
        // This reference belongs to the caller of bind, which has to release it once no item uses
        // the adapter any more.
        adapter->retain();
        // Hands the value over directly, so the adapter has it at once and needs no delivery of
        // the broadcast first.
        adapter->parameterChanged(parameter);
        return adapter;
    }

    std::unique_ptr<CStateRecorder> m_recorder;
    CMap* m_map{nullptr};
    std::unique_ptr<CUIManualIncrementEncoder> m_knob1;
    std::unique_ptr<CUIManualIncrementEncoder> m_knob2;
    MIEI::CMsgMIEEncoderValueChanged::CMsgMIEEncoderValueChangedSender m_turns;
    CLogAction* m_action = new CLogAction("turned", m_log);
};

TEST_F(UiMfuncKnobs, aBurstOfTurns_isAppliedOnce_50MsAfterItsLastTurn_asTheSumOfItsDeltas)
{
    runOn(m_thread, [&] { runOnce(m_map->createActionPushAction(1, m_action, 1.0f)); });
    turn(1, 1);
    wait(10);
    turn(1, 2);
    wait(10);
    turn(1, -1);
    // By now 60 ms have passed since the first turn but only 40 ms since the last. Each turn
    // re-enters valueChanged and restarts the 50 ms, so the log is still empty; the next 10 ms
    // complete the time.
    wait(40);
    EXPECT_TRUE(m_log.empty());
    wait(10);
    // 1 + 2 - 1 = 2 revolutions, times the factor 1.0.
    EXPECT_EQ(m_log, Strings{"turned 2.000000"});
    EXPECT_EQ(m_recorder->take(),
              (Strings{"Transition idle->valueChanged", "Exit idle", "Enter valueChanged",
                       "Transition valueChanged->valueChanged", "Exit valueChanged", "Enter valueChanged",
                       "Transition valueChanged->valueChanged", "Exit valueChanged", "Enter valueChanged",
                       "Timeout valueChanged@50", "Transition valueChanged->idle", "Exit valueChanged", "Enter idle"}));
    // The other knob's turns reach only its own mapper, which has no binding.
    turn(2, 5);
    wait(100);
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(UiMfuncKnobs, turningWithoutABinding_queuesNothing_aPushedNullBlocksUntilItsPop)
{
    turn(1, 3);
    wait(100);
    // An empty trace shows that a turn with an empty stack does not even leave idle, so no timer
    // runs.
    EXPECT_TRUE(m_recorder->take().empty());
    runOn(m_thread, [&] {
        runOnce(m_map->createActionPushAction(1, m_action, 2.0f));
        // The null entry lies on top of the action and hides it; the action stays on the stack
        // below.
        runOnce(m_map->createActionPushNULLAction(1));
    });
    turn(1, 3);
    wait(100);
    EXPECT_TRUE(m_log.empty());
    runOn(m_thread, [&] {
        runOnce(m_map->createActionPopAction(1));
        // A map action of a code without a mapper does nothing.
        runOnce(m_map->createActionPushNULLAction(3));
    });
    // Three of four ticks are 0.75 revolutions, times the factor 2.0 gives 1.5. The three
    // revolutions turned while blocked are lost, not postponed: had they been kept, the log would
    // show 7.5.
    turn(1, 3, 4);
    wait(100);
    EXPECT_EQ(m_log, Strings{"turned 1.500000"});
    runOn(m_thread, [&] {
        runOnce(m_map->createActionPopAction(1));
        // One pop more than there were pushes: the stack is already empty here and has to stay so.
        runOnce(m_map->createActionPopAction(1));
        EXPECT_EQ(m_knob1->stackSize(), 0u);
    });
}

// A tree whose destruction is still queued runs its hide actions after the map is gone (at the end of the program):
// they do nothing then.
TEST_F(UiMfuncKnobs, anActionOfATerminatedMap_doesNothing)
{
    runOn(m_thread, [&] {
        UICI::IUIAction* late = m_map->createActionPushNULLAction(1);
        // Keeps the action alive beyond the map's terminate, so that it can still be executed
        // afterwards.
        late->retain();
        m_map->terminate();
        // Tells TearDown that the map is already gone.
        m_map = nullptr;
        late->execute(nullptr);
        // An empty stack shows that the late push did not reach the knob, although the knob itself
        // is still running.
        EXPECT_EQ(m_knob1->stackSize(), 0u);
        late->release();
    });
}

TEST_F(UiMfuncKnobs, aFloatBoundOverItsRangeIn360Degrees_gainsAQuarterOfItsRangeForSixOf24Ticks)
{
    UICI::CUIParamAdapter* adapter = nullptr;
    runOn(m_thread, [&] {
        adapter =
            bind(makeParameter(14, new PARI::CVariant(10.0f), new PARI::CVariant(0.0f), new PARI::CVariant(100.0f)));
        // Sweeping the whole range of 100 in 360 degrees makes the factor 100 per revolution. Six
        // of 24 ticks are 0.25 revolutions, so the value gains 25 and goes from 10 to 35.
        runOnce(m_map->createActionPushParamAction(1, adapter, 360.0f, 0.0f));
    });
    turn(1, 6, 24);
    wait(60);
    runOn(m_thread, [&] {
        auto* item = dynamic_cast<CUIManualIncrementEncoder::CActionIncrementParam*>(m_knob1->topItem());
        ASSERT_NE(item, nullptr);
        EXPECT_FLOAT_EQ(item->factor(), 100.0f);
        ASSERT_TRUE(item->cachedValue().has_value());
        EXPECT_FLOAT_EQ(*item->cachedValue(), 35.0f);
        // The item using the adapter leaves the stack before the test gives up its reference to
        // the adapter.
        runOnce(m_map->createActionPopAction(1));
        adapter->release();
    });
}

// One row of the increment table. written needs an entry for each increment, because the loop
// indexes both lists with the same counter.
struct SParamCase {
    const char* name;
    std::int32_t id;
    float start;
    float lower;
    float upper;
    float step;
    std::vector<float> increments;
    // What each increment wrote (none: nothing written) and the remainder after the last.
    std::vector<std::optional<float>> written;
    float remainder;
};

TEST_F(UiMfuncKnobs, parameterIncrements_roundToTheStep_carryTheRemainder_andStopAtTheLimits)
{
    // Long: 0.4 and 0.8 are less than one unit and write nothing; 1.2 writes 6 and leaves 0.2.
    // Float: 0.3 is 0.6 steps, rounded to one, so 0.5 is written and -0.2 remains; -1.25 is -2.5
    // steps, rounded to -3, so 1.0 becomes -0.5 and 0.25 remains. At the limit, 99.8 + 0.5 is cut
    // to 100 and the 0.1 left over is dropped.
    const std::vector<SParamCase> cases = {
        {"long carries its remainder",
         60,
         5.0f,
         1.0f,
         10.0f,
         0.0f,
         {0.4f, 0.4f, 0.4f},
         {std::nullopt, std::nullopt, 6.0f},
         0.2f},
        {"float rounds half away from zero", 14, 1.0f, 0.0f, 100.0f, 0.5f, {0.3f}, {1.5f}, -0.2f},
        {"negative half rounds away from zero", 14, 1.0f, -10.0f, 100.0f, 0.5f, {-1.25f}, {-0.5f}, 0.25f},
        {"a limit clears the remainder", 14, 99.8f, 0.0f, 100.0f, 0.5f, {0.6f}, {100.0f}, 0.0f},
        {"the orientation angle goes past 360", 334, 359.5f, 0.0f, 360.0f, 0.5f, {1.0f}, {360.5f}, 0.0f},
        {"and below 0", 338, 0.5f, 0.0f, 360.0f, 0.5f, {-1.0f}, {-0.5f}, 0.0f},
    };
    for (const SParamCase& c : cases) {
        SCOPED_TRACE(c.name);
        runOn(m_thread, [&] {
            // Id 60 is the only row with long variants; the casts below would cut the fractions of
            // the other rows.
            const bool longValue = c.id == 60;
            PARI::CVariant* value =
                longValue ? new PARI::CVariant(static_cast<std::int32_t>(c.start)) : new PARI::CVariant(c.start);
            PARI::CVariant* lower =
                longValue ? new PARI::CVariant(static_cast<std::int32_t>(c.lower)) : new PARI::CVariant(c.lower);
            PARI::CVariant* upper =
                longValue ? new PARI::CVariant(static_cast<std::int32_t>(c.upper)) : new PARI::CVariant(c.upper);
            UICI::CUIParamAdapter* adapter = bind(makeParameter(c.id, value, lower, upper));
            {
                // The inner block ends the item before the adapter is released below. Increments
                // are given to the item directly, in units of the value, so no factor takes part.
                CUIManualIncrementEncoder::CActionIncrementParam item(adapter, 0.0f, c.step);
                for (std::size_t i = 0; i < c.increments.size(); ++i) {
                    item.increment(c.increments[i]);
                    // A cached value appears with the first write, so its absence proves that the
                    // increment was only added to the remainder.
                    EXPECT_EQ(item.cachedValue().has_value(), c.written[i].has_value()) << "increment " << i;
                    if (item.cachedValue().has_value() && c.written[i].has_value()) {
                        EXPECT_NEAR(*item.cachedValue(), *c.written[i], 1e-4) << "increment " << i;
                    }
                }
                EXPECT_NEAR(item.remainder(), c.remainder, 1e-4);
                // The parameter changing makes the next increment read the store again.
                item.modelChanged();
                EXPECT_FALSE(item.cachedValue().has_value());
            }
            adapter->release();
        });
    }
}

TEST_F(UiMfuncKnobs, valueModelIncrements_roundToTheStep_andStopAtTheModelsLimits)
{
    runOn(m_thread, [&] {
        auto* model = new UIF::CUIFDefaultValueModel();
        model->retain();
        model->setMinimum(0.0f);
        model->setMaximum(10.0f);
        model->setValue(2.0f);
        {
            CUIManualIncrementEncoder::CActionIncrementValue item(model, 0.0f, -0.5f);
            // Step 0.5 turned backwards: 32 steps a revolution.
            EXPECT_FLOAT_EQ(item.factor(), -16.0f);
            // increment expects an amount in value units, so the factor of -16 does not turn its
            // sign: 0.3 rounds up to one step of 0.5, and -0.2 is carried on.
            item.increment(0.3f);
            EXPECT_FLOAT_EQ(model->value(), 2.5f);
            EXPECT_NEAR(item.remainder(), -0.2f, 1e-4);
            // Far beyond the maximum: the model stops at 10 and the excess is forgotten, so
            // turning back takes effect at once.
            item.increment(20.0f);
            EXPECT_FLOAT_EQ(model->value(), 10.0f);
            EXPECT_FLOAT_EQ(item.remainder(), 0.0f);
        }
        {
            // 720 degrees sweep the range in two revolutions.
            CUIManualIncrementEncoder::CActionIncrementValue item(model, 720.0f, 0.0f);
            // A range of 10 over two revolutions gives 5 per revolution.
            EXPECT_FLOAT_EQ(item.factor(), 5.0f);
        }
        // Checked after both items are destroyed: neither may leave itself registered with the
        // model.
        EXPECT_EQ(model->observerCount(), 0u);
        model->release();
    });
}

}  // namespace
}  // namespace mfunctest
