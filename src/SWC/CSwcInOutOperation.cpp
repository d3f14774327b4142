/*
 * Gives the in- and out-operations shared access to the sewing processor and the steps that keep
 * controller and display in line with it. Values come from two places: the processor's control
 * links and state outputs for the current element, and the parameter store for the machine's tools
 * and defaults. Results go out through the controller, which refreshes the snapshot or queues a
 * changed parameter, while the resolution fit alters the caller's parameter in place. The
 * processor is fetched anew for each call, and most steps do nothing or return a neutral value
 * without one.
 */
#include "SWC/CSwcInOutOperation.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcAxisFabricFeedY.h"
#include "SWC/CSwcAxisNeedlePositionX.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace SWC {

namespace {

constexpr const char* kPunchTool = "PUNCH";
constexpr const char* kDualFeedMark = "D";

// The text of the parameter store's current value; `fallback` when it has none.
std::string storeText(std::int32_t paramId, const std::string& fallback)
{
    const PARI::CParameterRef parameter = PARI::getParameter(paramId);
    // A value of another type is treated like a missing one, so `getString` is called only on
    // text.
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isString()) {
        return fallback;
    }
    return parameter->getValue()->getString();
}

void traceInfoSwcInOutOperation(const std::string& line)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault, line);
    }
}

// The grid of a screen that shows `resolution` parts per `span` millimetres
// of scale 1; 0 when either is missing.
double guiScaleGrid(double span, float resolution)
{
    // Zero tells the caller not to snap; the check also keeps both divisions below from dividing
    // by zero.
    if (span <= 0.0 || resolution <= 0.0F) {
        return 0.0;
    }
    // A span of 9 mm and a resolution of 0.1 give 1 / (9 / 0.1), about 0.0111: one grid step of
    // the scale then changes the width by 0.1 mm.
    return 1.0 / (span / static_cast<double>(resolution));
}

}  // namespace

CSwcInOutOperation::CSwcInOutOperation(ISewingController* controller) : m_controller(controller)
{
    // The processor lookup copes with a null controller, but the snapshot, recommendation and
    // fitting steps call through the pointer directly, so a valid controller is a precondition for
    // them.
    if (m_controller == nullptr) {
        ::assertionFailed("CSwcInOutOperation", 38);
    }
}

USPI::IUniversalSewingProcessor* CSwcInOutOperation::processor() const
{
    return m_controller != nullptr ? m_controller->getItsIUniversalSewingProcessor() : nullptr;
}

std::int32_t CSwcInOutOperation::currentPatternIndex() const
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return -1;
    }
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    usp->getActualPosition(pattern, segment, action);
    return pattern;
}

PARI::CParameterRef CSwcInOutOperation::readControlLink(std::int32_t paramId)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    return usp != nullptr ? usp->getControlLinkParameter(paramId, -1, -1, -1) : PARI::CParameterRef();
}

PARI::CParameterRef CSwcInOutOperation::readStateOutput(std::int32_t paramId)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    return usp != nullptr ? usp->getStateOutputParameter(paramId, -1, -1, -1) : PARI::CParameterRef();
}

bool CSwcInOutOperation::isPatternMirroredVertically()
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return false;
    }
    const PARI::CParameterRef mirror = usp->getControlLinkParameter(Param::SEW_PATTERN_MIRROR_VERTICAL, -1, -1, -1);
    return PARI::isParameterValueSet(mirror) && mirror->getValue()->getBool();
}

void CSwcInOutOperation::refreshSnapshot(std::int32_t patternIndex)
{
    // Pattern 0 is a valid index and selects an element; only values below zero take the other
    // call.
    if (patternIndex < 0) {
        m_controller->activationSucceeded();
    } else {
        m_controller->selectElement(patternIndex);
    }
}

void CSwcInOutOperation::updateStitchAndSnapshot(std::int32_t patternIndex, std::int32_t paramId,
                                                 std::int32_t /*ignored*/, bool immediately)
{
    // The order matters when `immediately` is true, as the stitch is then recomputed before the
    // snapshot follows. Otherwise the recomputation is only queued, and the snapshot step does not
    // wait for it.
    m_controller->updateCurrentStitch(paramId, immediately);
    refreshSnapshot(patternIndex);
}

