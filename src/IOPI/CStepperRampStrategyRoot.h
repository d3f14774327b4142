// The root of a strategy file: the named strategies an owner looks up.
#pragma once

#include "IOPI/CStepperRampStrategyWithChildren.h"

#include <string>

namespace IOPI {

// Hold a root through a counted pointer (`MMU::makeRc`): a strategy found by
// name may be the root itself, and what is found lives on when the root is
// dropped.
class CStepperRampStrategyRoot : public CStepperRampStrategyWithChildren {
public:
    static constexpr const char* kClassName = "CStepperRampStrategyRoot";

    const char* getClassName() const override { return kClassName; }

    // Drops the children, reads `fileName` from the design folder "V:" (the
    // encoding by its ending) and resolves the tree. A tree in which a
    // strategy would run itself again is refused with an Error line and
    // leaves the root without children, and so is a tree with a reference
    // that names no strategy of the file. Answers whether the file was read.
    bool load(const std::string& fileName);
    // After a read: resolves the whole tree against the root and refuses
    // (Error line, no children, false) a tree with a cycle.
    bool resolveTree(const std::string& source);

private:
    // Empty when no strategy can reach itself; else the name of one that can.
    std::string findCycle();
    // Empty when every reference of the tree is resolved; else what is missing.
    std::string findUnresolved();
};

}  // namespace IOPI
