/*
 * Edits the sewing combination, a tree of patterns and their segments, by sending named commands
 * to the tree editor. Most commands act on the current selection, so the edit methods first select
 * an element by pattern, segment and action index. A stored combination goes from the catalog
 * reader into the shared packer, is copied pattern by pattern, adjusted and inserted into the
 * active combination. The stitch manager then loads the result before the processor is rewound to
 * the new position. Whether the combination has patterns decides if its orientation and distortion
 * properties are kept or removed.
 */
#include "USP/CSwcCombinationSupplier.h"

#include "USP/CElementTreePacker.h"
#include "USP/CProcessor.h"
#include "USP/IElementTreeEditor.h"
#include "USP/IStitchManager.h"
#include "USPModel/AElement.h"
#include "USPModel/CArgumentMap.h"
#include "USPModel/CCombination.h"
#include "USPModel/CPropertyStream.h"
#include "USPModel/ElementParamIds.h"
#include "USPI/IUniversalSewingProcessorUserCB.h"

#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <limits>
#include <string>
#include <utility>

namespace USP {

namespace {

constexpr const char* kCSwcCombinationSupplierSource = "CSwcCombinationSupplier";
constexpr std::int32_t kExceptionLevel = 1;
constexpr std::int32_t kOffsetLimit = 1000000;
constexpr std::int32_t kLowestMaxSpeed = 100;

// A null `value` gives a parameter that serves to name an id, which is how
// `checkCombinationProperties` says what to remove. The id is narrowed to 16 bits and must fit
// that range.
PARI::CParameterRef makeParameter(std::int32_t id, PARI::CVariant* value, PARI::CVariant* min = nullptr,
                                  PARI::CVariant* max = nullptr)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value, min, max));
}

// Callers pass references that may be empty and rely on false for those before they dereference
// the parameter.
bool hasValue(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

// The combination parameters with their defaults and limits.
PARI::CParameterRef makeCombinationDefault(std::int32_t id)
{
    switch (id) {
    case Param::SEW_COMBINATION_REPEAT_COUNT:
        return makeParameter(id, new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(std::int32_t{0}),
                             new PARI::CVariant(std::int32_t{9}));
    case Param::SEW_COMBINATION_MIRROR_HORIZONTAL:
        return makeParameter(id, new PARI::CVariant(false), new PARI::CVariant(false), new PARI::CVariant(true));
    case Param::SEW_COMBINATION_ORIENTATION_ANGLE:
        return makeParameter(id, new PARI::CVariant(0.0F), new PARI::CVariant(0.0F), new PARI::CVariant(360.0F));
    // Both distortion ids end up here and share the range -0.5 to 0.5. An id added to the list in
    // `resetToDefaults` without its own case would get that range as well.
    default:
        return makeParameter(id, new PARI::CVariant(0.0F), new PARI::CVariant(-0.5F), new PARI::CVariant(0.5F));
    }
}

constexpr std::int32_t kGeometryIds[] = {Param::SEW_COMBINATION_ORIENTATION_ANGLE, Param::SEW_COMBINATION_DISTORTION_X,
                                         Param::SEW_COMBINATION_DISTORTION_Y};

constexpr std::int32_t kChangeOffsetIds[] = {Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_Y,
                                             Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X,
                                             Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y};

// The first segment's parameter that holds a value hands its DEFAULT to the pattern's.
void passSegmentValueUp(AElement& pattern, std::int32_t segmentId, std::int32_t patternId)
{
    for (std::int32_t i = 0; i < pattern.getChildCount(); ++i) {
        const AElement* segment = pattern.getChild(i);
        const PARI::CParameterRef segmentParameter =
            segment != nullptr ? segment->findOwnParameter(segmentId) : PARI::CParameterRef();
        if (!hasValue(segmentParameter)) {
            continue;
        }
        const PARI::CParameterRef patternParameter = pattern.findOwnParameter(patternId);
        const PARI::CVariant* segmentDefault = segmentParameter->getValue(PARI::kLayerDefault, false);
        if (hasValue(patternParameter) && segmentDefault != nullptr) {
            // The change is made on a clone, so other holders of the old parameter do not see the
            // new default. The old one is taken out first because both carry the same id.
            const PARI::CParameterRef copy(patternParameter->clone());
            copy->setDefault(new PARI::CVariant(*segmentDefault));
            pattern.removeOwnParameter(patternId);
            pattern.addOwnParameter(copy);
        }
        return;
    }
}

// A copy of the element's break at the end that stops nowhere.
void clearBreakAtEnd(AElement& element)
{
    const PARI::CParameterRef current = element.findOwnParameter(Param::SEW_BREAK_AT_END);
    if (!current) {
        return;
    }
    const PARI::CParameterRef copy(current->clone());
    copy->setDefault(new PARI::CVariant(std::int32_t{0}));
    // The other values are cleared as well, since one left there could hide the new default 0.
    copy->setUserValue(nullptr);
    copy->setValue(nullptr);
    element.removeOwnParameter(Param::SEW_BREAK_AT_END);
    element.addOwnParameter(copy);
}

// The parameter's value negated in TEMP, on a copy that replaces it.
void negateOffset(AElement& element, std::int32_t id)
{
    const PARI::CParameterRef current = element.findOwnParameter(id);
    if (!hasValue(current)) {
        return;
    }
    const PARI::CParameterRef copy(current->clone());
    copy->setFloat(-current->getValue()->getFloat());
    element.removeOwnParameter(id);
    element.addOwnParameter(copy);
}

}  // namespace

