// The sewing-side editor that bridges a dragged pattern to its neighbours with connecting-stitches patterns.
#pragma once

#include "USP/CSwcEditor.h"
#include "USPModel/ElementRefs.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace USP {

class CSwcCombinationSupplier;
class IStitchManager;
class IUspManager;

// A pattern is dragged by its change offsets X and Y (µm) and their
// balances; the gap to the pattern before and after it is a connecting
// pattern (`SEW_PATTERN_TYPE` 44): a straight seam whose length is the
// `SEW_MM_COUNTER_AMOUNT` of its first segment (mm) and whose direction is
// its `SEW_PATTERN_ORIENTATION_ANGLE` (degrees). Both keep the value with the
// balances in TEMP and the one without in DEFAULT.
//
// While the editor lives the tree editor works on the supplier's
// combination; the destructor hands the tree editor back the combination it
// had. Property changes are made on the elements directly; connecting
// patterns are inserted and removed through the supplier's edit commands.
// Patterns of the types 31, 32 and 35 are skipped when stepping from one
// pattern to the next; a pattern of type 35 is where the stepping turns back.
class CSwcEditorConnectingStitches : public CSwcEditor {
public:
    CSwcEditorConnectingStitches(CSwcCombinationSupplier& supplier, IStitchManager& stitchManager, IUspManager& root);
    ~CSwcEditorConnectingStitches() override;

    // A change of a change offset or a balance of the current pattern. The
    // caller passes -1 in both connection indexes; `changed` comes back as
    // `SEW_ELEMENT_PATTERN_INDEX` holding the dragged pattern's index.
    // Always false.
    bool changeParameter(PARI::CParameterRef& changed, bool& patternCountChanged, std::int32_t& connectionBefore,
                         std::int32_t& connectionAfter) override;
    // Every dragged pattern's connecting pattern before it takes the drag.
    bool updateAllConnections(const CElementRef& combination);
    // Before the pattern at `patternIdx` is removed: its neighbours keep
    // their places; names a connecting pattern to remove as well (the
    // caller passes -1).
    bool prepareRemoval(std::int32_t patternIdx, std::int32_t& connectionToRemove);
    // The seam of `connecting` bridges (offsetX, offsetY) µm, with the
    // balances in TEMP and without them in DEFAULT; `index` plays no part.
    void updateConnection(std::int32_t offsetX, std::int32_t offsetY, const CElementRef& connecting, std::int32_t index,
                          std::int32_t balanceX, std::int32_t balanceY);
    // Inserts the connecting patterns the pattern at `patternIdx` needs
    // (before it; after it unless `multiMove`) and names them.
    bool ensureConnectingPatterns(const CElementRef& combination, std::int32_t& before, std::int32_t& patternIdx,
                                  std::int32_t& after, bool multiMove);
    bool nextPatternIndex(std::int32_t& idx, const CElementRef& combination);
    bool previousPatternIndex(std::int32_t& idx, const CElementRef& combination);
    bool findPatternOfType35(std::int32_t& idx, const CElementRef& combination);

    // The tree editor's combination, which the editor works on.
    CElementRef getCombination();

private:
    // Inserts a new connecting pattern at `position` of the combination.
    void insertConnectingPattern(std::int32_t position);
    // Pushes the pattern at `pattern` by (dx, dy) where it has change
    // offsets, each held to the 32-bit range; answers its new offsets (0
    // where it has none).
    void moveOffsets(const CElementRef& combination, std::int32_t pattern, std::int64_t dx, std::int64_t dy,
                     std::int32_t& newX, std::int32_t& newY);
};

}  // namespace USP
