// Event ids of the storage-device manager and its logical devices.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace SDDI {

// The ids rise from 201 to 228 with gaps: 217 to 224 and 227 have no enumerator here.
enum SDDEventId : OMEventId {
    evSDDgetKnownDevicesId = 201,
    evSDDregisterNotificationCBId = 202,
    evSDDunregisterNotificationCBId = 203,
    evSDDActivateId = 204,
    evSDDCreateFolderId = 205,
    evSDDOpenCatalogId = 206,
    evSDDOpenCatalogPFId = 207,
    evSDDOpenReaderId = 208,
    evSDDOpenWriterId = 209,
    evSDDPassivateId = 210,
    evSDDregisterObserverId = 211,
    evSDDgetDeviceByNameId = 212,
    evSDDRegisterDeviceId = 213,
    evSDDCreateEntryId = 214,
    evSDDdeleteFolderId = 215,
    evSDDdeleteEntryId = 216,
    evSDDChangeCatalogEntryId = 225,
    evSDDMakeUniqueNameId = 226,
    evSDDChangeCatalogFolderId = 228,
};

// Only the lowest and the highest id are tested, which covers those between them. An id added
// below 201 or above 228 has to take its place in this check.
static_assert(BTI::kSDDEventIds.holds(evSDDgetKnownDevicesId, evSDDChangeCatalogFolderId),
              "the ids leave the block of the event-id table");

}  // namespace SDDI
