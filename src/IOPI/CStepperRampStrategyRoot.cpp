#include "IOPI/CStepperRampStrategyRoot.h"

#include "SERI/CTextFileInput.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <map>
#include <vector>

namespace IOPI {

namespace {

constexpr const char* kDesignFolder = "V:";

enum class EMark { kVisiting, kDone };

// Depth-first search for a strategy that reaches itself again.
bool reachesCycle(IStepperRampStrategy* strategy, std::map<IStepperRampStrategy*, EMark>& marks, std::string& name)
{
    const auto mark = marks.find(strategy);
    if (mark != marks.end()) {
        if (mark->second == EMark::kVisiting) {
            name = strategy->getStrategyName();
            return true;
        }
        return false;
    }
    marks[strategy] = EMark::kVisiting;
    std::vector<IStepperRampStrategy*> reachable;
    strategy->collectReachable(reachable);
    for (IStepperRampStrategy* next : reachable) {
        if (next != nullptr && reachesCycle(next, marks, name)) {
            return true;
        }
    }
    marks[strategy] = EMark::kDone;
    return false;
}

}  // namespace

bool CStepperRampStrategyRoot::load(const std::string& fileName)
{
    dropReferences();
    releaseChildren();
    SERI::CTextFileInput input(fileName, kDesignFolder, SERI::kFormatByName, true);
    if (input.isGood()) {
        input.streamComplexType(*this);
    }
    if (!input.isGood()) {
        dropReferences();
        releaseChildren();
        return false;
    }
    return resolveTree(fileName);
}

bool CStepperRampStrategyRoot::resolveTree(const std::string& source)
{
    resolve(*this);
    std::string problem;
    const std::string cycle = findCycle();
    if (!cycle.empty()) {
        problem = "strategy '" + cycle + "' runs itself again";
    } else {
        problem = findUnresolved();
    }
    if (problem.empty()) {
        return true;
    }
    TCSI::trace(TCSI::Channel::IOPI, TCSI::kError, TCSI::kDefault,
                "Stepper strategies of '" + source + "' refused: " + problem);
    dropReferences();
    releaseChildren();
    return false;
}

std::string CStepperRampStrategyRoot::findUnresolved()
{
    std::vector<IStepperRampStrategy*> seen{this};
    for (std::size_t next = 0; next < seen.size(); ++next) {
        const std::string problem = seen[next]->checkResolved();
        if (!problem.empty()) {
            return "strategy '" + seen[next]->getStrategyName() + "' " + problem;
        }
        std::vector<IStepperRampStrategy*> reachable;
        seen[next]->collectReachable(reachable);
        for (IStepperRampStrategy* strategy : reachable) {
            if (strategy != nullptr && std::find(seen.begin(), seen.end(), strategy) == seen.end()) {
                seen.push_back(strategy);
            }
        }
    }
    return {};
}

std::string CStepperRampStrategyRoot::findCycle()
{
    std::map<IStepperRampStrategy*, EMark> marks;
    std::string name;
    reachesCycle(this, marks, name);
    return name;
}

}  // namespace IOPI
