/*
 * Implements the common node of a tree of sewing elements: reference counting, walks from an
 * element up through its owners, and two lists of links that file operands under parameter ids. An
 * element's own parameters sit in a set created on demand; the link functions wrap them in control
 * links and file them in the primary or secondary list, and the unlink functions take them out
 * again. checkConsistency drives that cycle through unlinkAll and linkAll, and later queries for
 * limits and modes climb the owners, nearest element first. Operations without meaning at this
 * level report wrong use and return a neutral value. The rest works on the parameter values: range
 * checks, scale limits and moving temporary values into the user or default layer.
 */
#include "USPModel/AElement.h"

#include "USPModel/CControlLink.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementReportCodes.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IElementFactory.h"
#include "USPModel/IElementErrorReporter.h"
#include "USPModel/IParameterNotifier.h"
#include "USPModel/IRepeatCondition.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace USP {

namespace {

constexpr const char* kAElementSource = "AElement";
constexpr const char* kMessagePrefix = "\r\nCombinationInfo: ";
constexpr const char* kPathSeparator = " || ";
// The number of owner steps getElementNumbers accepts between an element and its root: action,
// segment, pattern.
constexpr std::int32_t kMaxTreeDepth = 3;

// Extrema nearer to 0 than this count as missing in the scale limits.
constexpr double kExtremumEpsilon = 0.001;
// Guards the divisions in getScaleLimitsY. It is far smaller than kExtremumEpsilon because it has
// to catch a practically zero divisor and nothing more.
constexpr double kZeroEpsilon = 1e-13;

std::string nameOfAElement(std::int32_t id)
{
    return PARI::CParamInfo::getName(id);
}

// Treats a missing variant and a null variant alike. Callers mostly pass the present value of the
// bound they are filling as the fallback, so an absent limit leaves that bound as it was.
double limitOfAElement(const PARI::CVariant* limit, double fallback)
{
    return limit != nullptr && !limit->isNull() ? limit->getDouble() : fallback;
}

// With the default arguments this asks about the temp layer with fall-through, the same
// combination that commitEffectiveValuesToDefault reads as the effective value. Call it before
// dereferencing getValue().
bool hasValueAElement(const PARI::CParameterRef& parameter, PARI::EParamLayer layer = PARI::kLayerTemp,
                      bool fallThrough = true)
{
    return PARI::isParameterValueSet(parameter, layer, fallThrough);
}

bool hasAnyLayer(const PARI::CParameter& parameter)
{
    return parameter.hasLayer(PARI::kLayerDefault) || parameter.hasLayer(PARI::kLayerUser) ||
           parameter.hasLayer(PARI::kLayerTemp);
}

// `value` to the nearest multiple of 0.001.
float roundToThousandthAElement(float value)
{
    // The scaling is done in double to keep float error out of the rounding: 0.1236 becomes 123.6,
    // then 124, then 0.124. Halves go away from zero, so negative values mirror positive ones.
    return static_cast<float>(std::round(static_cast<double>(value) * 1000.0) / 1000.0);
}

}  // namespace

// The factory is kept as a plain pointer and not owned, so it has to stay valid for as long as the
// element uses it. The error manager may be null; the report functions test for that.
AElement::AElement(IElementFactory& factory, float x, float y)
    : m_y(y),
      m_x(x),
      m_elementFactory(&factory),
      m_errorManager(factory.getErrorManager()),
      m_operandFactory(factory.getOperandFactory())
{
}

AElement::~AElement()
{
    VXK_CHECK(m_refCount == 0, kAElementSource, 1);
    // Marks the element as being destroyed. addRef refuses a count of -1 and release refuses
    // anything not above 0, so a reference taken or dropped during the teardown below cannot start
    // a second delete.
    m_refCount = -1;
    // A link may outlive the element (the processor holds links too): it must
    // not call back an element that is gone.
    for (const CElementLinkList* list : {&m_primaryLinks, &m_secondaryLinks}) {
        for (const CElementLinkList::SLink& link : list->getLinks()) {
            if (link.operand->getOperationKind() == kOpControlLink) {
                link.operand->removeControlLinkObserver(this);
            }
        }
    }
    // The lists may be emptied only after the loop above, which needs their operands to take this
    // element off their observer lists.
    m_primaryLinks.clear();
    m_secondaryLinks.clear();
    // Both sets are created when first needed and may still be null here, which delete accepts.
    delete m_remainingLinked;
    delete m_ownParameters;
}

// Takes a reference with a compare-and-exchange loop, so that the test for a destroyed element and
// the increment act on the same value. A plain increment could turn the -1 mark back into 0.
void AElement::addRef()
{
    std::int16_t count = m_refCount.load();
    do {
        if (!VXK_CHECK(count != -1, kAElementSource, 2)) {
            return;
        }
    } while (!m_refCount.compare_exchange_weak(count, static_cast<std::int16_t>(count + 1)));
}

// Drops a reference and deletes the element when it was the last one. A caller must not touch the
// element afterwards unless it holds another reference.
void AElement::release()
{
    std::int16_t count = m_refCount.load();
    do {
        if (!VXK_CHECK(count > 0, kAElementSource, 3)) {
            return;
        }
    } while (!m_refCount.compare_exchange_weak(count, static_cast<std::int16_t>(count - 1)));
    // After a successful exchange `count` still holds the value from before the decrement, so 1
    // means that this very call brought it to 0. Testing m_refCount again instead could let two
    // threads see 0.
    if (count == 1) {
        delete this;
    }
}

// Returns the element itself when it has no owner, so the result is never null. The root id
// functions compare the result with `this` to see whether they have reached the top.
AElement* AElement::getRoot()
{
    AElement* element = this;
    while (element->m_owner != nullptr) {
        element = element->m_owner;
    }
    return element;
}

// The search starts at the element itself, so a link on a segment hides one with the same id on
// its pattern. An empty reference means that no element up to the root has the link.
COperandRef AElement::findInheritedLink(std::int32_t id)
{
    for (AElement* element = this; element != nullptr; element = element->m_owner) {
        COperandRef link = element->findLink(id);
        if (link) {
            return link;
        }
    }
    return {};
}

// Same climb as findInheritedLink, but over the own parameters, so it also finds parameters that
// have not been linked yet.
PARI::CParameterRef AElement::findInheritedParameter(std::int32_t id)
{
    for (AElement* element = this; element != nullptr; element = element->m_owner) {
        PARI::CParameterRef parameter = element->findOwnParameter(id);
        if (parameter) {
            return parameter;
        }
    }
    return {};
}

COperandRef AElement::findInheritedSecondaryLink(std::int32_t id)
{
    for (AElement* element = this; element != nullptr; element = element->m_owner) {
        COperandRef link = element->findSecondaryLink(id);
        if (link) {
            return link;
        }
    }
    return {};
}

bool AElement::hasParameterInChain(std::int32_t id)
{
    for (AElement* element = this; element != nullptr; element = element->m_owner) {
        if (element->hasOwnParameter(id)) {
            return true;
        }
    }
    return false;
}

// An element without an owner has no position, which is expressed as -1. getScaleLimitsX and
// getScaleLimitsY use the same value for "no particular segment".
std::int32_t AElement::indexInOwner() const
{
    return m_owner != nullptr ? m_owner->indexOfChild(this) : -1;
}

// Builds the path by climbing to the root and putting each part in front, so the text reads from
// root to element. An untitled element at index 2 whose class name is Foo shows up as "Foo2"; a
// root without a title gets its class name without a number.
void AElement::describePath(std::string& text)
{
    text.clear();
    for (AElement* element = this; element != nullptr; element = element->m_owner) {
        std::string part;
        // Actions are not asked for a title, so they always appear as class name plus index.
        if (element->getLevel() != kLevelAction) {
            element->getTitle(part);
        }
        if (part.empty()) {
            part = element->getClassName();
            if (element->m_owner != nullptr) {
                part += std::to_string(element->indexInOwner());
            }
        }
        // The first part is taken without a separator; otherwise the path would end in one.
        text = text.empty() ? part : part + kPathSeparator + text;
    }
}

std::string AElement::describeForMessage()
{
    std::string path;
    describePath(path);
    return kMessagePrefix + path;
}

