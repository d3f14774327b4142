// The framework event ids of the embroidery screens' controller (11249 is not used).
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace UICEby {

enum UICEbyEventId : OMEventId {
    evUICEbyInitializeId = 11201,
    evUICEbyDeInitializeId = 11202,
    evUICEbyTerminateId = 11203,
    evUICEbyStartId = 11204,
    evUICEbyLoadDesignId = 11205,
    evUICEbySelectCatalogEntryId = 11206,
    evUICEbyNewDesignId = 11207,
    evUICEbyStitchOutId = 11208,
    evUICEbyEditDesignId = 11209,
    evUICEbyAddDesignId = 11210,
    evUICEbyStitchingStartedId = 11211,
    evUICEbyStitchingStoppedByUserId = 11212,
    evUICEbyHoopAttachedId = 11213,
    evUICEbyNoHoopAttachedId = 11214,
    evUICEbyDesignChangedId = 11215,
    evUICEbyCheckDesignOutlineId = 11216,
    evUICEbyCheckDesignTopLeftId = 11217,
    evUICEbyCheckDesignTopRightId = 11218,
    evUICEbyCheckDesignBottomLeftId = 11219,
    evUICEbyCheckDesignBottomRightId = 11220,
    evUICEbyHoopMovingNotAllowedId = 11221,
    evUICEbyStitchingStoppedLayerFinishedId = 11222,
    evUICEbyStitchingStoppedBeginSecuredId = 11223,
    evUICEbyStitchingStoppedDesignFinishedId = 11224,
    evUICEbyEscapeId = 11225,
    evUICEbySelectTestDesignId = 11226,
    evUICEbySelectDesignByNumberId = 11227,
    evUICEbySkipStitchesId = 11228,
    evUICEbyUndoSkipStitchesId = 11229,
    evUICEbyOKId = 11230,
    evUICEbyMoveHoopToThreadingPositionId = 11231,
    evUICEbyAdjustThreadTensionId = 11232,
    evUICEbySaveDesignId = 11233,
    evUICEbyWriteDesignId = 11234,
    evUICEbyDeleteDesignId = 11235,
    evUICEbyErrorId = 11236,
    evUICEbyUniqueEntryNameId = 11237,
    evUICEbyThreadBreakageId = 11238,
    evUICEbyChangeThreadBrandId = 11239,
    evUICEbyStitchingStoppedNextStitchOutOfHoopId = 11240,
    evUICEbyHoopPosChangedId = 11241,
    evUICEbyStitchingStatusId = 11242,
    evUICEbyStopLayerSelectedId = 11243,
    evUICEbyChangeStitchSettingsId = 11244,
    evUICEbyNearestStitchSelectedId = 11245,
    evUICEbyAddBastingStitchesId = 11246,
    evUICEbyRemoveBastingStitchesId = 11247,
    evUICEbyEndlessEbyFillHoopId = 11248,
    evUICEbyCheckDesignCenterId = 11250,
    evUICEbyModeId = 11251,
    evUICEbyHoopDataChangedId = 11252,
    evUICEbyStartShaperId = 11253,
    evUICEbyPositionDesignId = 11254,
    evUICEbyMoveHoopId = 11255,
    evUICEbyWaitId = 11256,
    evUICEbyInitStitchDataId = 11257,
    // The embroidery module put on or taken off ("AttachEmbroideryModule" changed).
    evUICEbyModuleAttachmentChangedId = 11258,
};

static_assert(BTI::kUICEbyEventIds.holds(evUICEbyInitializeId, evUICEbyModuleAttachmentChangedId));

}  // namespace UICEby
