// A ramp strategy that runs an embedded strategy with every step time and pause multiplied by "Factor".
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <atomic>
#include <cstdint>

namespace IOPI {

// The step count is the embedded strategy's own; the time budget is charged
// with the scaled times, repeats included. The owner may change the factor
// while no generation runs (`setFactor`).
class CStepperRampStrategyScale : public IStepperRampStrategy {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyScale";

    // The sink between the embedded strategy and the caller's sink: scales
    // and charges the remaining time (also without an outer sink).
    class CStepperRampScale : public IStepperRampCB {
    public:
        CStepperRampScale(double factor, std::int32_t remainingUs, IStepperRampCB* outer);

        // The outer sink's; 255 without one.
        std::int32_t getMaxRepeatCount() override;
        void onBlockEnd() override;
        void addDelay(std::uint16_t delayUs) override;
        void invertDirection() override;
        void onBlockBegin(std::int32_t repeatCount) override;
        void setCurrentTable(const std::vector<std::int32_t>& table, std::uint16_t tableIndex,
                             IStepperRampStrategy& owner) override;
        void addStep(std::uint16_t stepTimeUs) override;
        void selectCurrentTable(std::uint16_t tableIndex) override;
        void setTableItemIndex(std::int32_t& itemIndex) override;
        void setStepDivisor(std::uint16_t divisor) override;

        std::int32_t getRemainingUs() const { return m_remainingUs; }

    private:
        double m_factor{1.0};
        std::int32_t m_repeatCount{1};
        std::int32_t m_remainingUs{0};
        IStepperRampCB* m_outer{nullptr};
    };

    CStepperRampStrategyScale() = default;
    CStepperRampStrategyScale(double factor, Ptr strategy);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink) override;
    // The embedded strategy's (the factor is not applied).
    double getCurrentFactor() override;
    std::int32_t getMinimumSteps() override;
    bool isReverseOrder() override;
    void resolve(IStepperRampStrategy& root) override;
    Ptr findIn(const std::string& name, std::vector<IStepperRampStrategy*>& visited) override;
    void collectReachable(std::vector<IStepperRampStrategy*>& reachable) override;
    void dropReferences() override;
    std::string checkModel() const override;

    void setFactor(double factor) { m_factor.store(factor); }
    double getFactor() const { return m_factor.load(); }

private:
    std::atomic<double> m_factor{1.0};
    Ptr m_strategy;
};

}  // namespace IOPI