// Gives the positions of the element and its owners as pattern, segment and action numbers; levels
// that do not apply stay -1. A segment at index 2 of the pattern at index 1 collects {2, 1} and
// yields segment 2, pattern 1, action -1. The root itself returns true with all three at -1, and
// after a false result all three are -1 as well.
bool AElement::getElementNumbers(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action)
{
    pattern = segment = action = -1;
    std::vector<std::int32_t> indices;
    for (AElement* element = this; element->m_owner != nullptr; element = element->m_owner) {
        // -1 is the mark the destructor puts on the count. An owner in that state must not be
        // asked for a child index, so the walk ends here.
        if (element->m_owner->m_refCount == -1) {
            std::string title;
            getTitle(title);
            traceElementError(std::string(" invalid RefCount - parent of: \"") + title + "\"");
            return false;
        }
        // Tested before the push, so three indices are accepted and a fourth owner step makes the
        // call fail.
        if (static_cast<std::int32_t>(indices.size()) == kMaxTreeDepth) {
            return false;
        }
        indices.push_back(element->indexInOwner());
    }
    // The indices were collected from the element upwards, so the last one always belongs to the
    // child of the root, which is the pattern.
    switch (indices.size()) {
    case 1:
        pattern = indices[0];
        break;
    case 2:
        segment = indices[0];
        pattern = indices[1];
        break;
    case 3:
        action = indices[0];
        segment = indices[1];
        pattern = indices[2];
        break;
    default:
        break;
    }
    return true;
}

void AElement::addLink(std::int32_t id, COperandRef operand)
{
    m_primaryLinks.add(id, std::move(operand));
}

void AElement::addSecondaryLink(std::int32_t id, COperandRef operand)
{
    m_secondaryLinks.add(id, std::move(operand));
}

// Undoes linkParameter for the primary list. The observer is taken off first because the operand
// may live on in other hands after the list has dropped it, and it would go on calling this
// element.
void AElement::removeLink(std::int32_t id)
{
    const COperandRef link = m_primaryLinks.find(id);
    if (link) {
        link->removeControlLinkObserver(this);
    }
    m_primaryLinks.remove(id);
}

// Counterpart of removeLink for the secondary list. The two lists are independent, so a link has
// to be removed from the list it was added to.
void AElement::removeSecondaryLink(std::int32_t id)
{
    const COperandRef link = m_secondaryLinks.find(id);
    if (link) {
        link->removeControlLinkObserver(this);
    }
    m_secondaryLinks.remove(id);
}

// Creates the set with the first parameter, so an element without parameters keeps a null pointer
// and the other functions have to test for it. The one case that returns false is an empty
// reference.
bool AElement::addOwnParameter(const PARI::CParameterRef& parameter)
{
    if (!parameter) {
        return false;
    }
    if (m_ownParameters == nullptr) {
        m_ownParameters = new PARI::CRwParamSet();
    }
    m_ownParameters->insertParameter(parameter);
    return true;
}

// Goes through addOwnParameter, so the own set is created when needed and empty references in the
// source are skipped.
void AElement::mergeOwnParameters(const PARI::IParameterSet& parameters)
{
    if (parameters.isEmpty()) {
        return;
    }
    for (const auto& [id, parameter] : parameters.getParameters()) {
        addOwnParameter(parameter);
    }
}

// Frees the whole set together with its last parameter. Loops over m_ownParameters must therefore
// not call this from their body: it changes, and may delete, the map being walked.
bool AElement::removeOwnParameter(std::int32_t id)
{
    if (m_ownParameters == nullptr || !m_ownParameters->contains(id)) {
        return false;
    }
    m_ownParameters->remove(id);
    if (m_ownParameters->isEmpty()) {
        releaseOwnParameters();
    }
    return true;
}

void AElement::releaseOwnParameters()
{
    delete m_ownParameters;
    m_ownParameters = nullptr;
}

// The result replaces whatever `ids` held before, and is empty for an element without own
// parameters.
void AElement::collectOwnParameterIds(PARI::CParamIdKeySet& ids) const
{
    ids.clear();
    if (m_ownParameters != nullptr) {
        ids = PARI::CParamIdKeySet(*m_ownParameters);
    }
}

// --- Base answers of the operations that only some levels give meaning ---

std::uint16_t AElement::getObjectId() const
{
    reportWrongUse("AElement::getObjectId()  nur in Combination/Pattern", kAElementSource, 10);
    return 0;
}

std::int32_t AElement::getVersion() const
{
    reportWrongUse("AElement::getVersion()  nur in Pattern/Combination", kAElementSource, 11);
    return 0;
}

void AElement::setObjectId(std::uint16_t /*objectId*/)
{
    reportWrongUse("AElement::setObjectId()  base class does nothing", kAElementSource, 12);
}

void AElement::setVersion(std::int32_t /*version*/)
{
    reportWrongUse("AElement::setVersion()  base class does nothing", kAElementSource, 13);
}

PARI::CParamIdKeySet AElement::collectLinkIds() const
{
    PARI::CParamIdKeySet ids;
    m_primaryLinks.collectIds(ids);
    return ids;
}

// Looks downwards, while hasParameterInChain looks upwards. It tests the element first, then its
// children depth first, and stops at the first hit; null children are passed over.
bool AElement::hasPropertyInSubtree(std::int32_t id) const
{
    if (hasOwnParameter(id)) {
        return true;
    }
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        const AElement* child = getChild(i);
        if (child != nullptr && child->hasPropertyInSubtree(id)) {
            return true;
        }
    }
    return false;
}

// Primary links count as control inputs, secondary links as state outputs. The ids are added to
// `keys` without clearing it, so a caller can gather several elements into one set. The recursive
// flag has no effect at this level.
void AElement::acquireControlInputKeys(PARI::CParamIdKeySet& keys, bool /*recursive*/)
{
    keys |= collectLinkIds();
}

void AElement::acquireStateOutputKeys(PARI::CParamIdKeySet& keys, bool /*recursive*/)
{
    keys |= collectSecondaryLinkIds();
}

void AElement::acquireRefProperties()
{
    reportWrongUse("AElement::acquireRefProperties()  only valid for segments", kAElementSource, 14);
}

PARI::CParamIdKeySet AElement::collectSecondaryLinkIds() const
{
    PARI::CParamIdKeySet ids;
    m_secondaryLinks.collectIds(ids);
    return ids;
}

bool AElement::addChild(CElementRef /*child*/)
{
    reportWrongUse("AElement::addChild()  Actions haben keine Childs!!", kAElementSource, 15);
    return false;
}

bool AElement::insertChild(CElementRef /*child*/, std::int32_t /*index*/)
{
    reportWrongUse("AElement::insertChild()  base class does nothing", kAElementSource, 16);
    return false;
}

bool AElement::removeChild(AElement* /*child*/)
{
    reportWrongUse("AElement::removeChild()  base class does nothing", kAElementSource, 17);
    return false;
}

CElementPoint AElement::getPoint()
{
    reportWrongUse("AElement::getPoint()  only valid for actions", kAElementSource, 53);
    return {};
}

bool AElement::rewindCounters()
{
    reportWrongUse("AElement::rewindCounters()  only valid for patterns and segments", kAElementSource, 49);
    return false;
}

void AElement::updateTaperingCenterLine(float /*position*/)
{
    reportWrongUse("AElement::updateTaperingCenterLine()  only valid for segments", kAElementSource, 50);
}

void AElement::updateTaperingAngle(float /*angle*/)
{
    reportWrongUse("AElement::updateTaperingAngle()  only valid for segments", kAElementSource, 51);
}

void AElement::notifyRecordingFinished()
{
    reportWrongUse("AElement::notifyRecordingFinished()  only valid for segments", kAElementSource, 52);
}

// `lower` and `upper` are input as well as output, so the caller has to preset them. With -10 and
// 10 preset and a parameter that has no minimum but a maximum of 5, the result is -10 and 5. A
// parameter without a value in any layer gives false and leaves both alone.
bool AElement::getParameterRange(double& lower, double& upper, const PARI::CParameterRef& parameter)
{
    if (!parameter || !hasAnyLayer(*parameter)) {
        return false;
    }
    lower = limitOfAElement(parameter->getMin(), lower);
    upper = limitOfAElement(parameter->getMax(), upper);
    return true;
}

