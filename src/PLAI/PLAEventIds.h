// Event ids of the storage handler.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace PLAI {

enum PLAEventId : OMEventId {
    evPALSelectObjectId = 4601,
    evPALDeleteObjectId = 4602,
    evPALStoreObjectId = 4603,
    evPALRegisterCreatorId = 4604,
    evPALShutDownId = 4605,
    evPALLoadObjectId = 4606,
    evPALassignNewObjectIdId = 4607,
    evPALstoreSerializableId = 4608,
    evPALloadSerializableId = 4609,
    evPALStoreCatalogId = 4610,
    evPALUpdateAllOfClassId = 4611,
    evPALdeleteAllOfClassId = 4612,
    evPALxchangeObjectId = 4613,
    evPALPatchObjectIdsId = 4614,
    evPALgetObjIdsOfClassId = 4615,
};

static_assert(BTI::kPLAEventIds.holds(evPALSelectObjectId, evPALgetObjIdsOfClassId),
              "the ids leave the block of the event-id table");

}  // namespace PLAI
