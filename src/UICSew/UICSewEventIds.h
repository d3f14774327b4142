// The framework event ids of the sewing screens' controller.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace UICSew {

// The event classes of UICSewEvents.h hand these ids to their base class. The numbers run from
// 14201 to 14224 without a gap, so the next free one is 14225.
enum UICSewEventId : OMEventId {
    evUICSewSelectCatalogEntryId = 14201,
    evUICSewLoadCombinationId = 14202,
    evUICSewCombiModeId = 14203,
    evUICSewSingleModeId = 14204,
    evUICSewRemovePatternId = 14205,
    evUICSewRemoveAllPatternsId = 14206,
    evUICSewModeLoadNewCombinationId = 14207,
    evUICSewEscapeId = 14208,
    evUICSewModeOverwriteCombinationId = 14209,
    evUICSewSaveCombinationId = 14210,
    evUICSewModeDeleteCombinationId = 14211,
    evUICSewAddPatternToPersonalProgramId = 14212,
    evUICSewErrorId = 14213,
    evUICSewRemovePatternFromPersonalProgramId = 14214,
    evUICSewUniqueEntryNameId = 14215,
    evUICSewSelectFamilyEntryId = 14216,
    evUICSewSelectUtilityEntryId = 14217,
    evUICSewInsertFamilyEntryId = 14218,
    evUICSewCombinationChangedId = 14219,
    evUICSewAddPatternToHistoryId = 14220,
    evUICSewSuccessId = 14221,
    evUICSewBeginSaveId = 14222,
    evUICSewSaveId = 14223,
    evUICSewBeginDeleteId = 14224,
};

// Checked at compile time with the first and the last id only; those between are covered because
// they lie in between. An id added after the last one has to take its place here.
static_assert(BTI::kUICSewEventIds.holds(evUICSewSelectCatalogEntryId, evUICSewBeginDeleteId));

}  // namespace UICSew