// The answer for an element without children, by pointer identity; passing null gives null.
AElement* AElement::findElement(AElement* element)
{
    return element == this ? this : nullptr;
}

// Leaves the four values untouched. getScaleLimitsX presets them to 0 and reads 0 as "missing", so
// this version leads to its fallback extrema.
void AElement::findCoordinateExtremaX(double& /*nearNegative*/, double& /*nearPositive*/, double& /*farNegative*/,
                                      double& /*farPositive*/, std::int32_t /*first*/, std::int32_t /*selector*/)
{
    reportWrongUse("AElement::findCoordinateExtremaX()  base class does nothing!!", kAElementSource, 18);
}

void AElement::findCoordinateExtremaY(double& /*nearNegative*/, double& /*nearPositive*/, double& /*farNegative*/,
                                      double& /*farPositive*/, std::int32_t /*first*/, std::int32_t /*selector*/)
{
    reportWrongUse("AElement::findCoordinateExtremaY()  base class does nothing!!", kAElementSource, 19);
}

// An element without children has nothing to place, so this is a regular answer and not reported
// as wrong use.
double AElement::placeChildren(double /*x*/, bool /*notLast*/, bool /*third*/)
{
    return 0.0;
}

double AElement::getAscender()
{
    reportWrongUse("AElement::getAscender()  only valid for a CPattern!!", kAElementSource, 20);
    return 0.0;
}

// Asks the links of this element alone, without climbing to the owners. An empty reference can
// mean that there is no link or that its operand has no parameter.
PARI::CParameterRef AElement::findLinkParameter(std::int32_t id) const
{
    const COperandRef link = findLink(id);
    return link ? link->getParameter() : PARI::CParameterRef();
}

PARI::CParameterRef AElement::findSecondaryLinkParameter(std::int32_t id) const
{
    const COperandRef link = findSecondaryLink(id);
    return link ? link->getParameter() : PARI::CParameterRef();
}

bool AElement::getCurrentLength(double& /*length*/)
{
    reportWrongUse("AElement::getCurrentLength()  base implementation does nothing", kAElementSource, 21);
    return false;
}

bool AElement::getCurrentWidth(double& /*width*/)
{
    reportWrongUse("AElement::getCurrentWidth()  base implementation does nothing", kAElementSource, 22);
    return false;
}

double AElement::getDescender()
{
    reportWrongUse("AElement::getDescender()  only valid for a CPattern!", kAElementSource, 23);
    return 0.0;
}

void AElement::getXBounds(double& first, double& second, double& third, double& fourth)
{
    first = second = third = fourth = 0.0;
}

bool AElement::getXSpan(double& /*lower*/, double& /*upper*/)
{
    reportWrongUse("base class does nothing", kAElementSource, 24);
    return false;
}

double AElement::getFirstAbsoluteX()
{
    reportWrongUse("AElement::getFirstAbsoluteX()  nur in Pattern!", kAElementSource, 25);
    return 0.0;
}

double AElement::getFirstAbsoluteX(std::int32_t /*index*/)
{
    reportWrongUse("AElement::getFirstAbsoluteX()  nur in Pattern!", kAElementSource, 25);
    return 0.0;
}

bool AElement::getHeight(double& /*height*/)
{
    reportWrongUse("AElement::getHeight()  nur in Segment!", kAElementSource, 26);
    return false;
}

double AElement::getLastAbsoluteX()
{
    reportWrongUse("AElement::getLastAbsoluteX()  nur in Pattern!", kAElementSource, 27);
    return 0.0;
}

double AElement::getLastAbsoluteX(std::int32_t /*index*/)
{
    reportWrongUse("AElement::getLastAbsoluteX()  nur in Pattern!", kAElementSource, 27);
    return 0.0;
}

// Hands the question to the root, whose class can answer it with an override. The comparison with
// `this` ends the recursion: if the root itself arrives in this version, it would otherwise call
// itself forever.
PARI::CParamIdKeySet AElement::getRootIdSet()
{
    AElement* root = getRoot();
    return root != this ? root->getRootIdSet() : PARI::CParamIdKeySet();
}

PARI::CParamIdKeySet AElement::getRootSecondaryIdSet()
{
    AElement* root = getRoot();
    return root != this ? root->getRootSecondaryIdSet() : PARI::CParamIdKeySet();
}

// Same forwarding as getRootIdSet. If the root has no version of its own, the list is dropped
// without a report.
void AElement::setRootIdList(const CRootLinkMap& links)
{
    AElement* root = getRoot();
    if (root != this) {
        root->setRootIdList(links);
    }
}

void AElement::setRootSecondaryIdList(const CRootLinkMap& links)
{
    AElement* root = getRoot();
    if (root != this) {
        root->setRootSecondaryIdList(links);
    }
}

IRepeatCondition* AElement::getMyRepeatCondition()
{
    reportWrongUse("AElement::getMyRepeatCondition()  base class does nothing", kAElementSource, 28);
    return nullptr;
}

PARI::CParameterRef AElement::findOwnParameter(std::int32_t id) const
{
    return m_ownParameters != nullptr ? m_ownParameters->getParameter(id) : PARI::CParameterRef();
}

PARI::CParameterRef AElement::copyOwnParameter(std::int32_t id) const
{
    return m_ownParameters != nullptr ? m_ownParameters->getParameterCopy(id) : PARI::CParameterRef();
}

// An own parameter takes precedence; the reference property is looked up only when there is none.
// Linking through this function instead of findOwnParameter lets an element pick up a parameter it
// merely refers to.
PARI::CParameterRef AElement::getEffectiveParameter(std::int32_t id)
{
    PARI::CParameterRef parameter = findOwnParameter(id);
    if (parameter) {
        return parameter;
    }
    const COperandRef reference = getRefProperty(id);
    return reference ? reference->getParameter() : PARI::CParameterRef();
}

std::int32_t AElement::getRefPropertyCount()
{
    reportWrongUse("AElement::getRefPropertyCount()  only valid for segments", kAElementSource, 29);
    return 0;
}

COperandMap* AElement::getRefPropertyMap()
{
    reportWrongUse("AElement::getRefPropertyMap()  only valid for segments", kAElementSource, 30);
    return nullptr;
}

// The neutral value is 1 and not 0, so a caller that multiplies by it or loops over it treats the
// element as present once.
std::int32_t AElement::getRepeatCountSnapshot()
{
    reportWrongUse("AElement::getRepeatCountSnapshot()  base class does nothing", kAElementSource, 31);
    return 1;
}

bool AElement::getScaledExtendY(double& /*extent*/)
{
    reportWrongUse("AElement::getScaledExtendY()  nur in Segment!", kAElementSource, 32);
    return false;
}

bool AElement::getScaledExtendY(double& /*extent*/, double /*step*/)
{
    reportWrongUse("AElement::getScaledExtendY()  nur in Segment!", kAElementSource, 32);
    return false;
}

COperandRef AElement::getScalerX()
{
    reportWrongUse("AElement::getScalerX()  nur auf Pattern/Segment", kAElementSource, 33);
    return {};
}

COperandRef AElement::getScalerY()
{
    reportWrongUse("AElement::getScalerY()  nur auf Pattern/Segment", kAElementSource, 34);
    return {};
}

COperandRef AElement::getTranslatorX()
{
    reportWrongUse("AElement::getTranslatorX()  nur auf Pattern/Segment", kAElementSource, 35);
    return {};
}

bool AElement::getWidth(double& /*width*/)
{
    reportWrongUse("AElement::getWidth()  nur in Segment", kAElementSource, 36);
    return false;
}

// Handled as a failed assertion and not as a mere wrong use report, so a concrete level is
// expected to bring its own version.
bool AElement::hasUserSettings()
{
    assertionFailed(kAElementSource, 37);
    return false;
}

bool AElement::hasOwnParameter(std::int32_t id) const
{
    return m_ownParameters != nullptr && m_ownParameters->contains(id);
}

bool AElement::hasRefProperty(const PARI::CParameter& parameter)
{
    reportWrongUse(
        std::string("AElement::hasRefProperty( ") + nameOfAElement(parameter.getId()) + " )  only valid for segments",
        kAElementSource, 38);
    return false;
}