// Construction already runs edit commands, so the editor must be ready, and patterns in its
// current combination are removed. `getCombination` and `isEmpty` are still pure virtual at this
// point, so `newCombination` and everything it calls must read the tree through `myEditor`.
CSwcCombinationSupplier::CSwcCombinationSupplier(IStitchManager& stitchManager, CProcessor& processor,
                                                 IElementTreeEditor& editor, CElementTreePacker& packer)
    : myEditor(editor), myPacker(packer), myProcessor(processor), myStitchManager(stitchManager)
{
    if (!myActiveCombination) {
        myActiveCombination = CSwcCombinationSupplier::newCombination();
    }
    if (!myModeCombination) {
        myModeCombination = CSwcCombinationSupplier::newCombination();
    }
}

CSwcCombinationSupplier::~CSwcCombinationSupplier() = default;

// A store given to `setPersistence` takes precedence over the program's one. The result can still
// be null, so test it before use.
PLAI::IPersistenceMGR* CSwcCombinationSupplier::getPersistence() const
{
    return myPersistence != nullptr ? myPersistence : PLAI::IPersistenceMGR::getInstance();
}

// The trace comes first because throwing leaves the method. Without an exception manager the call
// returns normally, which is why callers with a result follow it with their own failure value.
void CSwcCombinationSupplier::raiseDataNotFound(const char* text)
{
    TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault, text);
    if (EXMI::IExmMGR* exceptions = EXMI::IExmMGR::getInstance()) {
        exceptions->throwException(new EXMI::CVXK_DataNotFound(text, kExceptionLevel, 0));
    }
}

bool CSwcCombinationSupplier::applyEditCommand(const std::string& name, const CArgumentMap& arguments)
{
    return myEditor.applyCommand(name, arguments, 0);
}

// The command works on the selected element, so the selection must come first. An index of -1
// leaves a level open: (-1, -1, -1) addresses the combination itself, (2, -1, -1) its third
// pattern.
void CSwcCombinationSupplier::addProperty(const PARI::CParameterRef& parameter, std::int32_t p, std::int32_t s,
                                          std::int32_t a)
{
    selectIndexedElement(p, s, a);
    CArgumentMap arguments;
    arguments.setArgument(CArgumentRef(new CArgument("SelectedProperty", parameter)));
    applyEditCommand("add property", arguments);
}

void CSwcCombinationSupplier::removeProperty(const PARI::CParameterRef& parameter, std::int32_t p, std::int32_t s,
                                             std::int32_t a)
{
    selectIndexedElement(p, s, a);
    CArgumentMap arguments;
    arguments.setArgument(CArgumentRef(new CArgument("SelectedProperty", parameter)));
    applyEditCommand("remove property", arguments);
}

// Empties the combination the editor currently holds rather than building one beside it. A caller
// that still needs the old patterns must copy them before.
CElementRef CSwcCombinationSupplier::newCombination()
{
    resetToDefaults();
    return myEditor.getCombination();
}

