/*
 * Tries the children without a sink on copies of the request, then runs the best one on the real
 * arguments. The time left over serves as the measure of speed, negative meaning late. When no
 * child qualifies, steps and time come back unchanged and the sink sees nothing.
 */
#include "IOPI/CStepperRampStrategyBestSpeed.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>

namespace IOPI {

void CStepperRampStrategyBestSpeed::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    describeChildren(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Fastest", m_fastest));
}

void CStepperRampStrategyBestSpeed::generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink)
{
    IStepperRampStrategy* choice = nullptr;
    std::int32_t choiceLeft = 0;
    for (const Ptr& child : getChildren()) {
        if (child->getMinimumSteps() > steps) {
            continue;
        }
        std::int32_t left = steps;
        std::int32_t leftUs = timeUs;
        child->generate(left, leftUs, nullptr);
        if (left != 0) {
            continue;
        }
        bool better = choice == nullptr;
        if (!better && m_fastest) {
            // More time left means faster; on a tie the earlier child stays.
            better = leftUs > choiceLeft;
        } else if (!better) {
            // Leftovers of 200, 50 and -30 pick 50; -30 and -10 pick -10. An exact 0 is never
            // displaced.
            better = (leftUs >= 0 && choiceLeft < 0) || (leftUs >= 0 && choiceLeft > 0 && leftUs < choiceLeft) ||
                     (leftUs < 0 && choiceLeft < 0 && leftUs > choiceLeft);
        }
        if (better) {
            choice = child.get();
            choiceLeft = leftUs;
        }
    }
    if (choice != nullptr) {
        choice->generate(steps, timeUs, sink);
    }
}

std::int32_t CStepperRampStrategyBestSpeed::getMinimumSteps()
{
    const auto& children = getChildren();
    if (children.empty()) {
        return 0;
    }
    std::int32_t smallest = children.front()->getMinimumSteps();
    for (const Ptr& child : children) {
        smallest = std::min(smallest, child->getMinimumSteps());
    }
    return smallest;
}

}  // namespace IOPI