bool AElement::needsFillGapY()
{
    reportWrongUse("AElement::needsFillGapY()  only valid for segments", kAElementSource, 39);
    return false;
}

bool AElement::removeRefProperty(std::int32_t /*id*/)
{
    reportWrongUse("AElement::removeRefProperty()  base class does nothing", kAElementSource, 40);
    return false;
}

void AElement::setFirstAbsoluteX(double /*x*/)
{
    reportWrongUse("AElement::setFirstAbsoluteX()  base class does nothing", kAElementSource, 41);
}

void AElement::setLastAbsoluteX(double /*x*/)
{
    reportWrongUse("AElement::setLastAbsoluteX()  base class does nothing", kAElementSource, 42);
}

void AElement::setRefExtX(COperandRef /*operand*/)
{
    reportWrongUse("AElement::setRefExtX()  base class does nothing", kAElementSource, 43);
}

void AElement::setRefExtY(COperandRef /*operand*/)
{
    reportWrongUse("AElement::setRefExtY()  base class does nothing", kAElementSource, 44);
}

void AElement::setRefOffX(COperandRef /*operand*/)
{
    reportWrongUse("AElement::setRefOffX()  base class does nothing", kAElementSource, 45);
}

bool AElement::setRefProperty(std::int32_t /*id*/, COperandRef /*operand*/)
{
    reportWrongUse("AElement::setRefProperty()  base class does nothing", kAElementSource, 46);
    return false;
}

COperandMap* AElement::setRefPropertyMap(COperandMap* /*map*/)
{
    reportWrongUse("AElement::setRefPropertyMap()  base class does nothing", kAElementSource, 47);
    return nullptr;
}

bool AElement::writeUserSettingsFlag()
{
    assertionFailed(kAElementSource, 48);
    return false;
}

// --- The consistency check ---

bool AElement::checkConsistency(bool force)
{
    // Without `force` an element that is already consistent keeps its links, which makes repeated
    // calls cheap.
    if (force || !m_consistent) {
        // Old links have to go first, because linkAll builds the lists from scratch. The result of
        // linkAll becomes the new state, so a failed attempt is repeated at the next call.
        unlinkAll();
        setConsistent(linkAll());
    }
    return m_consistent;
}

// Splits the ids of a link list into those the root also has and those it has not. Links {3, 5, 8}
// with root ids {5, 9} give shared {5} and own {3, 8}; the root's 9 appears in neither.
void AElement::splitLinkIds(const CElementLinkList& links, const PARI::CParamIdKeySet& rootIds,
                            std::vector<std::int32_t>& shared, std::vector<std::int32_t>& own)
{
    PARI::CParamIdKeySet all;
    links.collectIds(all);
    const PARI::CParamIdKeySet common = all & rootIds;
    shared.clear();
    own.clear();
    common.toVector(shared);
    (all - common).toVector(own);
}

// Asks the owner and not the element itself, so an element without an owner compares with an empty
// set and all of its ids count as its own. The sets are snapshots and must be computed again after
// links change.
void AElement::computeLinkIdSets()
{
    const PARI::CParamIdKeySet rootIds = m_owner != nullptr ? m_owner->getRootIdSet() : PARI::CParamIdKeySet();
    splitLinkIds(m_primaryLinks, rootIds, m_primarySharedIds, m_primaryOwnIds);
}

void AElement::computeSecondaryLinkIdSets()
{
    const PARI::CParamIdKeySet rootIds = m_owner != nullptr ? m_owner->getRootSecondaryIdSet() : PARI::CParamIdKeySet();
    splitLinkIds(m_secondaryLinks, rootIds, m_secondarySharedIds, m_secondaryOwnIds);
}

bool AElement::computeAllLinkIdSets()
{
    computeLinkIdSets();
    computeSecondaryLinkIdSets();
    return true;
}

bool AElement::clearLinkIdSets()
{
    m_primarySharedIds.clear();
    m_primaryOwnIds.clear();
    m_secondarySharedIds.clear();
    m_secondaryOwnIds.clear();
    return true;
}

// Without an error manager the message is dropped silently, so callers need no test of their own.
// The same holds for both reportError functions.
void AElement::reportWarning(std::int32_t code, std::int32_t parameterId, const std::string& text)
{
    if (m_errorManager != nullptr) {
        m_errorManager->doWarning(code, parameterId, text);
    }
}

void AElement::reportError(std::int32_t code, std::int32_t parameterId, const std::string& text)
{
    if (m_errorManager != nullptr) {
        m_errorManager->doError(code, parameterId, text);
    }
}

void AElement::reportError(std::int32_t code, const std::string& text)
{
    if (m_errorManager != nullptr) {
        m_errorManager->doError(code, text);
    }
}

// Wraps a parameter in a control link and files it under the parameter's own id. An empty
// reference is ignored, which lets callers pass the result of a search unchecked. `secondary`
// picks the list and with it the matching remove function; `followed` makes the element an
// observer of the link.
void AElement::linkParameter(const PARI::CParameterRef& parameter, bool secondary, bool followed)
{
    if (!parameter) {
        return;
    }
    COperandRef link(new CControlLink(parameter));
    if (followed) {
        // Has to happen before the move below, which leaves `link` empty. The operand gets a plain
        // pointer to this element, so removeLink, removeSecondaryLink and the destructor all
        // withdraw it.
        link->addControlLinkObserver(this);
    }
    const std::int32_t id = parameter->getId();
    if (secondary) {
        addSecondaryLink(id, std::move(link));
    } else {
        addLink(id, std::move(link));
    }
}

// A missing parameter is not a failure: nothing is linked and the result is still true. The other
// link functions here behave the same way.
bool AElement::linkBreakAtEnd()
{
    linkParameter(findOwnParameter(Param::SEW_BREAK_AT_END), false);
    return true;
}

// Goes to the secondary list, so unlinkPermanentReverseLock has to use removeSecondaryLink.
bool AElement::linkPermanentReverseLock()
{
    linkParameter(findOwnParameter(Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED), true);
    return true;
}

bool AElement::linkPresserFootPressure()
{
    linkParameter(findOwnParameter(Param::SEW_DEDICATED_PRESSER_FOOT_PRESSURE), false);
    linkParameter(findOwnParameter(Param::SEW_PRESSER_FOOT_PRESSURE), false);
    return true;
}

bool AElement::linkSnapshotSegmentLength()
{
    linkParameter(findOwnParameter(Param::SEW_SNAPSHOT_SEGMENT_LENGTH), false);
    return true;
}

bool AElement::linkMaxSpeed()
{
    // Also reaches a speed held by a reference property, unlike the functions that link own
    // parameters alone.
    linkParameter(getEffectiveParameter(Param::SEW_MAX_SPEED), false);
    return true;
}

bool AElement::linkTemporaryReverseLock()
{
    linkParameter(findOwnParameter(Param::SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED), true);
    return true;
}

bool AElement::linkUpperBalance()
{
    linkParameter(findOwnParameter(Param::SEW_BALANCE_UPPER_Y), false);
    return true;
}

// Links the Y and X balance. If X is missing although Y is present and the element has an
// orientation angle, an X balance of 0 with limits -0.5 and 0.5 is made up and a warning reported,
// because a rotated pattern needs both directions.
bool AElement::linkBalance()
{
    const PARI::CParameterRef balanceY = getEffectiveParameter(Param::SEW_BALANCE_Y);
    linkParameter(balanceY, false);
    const PARI::CParameterRef balanceX = getEffectiveParameter(Param::SEW_BALANCE_X);
    if (balanceX) {
        linkParameter(balanceX, false);
        return true;
    }
    if (balanceY && (hasOwnParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE) ||
                     hasOwnParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE))) {
        const PARI::CParameterRef added(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_BALANCE_X),
                                                             new PARI::CVariant(0.0F), new PARI::CVariant(-0.5F),
                                                             new PARI::CVariant(0.5F)));
        // The new parameter is not added to the own parameters. It is reached through the link, so
        // removing that link also takes it away from this element.
        linkParameter(added, false);
        reportWarning(kWarningDefaultPropertyAdded, Param::SEW_BALANCE_X,
                      describeForMessage() +
                          "\r\nReason: Pattern has DirectionalSewing and needs balanceX in rotated state.\r\n");
    }
    return true;
}

