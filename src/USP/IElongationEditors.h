// The two elongation editors as the stitch manager runs them on the element-tree editor's combination.
#pragma once

#include <cstdint>

namespace USP {

class CSwcCombinationSupplier;
class IStitchManager;
class IUspManager;

class IElongationEditors {
public:
    virtual ~IElongationEditors() = default;

    // Elongation by whole multiples on the editor's current combination.
    virtual bool applyElongationByIntegerOnly(CSwcCombinationSupplier& supplier, IStitchManager& stitchManager,
                                              IUspManager& root) = 0;
    // Elongation factor and stitch density of the pattern (all patterns for -1).
    virtual bool applyElongationAndDensity(CSwcCombinationSupplier& supplier, IStitchManager& stitchManager,
                                           IUspManager& root, std::int32_t patternIndex, bool processFlag) = 0;
};

// The editors of the running program.
IElongationEditors& getDefaultElongationEditors();

}  // namespace USP
