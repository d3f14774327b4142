// A ramp strategy: turns "move N steps within T µs" into step times, pauses and blocks for a stepper driver.
#pragma once

#include "SERI/IComplexType.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SERI {
class IInputStreamer;
class IOutputStreamer;
class ISerContext;
}  // namespace SERI

namespace IOPI {

// Strategies are configured in strategy files and composed into trees;
// holders keep them through counted pointers (`MMU::CRcPtr`), so a strategy
// lives as long as some holder keeps it. Make them with `MMU::makeRc` (or
// the factory, whose objects their holder adopts): `findByName` and
// `resolve` hand out counted pointers to strategies of the tree, which
// join the count of the pointers that hold them already. After loading they are immutable
// and may be used by several steppers at once; the bookkeeping of one
// generation lives in the caller's counters and in the sink.
class IStepperRampStrategy : public SERI::IComplexType {
public:
    // The sink a strategy emits into (a stepper driver, a time calculator, a
    // recorder). The steps and delays between the outermost `beginBlock(n)`
    // and its `endBlock` form one block the sink runs n times.
    class IStepperRampCB {
    public:
        IStepperRampCB() = default;
        virtual ~IStepperRampCB();

        // The largest repeat count of one block. Default: 255.
        virtual std::int32_t getMaxRepeatCount();
        // The outermost block ends. Default: nothing.
        virtual void onBlockEnd();
        // A pause after the last step (emitted in portions of at most
        // 10000 µs). Default: nothing.
        virtual void addDelay(std::uint16_t delayUs);
        // Default: nothing.
        virtual void enableStallGuard();
        // Toggles the direction of the following steps. Default: asserts, so a
        // sink that may get inverted ramps implements it.
        virtual void invertDirection();
        // The outermost block begins. Default: nothing.
        virtual void onBlockBegin(std::int32_t repeatCount);
        // Default: nothing.
        virtual void setCurrentTable(const std::vector<std::int32_t>& table, std::uint16_t tableIndex,
                                     IStepperRampStrategy& owner);
        // One step; its time is the interval to the next step. Default: nothing.
        virtual void addStep(std::uint16_t stepTimeUs);
        // Default: nothing.
        virtual void selectCurrentTable(std::uint16_t tableIndex);
        // The next step goes to this table item. Default: nothing.
        virtual void setTableItemIndex(std::int32_t& itemIndex);
        // Microstep divisor (1, 2, 4 or 8) of the following steps. Default: nothing.
        virtual void setStepDivisor(std::uint16_t divisor);

        // Nesting frame: only the outermost block reaches `onBlockBegin`.
        void beginBlock(std::int32_t repeatCount);
        // Asserts when no block is open; the outermost end reaches `onBlockEnd`.
        void endBlock();
        std::int32_t getNestingDepth() const { return m_nestingDepth; }

    private:
        std::int32_t m_nestingDepth{0};
    };

    using Ptr = MMU::CRcPtr<IStepperRampStrategy>;

    IStepperRampStrategy() = default;
    ~IStepperRampStrategy() override;
    IStepperRampStrategy(const IStepperRampStrategy&) = delete;
    IStepperRampStrategy& operator=(const IStepperRampStrategy&) = delete;

    // Sets the reading flag, streams the attributes, refuses what the model
    // cannot hold (a format error with an Error line) and resolves the
    // strategy against itself.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    // Clears the reading flag and streams the attributes.
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    // "StrategyName", mandatory; every strategy describes it first.
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Emits the ramp for `steps` steps still to go within the budget `timeUs`
    // into `sink`: every emitted step takes one from `steps` (an inverted step
    // adds one), every step time and delay is taken from `timeUs`. Without a
    // sink the same bookkeeping is done and nothing is emitted (a dry run).
    virtual void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) = 0;
    // Default: 1.0.
    virtual double getCurrentFactor();
    // The steps the strategy emits whatever is asked.
    virtual std::int32_t getMinimumSteps() = 0;
    // Default: false.
    virtual bool isReverseOrder();
    // Looks up the names this strategy refers to with `root.findByName`
    // while they are unresolved, and forwards to what it holds. Default: nothing.
    virtual void resolve(IStepperRampStrategy& root);
    // The strategy itself when its name equals `name` exactly; holders search
    // depth-first what they hold. Null when nothing matches. A strategy met
    // twice on the way (a reference loop) is not searched again.
    Ptr findByName(const std::string& name);
    // The search of `findByName`; `visited` holds the strategies searched so
    // far. Default: itself when the name matches.
    virtual Ptr findIn(const std::string& name, std::vector<IStepperRampStrategy*>& visited);

    // The strategies a generation of this one may run (children, embedded
    // and resolved references). Default: none.
    virtual void collectReachable(std::vector<IStepperRampStrategy*>& reachable);
    // Drops the resolved references of this strategy and of what it holds,
    // so a refused tree with a cycle can be freed. Default: nothing.
    virtual void dropReferences();
    // Empty when the strategy fits the model; otherwise why it does not.
    virtual std::string checkModel() const;
    // After the whole file is resolved: empty when every reference of the
    // strategy found its target; otherwise what is missing.
    virtual std::string checkResolved() const;

    const std::string& getStrategyName() const { return m_strategyName; }
    void setStrategyName(const std::string& name) { m_strategyName = name; }

    // The longest list of step times or children one strategy may hold: the
    // sum of such a list of 16-bit times stays within a 32-bit time budget.
    static constexpr std::size_t kMaxListLength = 32767;

protected:
    bool isReading() const { return m_reading; }
    // Marks this strategy visited; false when it was visited already.
    bool visit(std::vector<IStepperRampStrategy*>& visited);
    // Reads or writes an embedded strategy (attribute `name`): read, it is
    // created by class name and taken over; a null one is written as the
    // null object.
    void describeEmbedded(SERI::ISerContext& context, const char* name, Ptr& strategy);
    // Emits `delayUs` as pauses of at most 10000 µs (nothing for 0 or less).
    static void addDelays(IStepperRampCB& sink, std::int32_t delayUs);

private:
    std::string m_strategyName;
    std::uint16_t m_objectId{1};
    bool m_reading{false};
};

}  // namespace IOPI