// Warns and then drops a density whose preconditions are not met. `companionOwned` picks the
// reason: true means the elongation is there but no satin segment, false means the elongation
// itself is missing. If this was the last own parameter, the set is deleted too.
void AElement::removeInvalidDensity(std::int32_t id, bool companionOwned)
{
    reportWarning(kWarningInvalidPropertyIgnored, id,
                  describeForMessage() + "\r\nparameter " + nameOfAElement(id) +
                      (companionOwned ? " will be removed because it needs at least one satin segment...\r\n"
                                      : " will be removed because it needs elongation as well...\r\n"));
    removeOwnParameter(id);
}

// Links the style, the factor and two groups: the size factor with the stitch density, and
// elongation X or Y with the satin density. A density is kept only if its partner exists and
// hasElongationStyle1 reports satin; otherwise it is removed. Satin with a partner but no density
// merely gives a warning. All links except the style are followed, so the element is an observer
// of them.
bool AElement::linkElongation()
{
    const PARI::CParameterRef style = findOwnParameter(Param::SEW_ELONGATION_STYLE);
    if (hasValueAElement(style)) {
        linkParameter(style, true);
    }
    linkParameter(findOwnParameter(Param::SEW_ELONGATION_FACTOR), false, true);

    const std::string satinText =
        " --> Satin-Stitch-Density will be set to a default value and may not be changeable!\r\n";
    const bool satin = hasElongationStyle1();
    const PARI::CParameterRef sizeFactor = findOwnParameter(Param::SEW_ELONGATION_SIZE_FACTOR);
    if (sizeFactor) {
        linkParameter(sizeFactor, false, true);
        // A parameter can exist without a value. It is linked all the same, but the cached member
        // then keeps what it held before. The X and Y elongations below follow the same rule.
        if (hasValueAElement(sizeFactor)) {
            m_elongationSizeFactor = sizeFactor->getValue()->getDouble();
        }
        if (satin && !hasOwnParameter(Param::SEW_STITCH_DENSITY)) {
            reportWarning(kWarningNeedsCollaborationProperty, Param::SEW_STITCH_DENSITY,
                          describeForMessage() + "\r\nSatin-Segment found, but no " +
                              nameOfAElement(Param::SEW_STITCH_DENSITY) + satinText);
        }
    }
    const PARI::CParameterRef density = findOwnParameter(Param::SEW_STITCH_DENSITY);
    if (density) {
        if (sizeFactor && satin) {
            linkParameter(density, false, true);
        } else {
            // `density` is a reference of its own and keeps the parameter alive while it is taken
            // out of the own set. With a size factor but no satin the message blames the missing
            // satin segment; without a size factor it blames the missing elongation.
            removeInvalidDensity(Param::SEW_STITCH_DENSITY, static_cast<bool>(sizeFactor));
        }
    }

    const PARI::CParameterRef elongationX = findOwnParameter(Param::SEW_ELONGATION_X);
    if (elongationX) {
        linkParameter(elongationX, false, true);
        if (hasValueAElement(elongationX)) {
            m_elongationX = elongationX->getValue()->getDouble();
        }
    }
    const PARI::CParameterRef elongationY = findOwnParameter(Param::SEW_ELONGATION_Y);
    if (elongationY) {
        linkParameter(elongationY, false, true);
        if (hasValueAElement(elongationY)) {
            m_elongationY = elongationY->getValue()->getDouble();
        }
    }
    // One of the two directions is enough to give the satin density its partner.
    const bool twoDimensional = elongationX || elongationY;
    if (twoDimensional && satin && !hasOwnParameter(Param::SEW_ELONGATION_SATIN_DENSITY)) {
        reportWarning(kWarningNeedsCollaborationProperty, Param::SEW_ELONGATION_SATIN_DENSITY,
                      describeForMessage() + "\r\nSatin-Segment found, but no " +
                          nameOfAElement(Param::SEW_ELONGATION_SATIN_DENSITY) + satinText);
    }
    const PARI::CParameterRef satinDensity = findOwnParameter(Param::SEW_ELONGATION_SATIN_DENSITY);
    if (satinDensity) {
        if (twoDimensional && satin) {
            linkParameter(satinDensity, false, true);
        } else {
            removeInvalidDensity(Param::SEW_ELONGATION_SATIN_DENSITY, twoDimensional);
        }
    }
    return true;
}

// Handles an element with a strategy of its own. A strategy without a value links the tension as
// it stands. A nonzero strategy links tension and backup here only if the machine setting is on.
// For strategy 0, or with the setting off, neither is linked here, and linkRemainingParameters
// picks them up if it runs later.
void AElement::linkOwnedStrategyTension()
{
    const PARI::CParameterRef strategy = findOwnParameter(Param::SEW_THREAD_TENSION_STRATEGY);
    linkParameter(strategy, true);
    const PARI::CParameterRef tension = findOwnParameter(Param::SEW_THREAD_TENSION);
    if (!hasValueAElement(strategy)) {
        linkParameter(tension, false);
    } else if (strategy->getValue()->getLong() != 0) {
        // Read from the global parameters and not from the element tree, so the outcome of linking
        // also depends on the state of the machine.
        const PARI::CParameterRef machineSetting =
            PARI::getParameter(Param::SEW_TT_STRATEGY_DEPENDING_ON_SL_SW_IS_ACTIV);
        if (hasValueAElement(machineSetting) && machineSetting->getValue()->getBool()) {
            if (tension) {
                // The default is set to 0 first and the backup then goes into the user layer: a
                // backup of 3.5 leaves the tension with default 0 and user value 3.5.
                tension->setDefault(new PARI::CVariant(0.0F));
                linkParameter(tension, false);
            }
            const PARI::CParameterRef backup = findOwnParameter(Param::SEW_THREAD_TENSION_BACKUP);
            if (backup) {
                // Without a thread tension of its own the backup's value has
                // nowhere to go; the backup is linked all the same.
                if (tension && hasValueAElement(backup)) {
                    tension->setUserFloat(backup->getValue()->getFloat());
                }
                linkParameter(backup, false);
            }
        }
    }
    linkParameter(findOwnParameter(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING), true);
}

// Handles an element without a strategy of its own; the tension may come from a reference
// property. Without any tension nothing is linked, not even the strategy for directional sewing.
void AElement::linkInheritedTension()
{
    const PARI::CParameterRef tension = getEffectiveParameter(Param::SEW_THREAD_TENSION);
    if (!tension) {
        return;
    }
    linkParameter(tension, false);
    linkParameter(findOwnParameter(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING), true);
    // The backup is created once. At a later linking it is already an own parameter and keeps the
    // value it got the first time.
    if (hasOwnParameter(Param::SEW_THREAD_TENSION_BACKUP)) {
        return;
    }
    // Reads the default layer without fall-through, so a user or temporary change of the tension
    // does not end up in the backup. Without a default the backup starts at 0.
    const PARI::CVariant* tensionDefault = tension->getValue(PARI::kLayerDefault, false);
    const float value = tensionDefault != nullptr && !tensionDefault->isNull() ? tensionDefault->getFloat() : 0.0F;
    // Unlike the made-up X balance in linkBalance, this one joins the own parameters and so
    // outlasts unlinking.
    addOwnParameter(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_THREAD_TENSION_BACKUP), new PARI::CVariant(value))));
    linkParameter(findOwnParameter(Param::SEW_THREAD_TENSION_BACKUP), false);
}

bool AElement::linkThreadTension()
{
    if (hasOwnParameter(Param::SEW_THREAD_TENSION_STRATEGY)) {
        linkOwnedStrategyTension();
    } else {
        linkInheritedTension();
    }
    return true;
}