void CSwcCombinationSupplier::getName(std::string& name)
{
    const CElementRef combination = getCombination();
    name = combination ? combination->getTitle() : std::string();
}

// The deep copy can be changed and inserted elsewhere without touching `combination`. When the
// combination or the child is missing, `pattern` keeps its former content.
bool CSwcCombinationSupplier::clonePattern(const CElementRef& combination, CElementRef& pattern, std::int32_t index)
{
    if (!VXK_CHECK(combination, kCSwcCombinationSupplierSource, 10)) {
        return false;
    }
    AElement* child = combination->getChild(index);
    if (child == nullptr) {
        return false;
    }
    pattern = child->makeDeepCopy();
    return static_cast<bool>(pattern);
}

// Unlike `clonePattern`, this overwrites `pattern` even when the index has no pattern.
// `loadAndInsertPattern` counts the index up and uses the false result to end its loop.
bool CSwcCombinationSupplier::getPackedPattern(CElementTreePacker* packer, CElementRef& pattern, std::int32_t index)
{
    if (!VXK_CHECK(packer != nullptr, kCSwcCombinationSupplierSource, 11)) {
        return false;
    }
    // A copy: the pattern gets a new owner while the packer's tree still holds the original.
    pattern = packer->copyPattern(index);
    return static_cast<bool>(pattern);
}

// Selects the combination so that the element becomes its child at `position`. The check
// afterwards adds orientation and distortion when the first pattern arrives; on later insertions
// it finds them set and leaves them.
void CSwcCombinationSupplier::insertElement(const CElementRef& element, std::int32_t position)
{
    selectIndexedElement(-1, -1, -1);
    CArgumentMap arguments;
    arguments.setArgument(CArgumentRef(new CArgument("NewElement", element)));
    arguments.setArgument(CArgumentRef(new CArgument("Position", position)));
    applyEditCommand("add element", arguments);
    checkCombinationProperties();
}

