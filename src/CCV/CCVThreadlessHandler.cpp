#include "CCV/CCVThreadlessHandler.h"

#include "CCV/CRunModeState.h"
#include "CCV/ParameterValues.h"

#include <array>
#include <string>

namespace CCV {

namespace {

constexpr std::int32_t kStitchPlateNameCVThreadlessHandler = 525;  // "VXK_STITCH_PLATE_NAME"
constexpr std::int32_t kNeedleNameCVThreadlessHandler = 534;       // "VXK_NEEDLE_NAME"
constexpr std::int32_t kUseCuttingTool = 495;                      // "EBY_USE_CUTTING_TOOL"
constexpr std::int32_t kLayerModeCVThreadlessHandler = 567;        // "EBY_LAYER_MODE"
constexpr std::int32_t kThreadlessStitching = 440;                 // "VXK_THREADLESS_STITCHING"
constexpr std::array<std::int32_t, 4> kWatchedCVThreadlessHandler{kStitchPlateNameCVThreadlessHandler,
                                                                  kNeedleNameCVThreadlessHandler, kUseCuttingTool,
                                                                  kLayerModeCVThreadlessHandler};
constexpr std::int32_t kEmbroideryGroup = 1;
constexpr std::int32_t kSewingGroup = 0;

bool isPunch(std::int32_t id)
{
    std::string name;
    return readStringParameter(id, name) && name == "PUNCH";
}

}  // namespace

CCVThreadlessHandler::CCVThreadlessHandler(const CRunModeState& runMode) : m_runMode(runMode)
{
    for (const std::int32_t id : kWatchedCVThreadlessHandler) {
        setListening(id, true);
    }
}

CCVThreadlessHandler::~CCVThreadlessHandler() = default;

void CCVThreadlessHandler::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    requestThreadless(!isThreadedStitching());
}

bool CCVThreadlessHandler::isThreadedStitching() const
{
    bool threaded = !isPunch(kStitchPlateNameCVThreadlessHandler);
    if (threaded) {
        threaded = !isPunch(kNeedleNameCVThreadlessHandler);
    }
    if (m_runMode.getRunMode() != CRunModeState::kEmbroidery) {
        return threaded;
    }
    std::int32_t layerMode = 0;
    const bool hasLayerMode = readLongParameter(kLayerModeCVThreadlessHandler, layerMode);
    if (!threaded && hasLayerMode && layerMode == 0) {
        threaded = true;
    }
    if (threaded) {
        std::int32_t cuttingTool = 0;
        if (readLongParameter(kUseCuttingTool, cuttingTool) && cuttingTool > 0) {
            threaded = false;
        }
        if (threaded && hasLayerMode && ((layerMode >= 1 && layerMode <= 9) || layerMode == 21)) {
            threaded = false;
        }
    }
    return threaded;
}

void CCVThreadlessHandler::onRunModeChanged(std::int32_t runMode)
{
    std::int32_t group = 0;
    if (runMode == CRunModeState::kEmbroidery) {
        group = kEmbroideryGroup;
    } else if (runMode == CRunModeState::kSewing || runMode == CRunModeState::kStitchRegulator) {
        group = kSewingGroup;
    } else {
        return;
    }
    const bool threaded = isThreadedStitching();
    if (m_lastModeGroup == group) {
        if (!threaded) {
            requestThreadless(true);
        }
    } else if (threaded) {
        requestThreadless(false);
    }
    m_lastModeGroup = group;
}

void CCVThreadlessHandler::requestThreadless(bool threadless)
{
    sendMsgPARChangeParameter(kThreadlessStitching, threadless);
}

}  // namespace CCV