// Links every own parameter that has no link yet, always in the primary list, and registers these
// with the notifier. It has to run after the specific link functions: run earlier, it would put
// parameters meant for the secondary list into the primary one and link followed ones without an
// observer.
bool AElement::linkRemainingParameters()
{
    if (m_ownParameters != nullptr) {
        for (const auto& [id, parameter] : m_ownParameters->getParameters()) {
            // Both lists are tested, otherwise a parameter linked as secondary would get a second
            // link here.
            if (m_primaryLinks.contains(id) || m_secondaryLinks.contains(id)) {
                continue;
            }
            linkParameter(parameter, false);
            if (m_remainingLinked == nullptr) {
                m_remainingLinked = new PARI::CReadParamSet();
            }
            m_remainingLinked->addParameter(parameter);
        }
    }
    // The links exist by now and only the registration is missing, so this is traced and still
    // counts as success.
    if (m_notifier == nullptr) {
        traceElementError(getClassName() +
                          std::string(": no parameter notifier, linked parameters are not registered") +
                          describeForMessage());
        return true;
    }
    if (m_remainingLinked != nullptr) {
        m_notifier->registerParameters(*m_remainingLinked);
    }
    return true;
}

bool AElement::unlinkBalance()
{
    removeLink(Param::SEW_BALANCE_Y);
    removeLink(Param::SEW_BALANCE_X);
    return true;
}

// The style is taken from the secondary list because linkElongation filed it there; the other ids
// are primary.
bool AElement::unlinkElongation()
{
    removeLink(Param::SEW_ELONGATION_FACTOR);
    removeSecondaryLink(Param::SEW_ELONGATION_STYLE);
    removeLink(Param::SEW_ELONGATION_SIZE_FACTOR);
    removeLink(Param::SEW_STITCH_DENSITY);
    return true;
}

bool AElement::unlinkBreakAtEnd()
{
    removeLink(Param::SEW_BREAK_AT_END);
    return true;
}

bool AElement::unlinkOverlockDifferentialFeed()
{
    removeLink(Param::VXK_OVERLOCK_DIFFERENTIAL_FEED);
    return true;
}

bool AElement::unlinkOverlockThreadTensions()
{
    for (const std::int32_t id : {Param::SEW_OVERLOCK_THREAD_TENSION_PURPLE, Param::SEW_OVERLOCK_THREAD_TENSION_YELLOW,
                                  Param::SEW_OVERLOCK_THREAD_TENSION_GREEN, Param::SEW_OVERLOCK_THREAD_TENSION_BLUE,
                                  Param::SEW_OVERLOCK_THREAD_TENSION_RED}) {
        removeLink(id);
    }
    return true;
}

bool AElement::unlinkPermanentReverseLock()
{
    removeSecondaryLink(Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED);
    return true;
}

bool AElement::unlinkDedicatedPresserFootPressure()
{
    removeLink(Param::SEW_DEDICATED_PRESSER_FOOT_PRESSURE);
    return true;
}

// Goes through all own parameters and not just those in m_remainingLinked, so links made by the
// specific functions are dropped as well, such as the one for SEW_ELONGATION_X. The own set itself
// is not changed, which keeps the loop valid.
bool AElement::unlinkRemainingParameters()
{
    if (m_ownParameters != nullptr) {
        for (const auto& [id, parameter] : m_ownParameters->getParameters()) {
            if (m_primaryLinks.contains(id)) {
                removeLink(id);
            } else if (m_secondaryLinks.contains(id)) {
                removeSecondaryLink(id);
            }
        }
    }
    // The notifier needs the set to know what to unregister, so clearing comes second. The emptied
    // set is kept for the next linking and freed by the destructor.
    if (m_remainingLinked != nullptr) {
        if (m_notifier != nullptr) {
            m_notifier->unregisterParameters(*m_remainingLinked);
        }
        m_remainingLinked->clear();
    }
    return true;
}

bool AElement::unlinkSnapshotSegmentLength()
{
    removeLink(Param::SEW_SNAPSHOT_SEGMENT_LENGTH);
    return true;
}

bool AElement::unlinkMaxSpeed()
{
    removeLink(Param::SEW_MAX_SPEED);
    return true;
}

bool AElement::unlinkTemporaryReverseLock()
{
    removeSecondaryLink(Param::SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED);
    return true;
}

// The strategy has to come out of the secondary list, where linkOwnedStrategyTension put it;
// tension and backup are primary.
bool AElement::unlinkThreadTension()
{
    removeLink(Param::SEW_THREAD_TENSION);
    removeLink(Param::SEW_THREAD_TENSION_BACKUP);
    removeSecondaryLink(Param::SEW_THREAD_TENSION_STRATEGY);
    for (const std::int32_t id :
         {Param::VXK_OVERLOCK_TENSION_PURPLE, Param::VXK_OVERLOCK_TENSION_YELLOW, Param::VXK_OVERLOCK_TENSION_GREEN,
          Param::VXK_OVERLOCK_TENSION_BLUE, Param::VXK_OVERLOCK_TENSION_RED}) {
        removeLink(id);
    }
    return true;
}

bool AElement::unlinkUpperBalance()
{
    removeLink(Param::SEW_BALANCE_UPPER_Y);
    return true;
}

// A value out of range is reported as a warning and does not change the result, which is true in
// every case. Parameters without a value, or lacking either limit, are skipped because there is
// nothing complete to compare with.
bool AElement::checkValueRanges()
{
    if (m_ownParameters == nullptr) {
        return true;
    }
    for (const auto& [id, parameter] : m_ownParameters->getParameters()) {
        const PARI::CVariant* value = parameter->getValue();
        if (value == nullptr || parameter->getMin() == nullptr || parameter->getMax() == nullptr) {
            continue;
        }
        if (parameter->isOutOfRange(value)) {
            reportWarning(kWarningPropertyInconsistent, id,
                          std::string("\r\n <<< value is out of range!!! >>> \r\n") +
                              "\r\n Make sure the desired value is within the min and max.  \r\n" +
                              describeForMessage());
        }
    }
    return true;
}

// Checks that a property has the partner it depends on, either on this element alone or anywhere
// up to the root. The warning is filed under the dependent property and its text names the missing
// one.
bool AElement::requireProperty(std::int32_t property, std::int32_t needed, bool ownOnly)
{
    const bool found = ownOnly ? hasOwnParameter(needed) : static_cast<bool>(findInheritedParameter(needed));
    if (!found) {
        reportWarning(
            kWarningNeedsCollaborationProperty, property,
            "\r\n <<< This property needs " + nameOfAElement(needed) + " as well >>> \r\n" + describeForMessage());
    }
    return found;
}

// Checks the element and its descendants, before or after the children as asked. It stops at the
// first false result, in contrast to isValidDeep, which visits everything.
bool AElement::checkValueRangesDeep(bool recursive, bool childrenFirst)
{
    if (!recursive) {
        return checkValueRanges();
    }
    auto checkChildren = [&]() {
        for (std::int32_t i = 0; i < getChildCount(); ++i) {
            AElement* child = getChild(i);
            if (child != nullptr && !child->checkValueRangesDeep(recursive, childrenFirst)) {
                return false;
            }
        }
        return true;
    };
    if (childrenFirst) {
        // The short circuit is intended here: if a child fails, the element itself is not checked
        // any more.
        return checkChildren() && checkValueRanges();
    }
    return checkValueRanges() && checkChildren();
}

// Combines isValid over the subtree without stopping early, so each element gets to run its check,
// and any report it makes, even after another has failed.
bool AElement::isValidDeep(bool recursive, bool childrenFirst)
{
    if (!recursive) {
        return isValid();
    }
    auto askChildren = [&]() {
        bool valid = true;
        for (std::int32_t i = 0; i < getChildCount(); ++i) {
            AElement* child = getChild(i);
            if (child != nullptr && !child->isValidDeep(recursive, childrenFirst)) {
                valid = false;
            }
        }
        return valid;
    };
    if (childrenFirst) {
        const bool children = askChildren();
        // isValid stands on the left and the children's result was stored beforehand. The other
        // way round, an invalid child would keep this element's own check from running.
        return isValid() && children;
    }
    const bool own = isValid();
    return askChildren() && own;
}