void CSwcInOutOperation::updatePresserFootRecommendation()
{
    std::string recommendation;
    // Either punch tool settles the choice alone, before the processor, the available feet or the
    // upper feed are looked at.
    if (storeText(Param::VXK_STITCH_PLATE_NAME, "") == kPunchTool ||
        storeText(Param::VXK_NEEDLE_NAME, "") == kPunchTool) {
        recommendation = kPunchWorkPresserFoot;
    } else {
        USPI::IUniversalSewingProcessor* usp = processor();
        if (usp == nullptr) {
            return;
        }
        const PARI::CParameterRef candidates =
            usp->getControlLinkParameter(Param::VXK_PRESSER_FOOT_RECOMMENDATION, -1, -1, -1);
        // Without a candidate list nothing is published and the last recommendation stands, even
        // where the sideways or triple-stitch rule below would not have used the list.
        if (candidates.isNull()) {
            return;
        }
        const std::string available = storeText(Param::VXK_PRESSER_FOOT_AVAILABLE_NAMES, "");
        const std::string single = storeText(Param::SEW_PRESSER_FOOT_STANDARD_NAME_SINGLE_MODE, kStandardPresserFoot);
        const std::string combi =
            storeText(Param::SEW_PRESSER_FOOT_STANDARD_NAME_COMBINATION_MODE, kStandardPresserFoot);
        const bool combinationMode = m_controller->isCombinationMode();
        const PARI::CParameterRef sideways =
            PARI::getParameter(Param::SEW_PRESSER_FOOT_SIDEWAY_MOTION_NAME_COMBINATION_MODE);
        std::string tripleStitchFoot;
        std::string candidate;
        // The first rule that applies wins: sideways motion or rotation, then the triple-stitch
        // feet, then the pattern's own candidates. The sideways rule also needs its parameter set
        // in the store; otherwise the choice falls through to the next rule.
        if (PARI::isParameterValueSet(sideways) && m_controller->hasSidewayMotionOrRotation(!combinationMode)) {
            CSWCHelper::intersectTokenLists(storeText(Param::SEW_PRESSER_FOOT_SIDEWAY_MOTION_NAME_COMBINATION_MODE, ""),
                                            available, candidate);
        } else if (usp->getPresserFootNameTripleStitch(tripleStitchFoot)) {
            CSWCHelper::intersectTokenLists(tripleStitchFoot, available, candidate);
        } else {
            // The result is the first argument here, but the last one in the two intersections
            // above.
            CSWCHelper::intersectWithParameterListOrDefault(candidate, candidates, available, single, combi,
                                                            combinationMode);
        }
        if (m_controller->isUpperFeedActivated()) {
            // If the candidates are 1 and 1D, an active upper feed keeps 1D, and without it the
            // other branch keeps 1. If only 1 is a candidate, the filter finds nothing and 1 is
            // recommended despite the active feed.
            CSWCHelper::keepTokensContaining(kDualFeedMark, candidate, recommendation);
            if (recommendation.empty()) {
                recommendation = candidate;
                traceInfoSwcInOutOperation(
                    "No PresserFootRecommendation for Dualfeed found --> regular rcommendation set instead");
            }
        } else if (!candidate.empty()) {
            // There is no fallback in this direction: when each candidate carries the mark, the
            // recommendation stays empty and is published like that.
            CSWCHelper::dropTokensContaining(kDualFeedMark, candidate, recommendation);
        }
    }
    const char* name = PARI::CParamInfo::getName(Param::VXK_PRESSER_FOOT_RECOMMENDATION);
    // The name may be null, and adding a null character pointer to a string is undefined, hence
    // the replacement text.
    traceInfoSwcInOutOperation(std::string("PresserFootRecommendation: ") + (name != nullptr ? name : "") + " = " +
                               recommendation);
    // Queued without comparing it with the previous recommendation, so an unchanged result is sent
    // again.
    m_controller->queueParameterChanged(PARI::CParameterRef(new PARI::CParameter(
        static_cast<std::uint16_t>(Param::VXK_PRESSER_FOOT_RECOMMENDATION), new PARI::CVariant(recommendation))));
}

void CSwcInOutOperation::fitToResolution(PARI::CParameterRef& parameter)
{
    if (processor() == nullptr || parameter.isNull()) {
        return;
    }
    const CSwcConfiguration* configuration = m_controller->getConfiguration();
    if (configuration == nullptr) {
        return;
    }
    const auto snap = [&parameter](double grid) {
        // A grid of zero means that no usable resolution is known, and the parameter keeps its
        // values.
        if (grid > 0.0) {
            CSWCHelper::snapToResolution(parameter, grid);
        }
    };
    switch (parameter->getId()) {
    case Param::SEW_PATTERN_CUTTING_SPACE_WIDTH: {
        const SSwcAxisExtent x = CSWCHelper::getAxisExtent(CSwcAxisServer::getInstance().getNeedlePositionX());
        // The axis resolution takes precedence; the screen's is asked for only when the first
        // option is off. The two scale cases follow the same order.
        if (configuration->getFitCuttingSpaceWidthToResolution()) {
            // The cutting space is a length, so its grid is the millimetres of one axis step. The
            // scales are ratios and are snapped by a number of divisions instead.
            snap(CSWCHelper::getMillimetresPerStep(x, 0.0));
        } else if (configuration->getFitCuttingSpaceWidthToGUIResolution()) {
            snap(configuration->getCuttingSpaceWidthGUIResolution());
        }
        break;
    }
    case Param::SEW_SCALE_X: {
        const SSwcAxisExtent x = CSWCHelper::getAxisExtent(CSwcAxisServer::getInstance().getNeedlePositionX());
        if (configuration->getFitScaleXToResolution()) {
            // The needle axis may reach to both sides, so the whole range counts: limits of -54
            // and 54 steps give 108 divisions. An empty or reversed range leaves the scale as it
            // is.
            if (const std::int32_t steps = x.maxSteps - x.minSteps; steps > 0) {
                CSWCHelper::snapToDivisions(parameter, steps);
            }
        } else if (configuration->getFitScaleXToGUIResolution()) {
            // The span is the full width here too: -4.5 to 4.5 mm enters as 9 mm.
            snap(guiScaleGrid(static_cast<double>(x.maxMm) - x.minMm, configuration->getScaleXGUIResolution()));
        }
        break;
    }
    case Param::SEW_SCALE_Y: {
        const SSwcAxisExtent y = CSWCHelper::getAxisExtent(CSwcAxisServer::getInstance().getFabricFeedY());
        if (configuration->getFitScaleYToResolution()) {
            // Unlike the X scale, only the upper limit counts: a feed from -54 to 54 steps gives
            // 54 divisions, not 108. The screen grid below likewise uses `maxMm` alone.
            if (y.maxSteps > 0) {
                CSWCHelper::snapToDivisions(parameter, y.maxSteps);
            }
        } else if (configuration->getFitScaleYToGUIResolution()) {
            snap(guiScaleGrid(static_cast<double>(y.maxMm), configuration->getScaleYGUIResolution()));
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace SWC