bool CSwcCombinationSupplier::loadAndInsertPattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIdx,
                                                   USPI::IUniversalSewingProcessorUserCB* userCallback,
                                                   const ParameterList& parameters)
{
    TCSI::trace(TCSI::Channel::USP, TCSI::kInfo, TCSI::kDefault,
                " ******************* CSwcCombinationSupplier::loadAndInsertPattern()");
    // Asked before the insertions below, which would change the answer.
    const bool wasEmpty = isEmpty();
    if (!reader.read(myPacker)) {
        raiseDataNotFound("Selected Stitch not found");
        return false;
    }
    CElementRef packed(myPacker.getElementTree());
    if (packed) {
        // Stored properties are applied to the TEMP layer of the packed tree before its patterns
        // are copied, so that the copies carry them.
        if (PLAI::IPersistenceMGR* persistence = getPersistence(); persistence != nullptr) {
            CPropertyStream stream;
            stream.setObjectId(myPacker.getObjectId());
            if (persistence->loadObject(&stream)) {
                stream.applyTo(packed, PARI::kLayerTemp);
            }
        }
    }
    CElementRef combination = getCombination();
    // Holds the position of the last insertion and is raised just before the next. With
    // `patternIdx` 2 the new patterns land at 3, 4 and so on. An empty combination starts from -1,
    // so the first lands at 0 whatever `patternIdx` says.
    std::int32_t insertIndex = wasEmpty ? -1 : patternIdx;
    if (userCallback != nullptr && combination) {
        const PARI::CParameterRef mirror = combination->findOwnParameter(Param::SEW_COMBINATION_MIRROR_HORIZONTAL);
        const bool mirrored = hasValue(mirror) && mirror->getValue()->getBool();
        PARI::CParameterRef maxSpeed = combination->findOwnParameter(Param::SEW_MAX_SPEED);
        std::int32_t combinationNumber = -1;
        if (packed) {
            const PARI::CParameterRef number = packed->findOwnParameter(Param::SEW_COMBINATION_NUMBER);
            if (hasValue(number)) {
                combinationNumber = number->getValue()->getLong();
            }
        }
        CElementRef pattern;
        for (std::int32_t i = 0; getPackedPattern(&myPacker, pattern, i); ++i) {
            for (const std::int32_t id : kChangeOffsetIds) {
                if (!pattern->hasOwnParameter(id)) {
                    pattern->addOwnParameter(makeParameter(id, new PARI::CVariant(std::int32_t{0}),
                                                           new PARI::CVariant(-kOffsetLimit),
                                                           new PARI::CVariant(kOffsetLimit)));
                }
            }
            // A pattern without a number takes that of the stored combination. The initial -1
            // stands for no number, and values below 1 are not passed on. The removal covers a
            // parameter that exists but holds no value.
            if (!hasValue(pattern->findOwnParameter(Param::SEW_PATTERN_NUMBER)) && combinationNumber >= 1) {
                pattern->removeOwnParameter(Param::SEW_PATTERN_NUMBER);
                pattern->addOwnParameter(
                    makeParameter(Param::SEW_PATTERN_NUMBER, new PARI::CVariant(combinationNumber)));
            }
            if (!pattern->hasOwnParameter(Param::SEW_MAX_SPEED)) {
                // A pattern without a maximum speed gets a clone of the combination's. If the
                // combination has none either, one is created at the largest 32-bit value, so that
                // it sets no practical limit, and is kept in `maxSpeed` for the patterns that
                // follow.
                if (!maxSpeed) {
                    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
                    maxSpeed = makeParameter(Param::SEW_MAX_SPEED, new PARI::CVariant(kLargest),
                                             new PARI::CVariant(kLowestMaxSpeed), new PARI::CVariant(kLargest));
                    combination->addOwnParameter(maxSpeed);
                }
                pattern->addOwnParameter(PARI::CParameterRef(maxSpeed->clone()));
            }
            // These run before the mirroring below, so that an offset X taken from a segment is
            // already in the pattern when its sign is turned.
            passSegmentValueUp(*pattern, Param::SEW_SEGMENT_OFFSET_X, Param::SEW_PATTERN_OFFSET_X);
            passSegmentValueUp(*pattern, Param::SEW_SEGMENT_SCALE_X, Param::SEW_PATTERN_SCALE_X);
            passSegmentValueUp(*pattern, Param::SEW_SEGMENT_SCALE_Y, Param::SEW_PATTERN_SCALE_Y);
            const PARI::CParameterRef allowed =
                pattern->findOwnParameter(Param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE);
            // A pattern is left out only if the parameter is set to false; a missing one counts as
            // allowed. The skip comes before `insertIndex` is raised, so the positions stay
            // without gaps.
            if (hasValue(allowed) && !allowed->getValue()->getBool()) {
                continue;
            }
            if (mirrored) {
                mirrorPattern(pattern);
            }
            clearBreakAtEnd(*pattern);
            for (std::int32_t s = 0; s < pattern->getChildCount(); ++s) {
                if (AElement* segment = pattern->getChild(s); segment != nullptr) {
                    clearBreakAtEnd(*segment);
                }
            }
            pattern->completeTypeProperties();
            // The given parameters come last and so win over stored values and over those from
            // `completeTypeProperties`. Each inserted pattern gets its own clone, so that a later
            // change in one does not reach another.
            for (const PARI::CParameterRef& given : parameters) {
                if (hasValue(given)) {
                    pattern->removeOwnParameter(given->getId());
                    pattern->addOwnParameter(PARI::CParameterRef(given->clone()));
                }
            }
            ++insertIndex;
            insertElement(pattern, insertIndex);
        }
    }
    // Fetched again because edit commands have run since the first call.
    combination = getCombination();
    if (userCallback != nullptr && combination) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kInfo, TCSI::kDefault,
                    " ============================ CSwcCombinationSupplier::loadAndInsertPattern()  "
                    "itsIStitchManager->loadNewCombination(pC, aTheSewingController, aPatternIdx)");
        // The combination must be loaded before the rewind, which then places the processor on the
        // last inserted pattern at segment 0.
        myStitchManager.loadCombination(combination, userCallback, insertIndex, false);
        myProcessor.rewind(insertIndex, 0, -1, 0);
        userCallback->forceNotification();
    }
    return true;
}

bool CSwcCombinationSupplier::removePattern(std::int32_t idx)
{
    if (isEmpty()) {
        return false;
    }
    removeElement(idx, -1, -1);
    return true;
}