// Reads the limits of the nearest link with this id. False leaves both bounds untouched; with
// true, a limit the parameter lacks still keeps the caller's preset. If the nearest link has no
// parameter, the search does not go on to the owners.
bool AElement::getInheritedLinkLimits(std::int32_t id, bool secondary, double& lower, double& upper)
{
    const COperandRef link = secondary ? findInheritedSecondaryLink(id) : findInheritedLink(id);
    if (!link) {
        return false;
    }
    const PARI::CParameterRef parameter = link->getParameter();
    if (!parameter) {
        return false;
    }
    lower = limitOfAElement(parameter->getMin(), lower);
    upper = limitOfAElement(parameter->getMax(), upper);
    return true;
}

// Finds the factors by which the X steps may be scaled. Minimum step limits -1 and 1 with near
// extrema -2 and 4 give max(0.5, 0.25) = 0.5 as lower bound. Maximum step limits -9 and 9 with far
// extrema -6 and 3 give min(1.5, 3) = 1.5 as upper bound.
void AElement::getScaleLimitsX(double& lower, double& upper)
{
    double lower1 = 0.0;
    double upper1 = 0.0;
    if (!getInheritedLinkLimits(Param::SEW_MIN_STEP_X, false, lower1, upper1)) {
        lower1 = upper1 = 0.0;
    }
    double lower2 = -100.0;
    double upper2 = 100.0;
    if (!getInheritedLinkLimits(Param::SEW_MAX_STEP_X, false, lower2, upper2)) {
        lower2 = -100.0;
        upper2 = 100.0;
    }
    // A segment passes its own index; every other level passes -1.
    const std::int32_t selector = getLevel() == kLevelSegment ? indexInOwner() : -1;
    double e1 = 0.0;
    double e2 = 0.0;
    double e3 = 0.0;
    double e4 = 0.0;
    findCoordinateExtremaX(e1, e2, e3, e4, -1, selector);
    // Missing extrema get values that hardly restrict the result and avoid a division by zero. The
    // near ones become large, so a step limit of 1 gives a lower bound of just 0.01; the far ones
    // become small, so a limit of 9 gives an upper bound of 90.
    if (std::fabs(e1) < kExtremumEpsilon) {
        e1 = -100.0;
    }
    if (std::fabs(e2) < kExtremumEpsilon) {
        e2 = 100.0;
    }
    if (std::fabs(e3) < kExtremumEpsilon) {
        e3 = -0.1;
    }
    if (std::fabs(e4) < kExtremumEpsilon) {
        e4 = 0.1;
    }
    // Both directions have to be satisfied at once, hence the larger of the two lower bounds and
    // the smaller of the two upper ones.
    lower = std::max(std::fabs(lower1 / e1), std::fabs(upper1 / e2));
    upper = std::min(std::fabs(lower2 / e3), std::fabs(upper2 / e4));
}

// Works with the positive direction alone: the upper step limits, the second extremum and the
// fourth. A minimum of 0.5 over 2 gives 0.25, and a maximum of 9 over 3 gives 3. A zero extremum
// gives 0 or 100 instead. The two bounds are not compared here, so lower may exceed upper.
void AElement::getScaleLimitsY(double& lower, double& upper)
{
    double unusedLower = 0.0;
    double upper1 = 0.0;
    if (!getInheritedLinkLimits(Param::SEW_MIN_STEP_Y, false, unusedLower, upper1)) {
        upper1 = 0.0;
    }
    double upper2 = 100.0;
    if (!getInheritedLinkLimits(Param::SEW_MAX_STEP_Y, false, unusedLower, upper2)) {
        upper2 = 100.0;
    }
    const std::int32_t selector = getLevel() == kLevelSegment ? indexInOwner() : -1;
    double e1 = 0.0;
    double e2 = 0.0;
    double e3 = 0.0;
    double e4 = 0.0;
    findCoordinateExtremaY(e1, e2, e3, e4, -1, selector);
    lower = std::fabs(e2) <= kZeroEpsilon ? 0.0 : std::fabs(upper1 / e2);
    upper = std::fabs(e4) <= kZeroEpsilon ? 100.0 : std::fabs(upper2 / e4);
}

// Sets the lower scale bound from a value and its base, then narrows both bounds by the
// parameter's limits. With value 2, base 4 and upper 2, lower becomes 0.5; limits of 3 and 6 then
// give max(0.5, 0.75) = 0.75 and min(2, 1.5) = 1.5.
void AElement::narrowScaleBounds(double value, double base, double& lower, double& upper,
                                 const PARI::CParameterRef& parameter)
{
    if (base != 0.0) {
        lower = value / base;
    }
    // A negative base would swap the meaning of minimum and maximum, so the limits are applied for
    // a positive one alone.
    if (hasValueAElement(parameter) && base > 0.0) {
        // The fallback lower * base divided by base is again `lower`, so a missing limit changes
        // nothing.
        lower = std::max(lower, limitOfAElement(parameter->getMin(), lower * base) / base);
        upper = std::min(upper, limitOfAElement(parameter->getMax(), upper * base) / base);
    }
    // When the bounds contradict each other the upper one wins, and the range shrinks to that
    // single factor.
    if (upper < lower) {
        lower = upper;
    }
}

// Unlike the machine ranges this is read from the secondary links. An unknown range gives a
// warning and leaves -10000 to 10000, which counts as success; false is returned only when the
// limits are in reverse order.
bool AElement::getSewableRange(double& lower, double& upper)
{
    lower = -10000.0;
    upper = 10000.0;
    if (!getInheritedLinkLimits(Param::SEW_RANGE_SEWABLE, true, lower, upper)) {
        reportWarning(kWarningSewableRangeUnknown, Param::SEW_RANGE_SEWABLE, describeForMessage());
    }
    if (lower > upper) {
        reportError(kErrorScaleRestrictionX, Param::SEW_RANGE_SEWABLE, describeForMessage());
        return false;
    }
    return true;
}

bool AElement::getMachineRangeX(double& lower, double& upper)
{
    lower = -10000.0;
    upper = 10000.0;
    if (!getInheritedLinkLimits(Param::SEW_MACHINE_RANGE_X, false, lower, upper)) {
        // The flag is set from the result of linkAll, so a missing link is reported only for an
        // element that has been linked successfully. Before that its absence is expected.
        if (m_consistent) {
            reportWarning(kWarningMachineRangeUnknown, Param::SEW_MACHINE_RANGE_X, describeForMessage());
        }
        // Replaces the wide preset, which remains in use just for a single limit missing from a
        // link that was found.
        lower = -4.5;
        upper = 4.5;
    }
    if (lower > upper) {
        reportError(kErrorMachineRangeX, Param::SEW_MACHINE_RANGE_X, describeForMessage());
        return false;
    }
    return true;
}

// In contrast to the X range the bounds are not preset, so when the link exists but lacks a limit,
// the caller's own value stays. Initialise both before calling.
bool AElement::getMachineRangeY(double& lower, double& upper)
{
    if (!getInheritedLinkLimits(Param::SEW_MACHINE_RANGE_Y, false, lower, upper)) {
        if (m_consistent) {
            reportWarning(kWarningMachineRangeUnknown, Param::SEW_MACHINE_RANGE_Y, describeForMessage());
        }
        lower = -6.0;
        upper = 6.0;
    }
    if (lower > upper) {
        reportError(kErrorMachineRangeY, Param::SEW_MACHINE_RANGE_Y, describeForMessage());
        return false;
    }
    return true;
}

// Looks in three places: the links up to the root, then the global machine parameter, and finally
// the values the caller passed in, which stay if neither gives a limit.
void AElement::getScaleMeasureYRange(double& lower, double& upper)
{
    if (getInheritedLinkLimits(Param::SEW_SCALE_MEASURE_Y, false, lower, upper)) {
        return;
    }
    const PARI::CParameterRef machine = PARI::getParameter(Param::SEW_SCALE_MEASURE_Y);
    if (hasValueAElement(machine)) {
        lower = limitOfAElement(machine->getMin(), lower);
        upper = limitOfAElement(machine->getMax(), upper);
    }
}

