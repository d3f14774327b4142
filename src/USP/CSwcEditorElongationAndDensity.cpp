/*
 * Stretches one pattern or the whole combination, pattern by pattern, and hands the stretching
 * itself to one of two elongation strategies. For each pattern execute has chooseStrategy set the
 * active strategy, takes off an applied vertical mirror, elongates, puts the mirror on where the
 * property asks for it, and splits step stitches last. Both strategies are built on this editor's
 * own helper, the one execute uses to reach the combination.
 */
#include "USP/CSwcEditorElongationAndDensity.h"

#include "USP/IElementTreeEditor.h"
#include "USPModel/AElement.h"
#include "USPModel/CPattern.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/CTraceScope.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace USP {

namespace {

constexpr const char* kCSwcEditorElongationAndDensitySource = "CSwcEditorElongationAndDensity";

// The value behind the pattern's link of the mirror property, else its own.
bool isMirrorWanted(const AElement& pattern)
{
    // The link wins even when it holds no value: the pattern's own parameter is read only when
    // there is no link, so an unset link gives false.
    const PARI::CParameterRef linked = pattern.findLinkParameter(Param::SEW_PATTERN_MIRROR_VERTICAL);
    const PARI::CParameterRef parameter =
        linked ? linked : pattern.findOwnParameter(Param::SEW_PATTERN_MIRROR_VERTICAL);
    return PARI::isParameterValueSet(parameter) && parameter->getValue()->getBool();
}

// The sideways feed of every stitch folded into its lateral move.
void foldSidewaysFeed(AElement& pattern)
{
    // An X of 1.5 with an Ffx of 0.5 becomes an X of 2.0 with an Ffx of 0. The sum stays the same,
    // and a second pass changes nothing.
    for (std::int32_t s = 0; s < pattern.getChildCount(); ++s) {
        const AElement* segment = pattern.getChild(s);
        for (std::int32_t a = 0; segment != nullptr && a < segment->getChildCount(); ++a) {
            AElement* action = segment->getChild(a);
            action->setX(action->getX() + action->getFfx());
            action->setFfx(0.0F);
        }
    }
}

}  // namespace

// The active strategy is taken from myOneDimension, so that member has to stay declared before
// myActiveStrategy in the class.
CSwcEditorElongationAndDensity::CSwcEditorElongationAndDensity(CSwcCombinationSupplier* supplier,
                                                               IStitchManager* stitchManager, IUspManager& root)
    : CSwcEditor(supplier, stitchManager, root),
      myOneDimension(std::make_unique<CSwcEditorElongationOneDimension>(getHelper())),
      myTwoDimension(std::make_unique<CSwcEditorElongationTwoDimension>(getHelper())),
      myActiveStrategy(myOneDimension.get())
{
}

CSwcEditorElongationAndDensity::~CSwcEditorElongationAndDensity()
{
    myActiveStrategy = nullptr;
}

bool CSwcEditorElongationAndDensity::chooseStrategy(const CElementRef& pattern)
{
    // Only the pattern's own parameters count; a null pattern gets the one-factor strategy.
    const bool twoFactors = pattern && (pattern->hasOwnParameter(Param::SEW_ELONGATION_X) ||
                                        pattern->hasOwnParameter(Param::SEW_ELONGATION_Y));
    myActiveStrategy = twoFactors ? static_cast<CSwcEditorElongator*>(myTwoDimension.get()) : myOneDimension.get();
    myActiveStrategy->selectLongStitchStrategy();
    return twoFactors;
}

bool CSwcEditorElongationAndDensity::execute(std::int32_t patternIndex, bool force)
{
    TCSI::trace(TCSI::Channel::USP, TCSI::kInfo, TCSI::kDefault, "CSwcEditorElongationAndDensity::execute()");
    const TCSI::CTraceScope scope(TCSI::Channel::USP, TCSI::kInfo, TCSI::kDefault,
                                  "USP::CSwcEditorStitchDensity::execute()");
    CSwcEditorHelper& tools = getHelper();
    if (tools.getTreeEditor() == nullptr) {
        return false;
    }
    const CElementRef combination = tools.getCombination();
    if (!VXK_CHECK(combination, kCSwcEditorElongationAndDensitySource, 75)) {
        return false;
    }
    bool result = true;
    for (std::int32_t i = 0; i < combination->getChildCount(); ++i) {
        const CElementRef pattern = tools.getPattern(combination, i);
        if (!pattern || pattern->getLevel() != kLevelPattern) {
            continue;
        }
        chooseStrategy(pattern);
        auto& patternElement = static_cast<CPattern&>(*pattern);
        if (!force && patternElement.getElementFlag() != 0) {
            continue;
        }
        const bool mirrored = isMirrorWanted(patternElement);
        if (patternIndex >= 0 && patternIndex != i) {
            continue;
        }
        // Applied and wanted mirror are separate: an applied one that is not wanted stays off
        // afterwards, and a wanted one not yet applied is put on after the elongation.
        if (patternElement.isVerticalMirrorApplied()) {
            foldSidewaysFeed(patternElement);
            patternElement.toggleVerticalMirror();
        }
        // The call stands left of the &&, so a failure is remembered while the remaining steps and
        // patterns still run.
        result = myActiveStrategy->elongateAllSegments(pattern, i) && result;
        if (mirrored) {
            patternElement.toggleVerticalMirror();
        }
        for (std::int32_t s = 0; s < patternElement.getChildCount(); ++s) {
            result = tools.splitStepStitch(CElementRef(patternElement.getChild(s))) && result;
        }
    }
    return result;
}

}  // namespace USP