// Finds the last pattern index from the processor, removes one pattern or all of them, then
// reloads and rewinds unless `noReload` is set. A caller that passes `noReload` has to load the
// combination itself afterwards, as `loadCombinationAndReplacePattern` does through its insertion.
bool CSwcCombinationSupplier::removePatternFromCombination(std::int32_t idx,
                                                           USPI::IUniversalSewingProcessorUserCB* userCallback,
                                                           bool noReload)
{
    if (isEmpty()) {
        return false;
    }
    myProcessor.rewind(-1, -1, -1, 0);
    // The maximum of this state parameter is used as the index of the last pattern, so a
    // combination of five patterns gives 4. Without it the range of `idx` is unknown and nothing
    // is removed.
    const PARI::CParameterRef index = myProcessor.getStateOutputPropertyParameter(Param::SEW_ELEMENT_PATTERN_INDEX);
    if (!index || index->getMax() == nullptr) {
        return false;
    }
    const std::int32_t last = index->getMax()->getLong();
    std::int32_t current = idx;
    std::int32_t newLast = 0;
    // A negative `idx` means the whole combination, and removing the only pattern comes to the
    // same.
    if (idx < 0 || (idx == 0 && last == 0)) {
        removePatternsFrom(last);
        newLast = 0;
    } else if (idx < last) {
        // The following patterns move down by one, so `current` stays and now means the successor.
        // With `last` 4 and `idx` 2, former pattern 3 is at index 2 and `newLast` is 3.
        removeElement(idx, -1, -1);
        newLast = last - 1;
    } else if (idx == last) {
        // There is no successor, so the position goes to the predecessor: with `last` and `idx`
        // both 4, `current` becomes 3. `idx` is at least 1 here, since 0 with `last` 0 took the
        // first branch.
        removeElement(idx, -1, -1);
        current = idx - 1;
        newLast = last - 1;
    } else {
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kWarning)) {
            TCSI::trace(TCSI::Channel::USP, TCSI::kWarning, TCSI::kDefault,
                        "CSwcCombinationSupplier::removePatternFromCombination( aPatternIdx = " + std::to_string(idx) +
                            " ) " + "  maxPatternIdx = " + std::to_string(last) +
                            " -->  SWC - Selection was out of range !!!");
        }
        return false;
    }
    checkCombinationProperties();
    const CElementRef combination = getCombination();
    if (userCallback != nullptr && combination && newLast >= 0 && !noReload) {
        myStitchManager.loadCombination(combination, userCallback, -1, true);
        // `current` is still negative after a call for the whole combination, so it is raised to
        // 0.
        myProcessor.rewind(current < 0 ? 0 : current, 0, -1, 0);
        userCallback->restartPattern();
        userCallback->forceNotification();
    }
    return true;
}

void CSwcCombinationSupplier::removeElement(std::int32_t p, std::int32_t s, std::int32_t a)
{
    selectIndexedElement(p, s, a);
    applyEditCommand("remove element", CArgumentMap());
}

void CSwcCombinationSupplier::selectIndexedElement(std::int32_t p, std::int32_t s, std::int32_t a)
{
    CArgumentMap arguments;
    arguments.setArgument(CArgumentRef(new CArgument("PatternIndex", p)));
    arguments.setArgument(CArgumentRef(new CArgument("SegmentIndex", s)));
    arguments.setArgument(CArgumentRef(new CArgument("ActionIndex", a)));
    applyEditCommand("select indexed element", arguments);
}

// Removes the patterns from `n` down to 0, both included; a negative `n` removes none. Going
// downwards keeps the remaining indices valid: for 2 the order is 2, 1, 0, and no removal shifts a
// pattern still to come.
void CSwcCombinationSupplier::removePatternsFrom(std::int32_t n)
{
    for (std::int32_t i = n; i >= 0; --i) {
        removeElement(i, -1, -1);
    }
}

