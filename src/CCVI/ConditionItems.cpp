#include "CCVI/ConditionItems.h"

#include "TCSI/Assert.h"

#include <array>

namespace CCVI {

namespace {

constexpr std::array<const char*, kConditionItemCount> kNames{
    "UNDEFINED",
    "AdequateSewingTool",
    "SuitableSewingCoordinates",
    "ZrgFootAttached",
    "ValidEbyStitchPos",
    "AttachEmbroideryModule",
    "ModuleConnectionOk",
    "EmbroideryModuleReady",
    "EmbroideryModuleReadyForCommand",
    "EmbroideryModuleCalibrated",
    "EmbroideryValidBrushlaneHoop",
    "GrandorHoopUpper",
    "GrandorHoopMiddle",
    "GrandorHoopLower",
    "AttachEmbroideryHoop",
    "AttachEmbroideryPresserFoot",
    "AttachSewPresserFoot",
    "AttachLargeHoop",
    "DetachEmbroideryHoop",
    "FeedDogLowered",
    "FeedDogRaised",
    "NeedleZPositionTop",
    "OpticalFilterSet",
    "PresserFootLowered",
    "PresserFootRaised",
    "RepositionToGrandorHoopLower",
    "RepositionToGrandorHoopMiddle",
    "RepositionToGrandorHoopUpper",
    "ThreaderLowered",
    "ThreaderRaised",
    "LowerBobbinRecognized",
    "PresserFootNeedleBarClearance",
    "PresserFootFeedDogClearance",
    "PresserFootUpperFeedYClearance",
    "UpperThreadInserted",
    "UpperThreadNotInserted",
    "LowerThreadInserted",
    "LowerThreadNotInserted",
    "MainDriveUnblocked",
    "LowerBobbinThreadedCorrectly",
    "LowerThreadLevelOk",
    "ThreaderClearance",
    "CNSUnblocked",
    "SwivelClosed",
    "HookTurnedIn",
    "ThreadTensionOk",
    "ThreadTensionCalibrated",
    "ThreadTensionNotTooLow",
    "ThreadTensionNotTooHigh",
    "PreparedForSewing",
    "PreparedForEmbroidery",
    "MainShaftPositionSynchronized",
    "AttachLargeHoopToCalibrate",
    "AttachGrandorHoopToCalibrate",
    "AttachKolosHoopToCalibrate",
    "AttachLargonHoopToCalibrate",
    "AttachSquareHoopToCalibrate",
    "UpperFeedDeactivated",
    "UpperFeedActivated",
    "UpperThreadPreloadSensorNotTriggered",
    "PunchToolsClearance",
    "CutToolsClearance",
    "GemlineToolsClearance",
    "PaintToolsClearance",
    "LoopingToolsClearance",
    "CouchingToolsClearance",
    "EmbroideryToolsClearance",
    "GemlineFillLevelReached",
    "RemoveGemlineContainer",
    "ThreadlessStitchingActivated",
    "ThreadlessStitchingDeactivated",
    "SelectedPresserfootFitsToOptic",
    "ThreadIsCut",
    "FrontCoverIsClosed",
    "FrontCoverIsOpen",
    "StitchIsSelected",
    "False",
};

}  // namespace

std::int32_t getConditionItemId(const std::string& name)
{
    for (std::size_t id = 0; id < kNames.size(); ++id) {
        if (name == kNames[id]) {
            return static_cast<std::int32_t>(id);
        }
    }
    return kNoConditionItem;
}

const char* getConditionItemName(std::int32_t id)
{
    if (!VXK_CHECK(id >= 0 && id < kConditionItemCount, "ConditionItems", 40)) {
        return kNames[0];
    }
    return kNames[static_cast<std::size_t>(id)];
}

}  // namespace CCVI