// Sets the runtime limits to the overlap of the given range and the parameter's limits. A range of
// -2 to 2 against limits of -1.2346 and 5 gives -1.235 and 2 after rounding. The overlap is not
// checked for being empty, and the result is 0 in every case.
std::int32_t AElement::restrictParameterRange(float lower, float upper, const PARI::CParameterRef& parameter)
{
    if (!parameter) {
        return 0;
    }
    const PARI::CVariant* min = parameter->getMin();
    const PARI::CVariant* max = parameter->getMax();
    if (min != nullptr && !min->isNull()) {
        lower = std::max(lower, min->getFloat());
    }
    if (max != nullptr && !max->isNull()) {
        upper = std::min(upper, max->getFloat());
    }
    // The variants are built with the parameter's own type, so that the limits have the same kind
    // as the value they bound.
    parameter->setRuntimeMin(new PARI::CVariant(roundToThousandthAElement(lower), parameter->getType()));
    parameter->setRuntimeMax(new PARI::CVariant(roundToThousandthAElement(upper), parameter->getType()));
    return 0;
}

void AElement::commitTemporaryValues(bool toDefault)
{
    if (m_ownParameters == nullptr) {
        return;
    }
    for (const auto& [id, parameter] : m_ownParameters->getParameters()) {
        // Read without fall-through, so only values really present in the temp layer are copied; a
        // user or default value is not mistaken for a temporary one.
        const PARI::CVariant* temp = parameter->getValue(PARI::kLayerTemp, false);
        if (temp == nullptr) {
            continue;
        }
        if (toDefault) {
            // The clone gives the target layer an object of its own, since the original still
            // belongs to the temp layer.
            parameter->setDefault(temp->clone());
        } else {
            parameter->setUserValue(temp->clone());
        }
    }
}

void AElement::commitEffectiveValuesToDefault()
{
    if (m_ownParameters == nullptr) {
        return;
    }
    for (const auto& [id, parameter] : m_ownParameters->getParameters()) {
        // A parameter that has nothing but a default would be copied onto itself, so it is
        // skipped.
        if (!parameter->hasLayer(PARI::kLayerTemp) && !parameter->hasLayer(PARI::kLayerUser)) {
            continue;
        }
        // With fall-through, the user value is taken when there is no temporary one: default 1 and
        // user 2 without a temporary value make the new default 2.
        const PARI::CVariant* effective = parameter->getValue(PARI::kLayerTemp, true);
        if (effective != nullptr) {
            parameter->setDefault(effective->clone());
        }
    }
}

// Covers the own parameters and also those reached through links, which may come from a reference
// property and not be in the own set. A parameter found both ways is handled twice, which does no
// harm: the second time the temporary value is the same or gone.
void AElement::commitAllTemporaryToUser()
{
    if (m_ownParameters == nullptr) {
        return;
    }
    auto commit = [](PARI::CParameter& parameter) {
        const PARI::CVariant* temp = parameter.getValue(PARI::kLayerTemp, false);
        if (temp != nullptr) {
            parameter.setUserValue(temp->clone());
        }
    };
    for (const auto& [id, parameter] : m_ownParameters->getParameters()) {
        commit(*parameter);
    }
    for (const CElementLinkList* list : {&m_primaryLinks, &m_secondaryLinks}) {
        for (const CElementLinkList::SLink& link : list->getLinks()) {
            const PARI::CParameterRef parameter = link.operand->getParameter();
            if (parameter) {
                commit(*parameter);
            }
        }
    }
}

// Gathers the linked parameters that have a temporary value; an own parameter without a link is
// not seen. Primary links come first, and within each list the order is by id.
bool AElement::collectTemporaryParameters(PARI::IParameterSet& parameters)
{
    for (const CElementLinkList* list : {&m_primaryLinks, &m_secondaryLinks}) {
        // Works on a copy, because sorting must not change the order of the element's own list.
        std::vector<CElementLinkList::SLink> links = list->getLinks();
        std::sort(links.begin(), links.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        for (const CElementLinkList::SLink& link : links) {
            const PARI::CParameterRef parameter = link.operand->getParameter();
            if (parameter && parameter->hasLayer(PARI::kLayerTemp)) {
                parameters.insertParameter(parameter);
            }
        }
    }
    return true;
}

void AElement::clearLayerInElement(PARI::EParamLayer layer, PARI::IParameterSet& changed, std::int32_t idFilter)
{
    if (m_ownParameters != nullptr) {
        PARI::CReadParamSet ignored;
        m_ownParameters->clearLayerFor(layer, ignored, -1);
    }
    for (const CElementLinkList* list : {&m_primaryLinks, &m_secondaryLinks}) {
        for (const CElementLinkList::SLink& link : list->getLinks()) {
            const PARI::CParameterRef parameter = link.operand->getParameter();
            // -1 stands for no filter; any other value lets just the linked parameter with that id
            // through.
            if (!parameter || (idFilter != -1 && parameter->getId() != idFilter)) {
                continue;
            }
            if (parameter->clearLayer(layer)) {
                changed.insertParameter(parameter);
            }
        }
    }
}

// Traces each parameter with a user value and returns whether there was one. It does not stop at
// the first hit, because the trace is meant to be complete. A null set counts as having no user
// settings.
bool AElement::reportUserSettings(const PARI::IParameterSet* parameters)
{
    if (parameters == nullptr) {
        return false;
    }
    bool any = false;
    for (const auto& [id, parameter] : parameters->getParameters()) {
        if (!parameter->hasLayer(PARI::kLayerUser)) {
            continue;
        }
        any = true;
        std::string title;
        getTitle(title);
        traceElementInfo(std::string(getClassName()) + "  " + title + " ---> user setting on  " + nameOfAElement(id));
    }
    return any;
}

// The link value is cut to an integer before comparing, so 4.9 matches 4. A missing link, or one
// that yields no value, matches nothing.
bool AElement::isInheritedLinkValue(std::int32_t id, std::int32_t value)
{
    const COperandRef link = findInheritedLink(id);
    double current = 0.0;
    return link && link->getValue(current) && static_cast<std::int32_t>(current) == value;
}

// Tests whether the parameter exists, not what it holds: one that is present but switched off
// still counts. The other queries here that end in a bare findInheritedParameter share this rule.
bool AElement::hasManualParameter()
{
    return static_cast<bool>(findInheritedParameter(Param::SEW_MANUAL_IS_ACTIVE));
}

bool AElement::hasLengthControlAndInitialWidth()
{
    return findInheritedParameter(Param::SEW_LENGTH_CONTROL_MODE) &&
           findInheritedParameter(Param::SEW_PATTERN_INITIAL_WIDTH);
}

// Here the value matters: the link has to exist, yield a value and be nonzero.
bool AElement::isCombinationMode()
{
    const COperandRef link = findInheritedLink(Param::SEW_MODE_IS_COMBINATION);
    double value = 0.0;
    return link && link->getValue(value) && value != 0.0;
}

bool AElement::hasLmsParameter()
{
    return static_cast<bool>(findInheritedParameter(Param::SEW_LMS_IS_ACTIVE));
}

// Both conditions are needed: length control mode 4 in the nearest link, and the manual parameter
// somewhere up to the root.
bool AElement::isManualLengthControl()
{
    return isInheritedLinkValue(Param::SEW_LENGTH_CONTROL_MODE, 4) && hasManualParameter();
}

bool AElement::hasMmCounterParameter()
{
    return static_cast<bool>(findInheritedParameter(Param::SEW_MM_COUNTER_IS_ACTIVE));
}

// Reads the mode from the parameters and not from the links, so it also works before linking. Each
// counter mode additionally needs its own parameter: mode 2 without SEW_STITCH_COUNTER_IS_ACTIVE
// anywhere up to the root gives false.
bool AElement::isLengthControlCounterActive()
{
    const PARI::CParameterRef mode = findInheritedParameter(Param::SEW_LENGTH_CONTROL_MODE);
    if (!hasValueAElement(mode)) {
        return false;
    }
    switch (mode->getValue()->getLong()) {
    case 5:
        return hasLmsParameter();
    case 2:
        return hasStitchCounterParameter();
    case 6:
        return hasMmCounterParameter();
    default:
        return false;
    }
}

bool AElement::hasStitchCounterParameter()
{
    return static_cast<bool>(findInheritedParameter(Param::SEW_STITCH_COUNTER_IS_ACTIVE));
}

bool AElement::hasTaperingParameter()
{
    return static_cast<bool>(findInheritedParameter(Param::SEW_TAPERING_IS_ACTIVE));
}

}  // namespace USP
