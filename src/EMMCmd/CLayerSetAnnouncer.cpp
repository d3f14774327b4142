/*
 * Turns a layer's mode into parameter messages. announceLayer sends in a fixed order: a gem
 * layer's own parameters as change requests, the two tie flags, the mode itself, and last the
 * stored set that getLayerSetName picks. announceSet does the loading and can also be called alone
 * with a set name.
 */
#include "EMMCmd/CLayerSetAnnouncer.h"

#include "EMMCmd/CDesignParameters.h"
#include "PARI/CParamSetPacker.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"

namespace EMMCmd {

namespace {

constexpr std::int32_t kStandardMode = 0;
constexpr std::int32_t kFirstGemMode = 6;
constexpr std::int32_t kLastGemMode = 9;

}  // namespace

std::string CLayerSetAnnouncer::getLayerSetName(std::int32_t mode)
{
    switch (mode) {
    case 0:
    case 23:
        return "EBY_LAYER_SET_STANDARD";
    case 1:
    case 2:
    case 3:
    case 4:
        return "EBY_LAYER_SET_BLADELINE";
    case 5:
        return "EBY_LAYER_SET_BRUSHLINE";
    case 6:
    case 7:
    case 8:
    case 9:
        return "EBY_LAYER_SET_GEMLINE";
    case 20:
        return "EBY_LAYER_SET_LOOPING";
    case 21:
        return "EBY_LAYER_SET_PUNCHWORK";
    case 22:
        return "EBY_LAYER_SET_COUCHING";
    default:
        return {};
    }
}

void CLayerSetAnnouncer::announceLayer(const EBYI::CEBYStitches::CLayer& layer)
{
    // Mode 23 shares the standard layer set with mode 0 but gets no tie stitches, because the test
    // below accepts mode 0 alone.
    const std::int32_t mode = layer.getMode();
    // Tie-on stitches belong to standard layers only, and not to bobbin work.
    const bool tie =
        mode == kStandardMode && !CDesignParameters::boolOr(CDesignParameters::kBobbinWorkActivatedId, false);
    if (mode >= kFirstGemMode && mode <= kLastGemMode) {
        sendMsgPARChangeParameter(layer.getParamSet());
    }
    sendMsgPARChangeParameter(CDesignParameters::kAutoTieOnId, tie);
    sendMsgPARChangeParameter(CDesignParameters::kTieUpStitchesId, tie);
    const PARI::CVariantRef value(new PARI::CVariant(mode));
    sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(CDesignParameters::kLayerModeId, value.get())));
    const std::string name = getLayerSetName(mode);
    // A mode without a set, such as 10, still has its tie flags and mode sent. A set that fails to
    // load changes nothing either, as the result of announceSet is not used here.
    if (!name.empty()) {
        announceSet(name);
    }
}

bool CLayerSetAnnouncer::announceSet(const std::string& setName)
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr) {
        return false;
    }
    // The packer takes the set's name and is filled by the load, so its set is read only after
    // loadObject has succeeded.
    PARI::CParamSetPacker packer(setName);
    if (!persistence->loadObject(&packer)) {
        return false;
    }
    sendMsgPARParameterChanged(packer.getSet());
    return true;
}

}  // namespace EMMCmd
