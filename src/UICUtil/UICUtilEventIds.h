// The framework event ids of the shared screens' reactive objects (browser, thumbnails, knob mapper, sound player, message-box receiver).
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace UICUtil {

// Numbers the framework events in one unbroken run from 13001 to 13033, each value written out so
// that inserting a line cannot shift the others. The event classes pass these ids to OMEvent.
// Their macros form the enumerator by adding Id to the class name, so renaming one side alone
// stops the build.
enum UICUtilEventId : OMEventId {
    evUICUtilInitializeId = 13001,
    evUICUtilDeinitializeId = 13002,
    evUICUtilTerminateId = 13003,
    evUICUtilSDAcquireId = 13004,
    evUICUtilSDReceiveDeviceId = 13005,
    evUICUtilDevicePassivatedId = 13006,
    evUICUtilDeviceActivatedId = 13007,
    evUICUtilPCCReceiveFolderId = 13008,
    evUICUtilSDOpenCatalogEntryReaderId = 13009,
    evUICUtilSDReceiveReaderId = 13010,
    evUICUtilPCCOpenFolderId = 13011,
    evUICUtilMIEValueChangedId = 13012,
    evUICUtilPCCCatalogChangedId = 13013,
    evUICUtilSDCreateCatalogEntryId = 13014,
    evUICUtilSDErrorId = 13015,
    evUICUtilPCCReceiveEntryId = 13016,
    evUICUtilSDOpenCatalogEntryWriterId = 13017,
    evUICUtilSDReceiveWriterId = 13018,
    evUICUtilSDDeleteCatalogEntryId = 13019,
    evUICUtilSDSuccessId = 13020,
    evUICUtilSDChangeCatalogEntryId = 13021,
    evUICUtilSDReceiveEntryNameId = 13022,
    evUICUtilSDMakeUniqueEntryNameId = 13023,
    evUICUtilSDOverwriteCatalogEntryId = 13024,
    evUICUtilSDDeleteAllCatalogEntriesId = 13025,
    evUICUtilFinishedId = 13026,
    evUICUtilSDEmptyAllCatalogEntriesId = 13027,
    evUICUtilTestSoundOnId = 13028,
    evUICUtilTestSoundOffId = 13029,
    evUICUtilMessageBoxShowId = 13030,
    evUICUtilSDDeleteAllCatalogEntriesRecursivelyId = 13031,
    evUICUtilLoadThumbnailId = 13032,
    evUICUtilThumbnailLoadedId = 13033,
};
// Checked while compiling, with just the two ends of the run passed in. An id added after 13033
// must replace the second argument, or the check will not see it.
static_assert(BTI::kUICUtilEventIds.holds(evUICUtilInitializeId, evUICUtilThumbnailLoadedId));

}  // namespace UICUtil