// Reads the tree from `myEditor` and not through `getCombination`, because the base constructor
// gets here while that method is still pure virtual. An already empty combination passes -1 to
// `removePatternsFrom`, which then does nothing.
void CSwcCombinationSupplier::resetToDefaults()
{
    const CElementRef combination = myEditor.getCombination();
    if (combination) {
        removePatternsFrom(combination->getChildCount() - 1);
    } else {
        resetEditor();
        removeElement(0, -1, -1);
    }
    for (const std::int32_t id : {Param::SEW_COMBINATION_REPEAT_COUNT, Param::SEW_COMBINATION_MIRROR_HORIZONTAL,
                                  Param::SEW_COMBINATION_ORIENTATION_ANGLE, Param::SEW_COMBINATION_DISTORTION_X,
                                  Param::SEW_COMBINATION_DISTORTION_Y}) {
        const PARI::CParameterRef parameter = makeCombinationDefault(id);
        VXK_CHECK(parameter, kCSwcCombinationSupplierSource, 26);
        addProperty(parameter, -1, -1, -1);
    }
}

void CSwcCombinationSupplier::resetEditor()
{
    applyEditCommand("reset", CArgumentMap());
}

std::uint16_t CSwcCombinationSupplier::getCombinationId()
{
    const CElementRef combination = getCombinationCopy();
    return combination ? combination->getObjectId() : std::uint16_t{0};
}

bool CSwcCombinationSupplier::saveParameterLayerTempToUser()
{
    return myProcessor.saveParameterLayerTempToUser();
}

// Adds only what is absent or unset once patterns exist, so orientation and distortion already
// chosen survive further insertions, and repeated calls do no harm to them.
void CSwcCombinationSupplier::checkCombinationProperties()
{
    const CElementRef combination = getCombination();
    if (!combination) {
        return;
    }
    USPI::IUniversalSewingProcessorUserCB* user = myStitchManager.getUserCallback();
    const bool empty = combination->getChildCount() == 0;
    if (empty) {
        constexpr std::int32_t kLayerTemp = 2;
        // Without patterns the repeat count goes back to 0 in the processor, while the geometry
        // properties are removed from the tree below.
        myProcessor.setControlLinkValue(
            makeParameter(Param::SEW_COMBINATION_REPEAT_COUNT, new PARI::CVariant(std::int32_t{0})), true, true, false,
            kLayerTemp);
        if (user != nullptr) {
            user->clearCombination();
        }
        for (const std::int32_t id : kGeometryIds) {
            removeProperty(makeParameter(id, nullptr), -1, -1, -1);
        }
        if (user != nullptr) {
            // Published without a value, so that the user side learns that the orientation angle
            // no longer applies.
            user->publishParameter(makeParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE, nullptr));
        }
        return;
    }
    for (const std::int32_t id : kGeometryIds) {
        if (!hasValue(combination->findOwnParameter(id))) {
            addProperty(makeCombinationDefault(id), -1, -1, -1);
        }
    }
}

// Works in place, so pass a copy if the source must stay as it is; `loadAndInsertPattern` hands in
// the packer's copy. Offsets of the pattern and of its direct segments are turned, deeper levels
// are not visited.
void CSwcCombinationSupplier::mirrorPattern(const CElementRef& pattern)
{
    if (!pattern) {
        return;
    }
    negateOffset(*pattern, Param::SEW_PATTERN_OFFSET_X);
    for (std::int32_t i = 0; i < pattern->getChildCount(); ++i) {
        if (AElement* segment = pattern->getChild(i); segment != nullptr) {
            negateOffset(*segment, Param::SEW_SEGMENT_OFFSET_X);
        }
    }
}

void CSwcCombinationSupplier::createCombination(const CElementRef& templateCombination, CElementRef& combination,
                                                std::int32_t /*unused*/)
{
    combination = templateCombination ? templateCombination->makeDeepCopy() : CElementRef();
}

void CSwcCombinationSupplier::loadStitch(CElementRef& combination, std::int32_t stitchNumber, bool /*flag*/)
{
    combination = CElementRef();
    TCSI::trace(TCSI::Channel::USP, TCSI::kWarning, TCSI::kMaster,
                "Selected Stitch not found: " + std::to_string(stitchNumber));
}

bool CSwcCombinationSupplier::finishEditing(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    // The order matters: without a processed combination the rewind is not attempted and the
    // result is false.
    return myProcessor.isProcessed() && myProcessor.rewind(pattern, segment, action, 0);
}

std::int32_t CSwcCombinationSupplier::transferPatternOffsets(std::int32_t /*a*/, std::int32_t /*patternIndex*/,
                                                             USPI::IUniversalSewingProcessorUserCB* /*userCallback*/)
{
    return 0;
}

}  // namespace USP
