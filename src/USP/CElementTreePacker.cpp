#include "USP/CElementTreePacker.h"

#include "USPModel/CCombination.h"
#include "USPModel/CPattern.h"
#include "USPModel/CPatternReference.h"
#include "USPModel/CPropertyLayerStreamer.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IElementFactory.h"
#include "PARI/CReadParamSet.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"

MMU_DEFINE_POOLED_CLASS(USP::CElementTreePacker, "CElementTreePacker", 8);

namespace USP {

namespace {

template <typename Visit> void visitTree(AElement* element, Visit& visit)
{
    if (element == nullptr) {
        return;
    }
    visit(*element);
    for (std::int32_t i = 0; i < element->getChildCount(); ++i) {
        visitTree(element->getChild(i), visit);
    }
}

}  // namespace

CElementTreePacker::CElementTreePacker(IElementFactory& elementFactory, IOperandFactory& operandFactory,
                                       IErrorManager& errorManager)
    : myElementFactory(elementFactory), myErrorManager(errorManager), myOperandFactory(operandFactory)
{
}

CElementTreePacker::~CElementTreePacker()
{
    clear();
}

template <typename Visit> void CElementTreePacker::forEachElement(Visit visit) const
{
    visitTree(myCombination.get(), visit);
}

CCombination* CElementTreePacker::getElementTree() const
{
    return static_cast<CCombination*>(myCombination.get());
}

void CElementTreePacker::describe(SERI::ISerContext& context)
{
    // An empty packer is stored with a null combination. Reading creates the
    // combination through the element factory from the stored class name.
    CCombination* combination = getElementTree();
    context.streamComplexAttribute(SERI::CComplexAttribute("Combination", combination, &myElementFactory));
    if (combination != myCombination.get()) {
        myCombination = CElementRef(combination);
    }
    if (myVersion > kVersionReferences) {
        context.streamCollection(
            SERI::CComplexCollection<std::vector<CPattern*>>("Patterns", myPatterns, &myElementFactory));
    } else {
        context.streamCollection(SERI::CComplexCollection<std::vector<std::unique_ptr<CPatternReference>>>(
            "PatternReference", myPatternReferences, &myElementFactory));
    }
}

SERI::IOutputStreamer& CElementTreePacker::write(SERI::IOutputStreamer& out)
{
    SERI::ISerContext& context = out.beginObject();
    describe(context);
    if (myCombination) {
        if (myVersion < kVersionEmbedded) {
            out.streamObjectList();
        }
        context.streamCollection(CPropertyLayerStreamer("UserProperties", myCombination, PARI::kLayerTemp));
    }
    out.endObject(context);
    return out;
}

SERI::IInputStreamer& CElementTreePacker::read(SERI::IInputStreamer& in)
{
    clear();
    myPatternsOwned = true;
    SERI::ISerContext& context = in.beginObject();
    describe(context);
    auto* combination = getElementTree();
    if (in.isGood() && combination != nullptr) {
        if (myVersion > kVersionReferences) {
            for (CPattern* pattern : myPatterns) {
                combination->addChild(CElementRef(pattern));
            }
            myPatternsOwned = false;
        } else {
            in.streamObjectList();
            resolvePatternReferences();
        }
        combination->bindOwners();
        context.streamCollection(CPropertyLayerStreamer("UserProperties", myCombination, PARI::kLayerTemp));
    }
    in.endObject(context);
    if (in.isGood() && combination == nullptr && !myPatterns.empty()) {
        traceElementError("ElementTreePacker: patterns without a combination");
        in.setFormatError("ElementTreePacker");
    }
    if (!in.isGood()) {
        traceElementError("ElementTreePacker: the element tree could not be read; nothing of it is kept");
        clear();
        if (in.getState() == SERI::kStateGood) {
            in.setFormatError("ElementTreePacker");
        }
    }
    return in;
}

void CElementTreePacker::setElementTree(CCombination* combination)
{
    const CElementRef held(combination);
    clear();
    myCombination = held;
    if (!myCombination) {
        return;
    }
    if (myVersion < kVersionEmbedded) {
        myVersion = kVersionEmbedded;
    }
    for (std::int32_t i = 0; i < combination->getChildCount(); ++i) {
        if (auto* pattern = dynamic_cast<CPattern*>(combination->getChild(i))) {
            myPatterns.push_back(pattern);
        }
    }
    if (myVersion < kVersionEmbedded) {
        buildPatternReferences();
    }
}

CElementRef CElementTreePacker::getPattern(std::int32_t index) const
{
    if (!myCombination || index < 0 || index >= myCombination->getChildCount()) {
        return {};
    }
    return CElementRef(myCombination->getChild(index));
}

CElementRef CElementTreePacker::copyPattern(std::int32_t index) const
{
    const CElementRef pattern = getPattern(index);
    return pattern ? pattern->makeDeepCopy() : CElementRef();
}

void CElementTreePacker::clear()
{
    if (myPatternsOwned) {
        for (CPattern* pattern : myPatterns) {
            const CElementRef dropped(pattern);
        }
        myPatternsOwned = false;
    }
    myPatterns.clear();
    dropReferences();
    myCombination = CElementRef();
}

void CElementTreePacker::dropReferences()
{
    for (const auto& reference : myPatternReferences) {
        auto* target = dynamic_cast<AElement*>(reference->getTarget());
        if (target != nullptr && target->getOwner() == nullptr && target->getRefCount() == 0) {
            reference->deleteTarget();
        }
    }
    myPatternReferences.clear();
}

void CElementTreePacker::buildPatternReferences()
{
    if (!myCombination) {
        return;
    }
    dropReferences();
    for (std::int32_t i = 0; i < myCombination->getChildCount(); ++i) {
        std::unique_ptr<SERI::IComplexType> made(myElementFactory.create("PatternReference"));
        auto* reference = dynamic_cast<CPatternReference*>(made.get());
        if (reference == nullptr) {
            continue;
        }
        made.release();
        reference->setTarget(myCombination->getChild(i));
        myPatternReferences.emplace_back(reference);
    }
}

void CElementTreePacker::resolvePatternReferences()
{
    if (!myCombination) {
        return;
    }
    myCombination->clearChildren();
    for (const auto& reference : myPatternReferences) {
        if (AElement* pattern = reference->getPattern()) {
            myCombination->addChild(CElementRef(pattern));
        }
    }
}

void CElementTreePacker::commitTemporaryLayer()
{
    const bool toDefault = myVersion == kVersionEmbedded;
    forEachElement([toDefault](AElement& element) { element.commitTemporaryValues(toDefault); });
}

void CElementTreePacker::commitTemporaryToUser()
{
    forEachElement([](AElement& element) { element.commitAllTemporaryToUser(); });
}

void CElementTreePacker::commitEffectiveToDefault()
{
    forEachElement([](AElement& element) { element.commitEffectiveValuesToDefault(); });
}

void CElementTreePacker::clearLayer(PARI::EParamLayer layer)
{
    if (layer == PARI::kLayerDefault) {
        return;
    }
    PARI::CReadParamSet changed;
    forEachElement([layer, &changed](AElement& element) { element.clearLayerInElement(layer, changed, -1); });
}

void CElementTreePacker::packLayer(PARI::EParamLayer layer, std::string& bytes) const
{
    if (!myCombination) {
        return;
    }
    SERI::CBinaryBufferWriter writer(bytes);
    SERI::CObj2ByteStream out(writer);
    CPropertyLayerStreamer properties("Properties", myCombination, layer);
    out.streamCollection(properties);
    writer.flush();
}

bool CElementTreePacker::unpackLayer(PARI::EParamLayer layer, const std::string& bytes)
{
    if (!myCombination) {
        traceElementError("ElementTreePacker: no tree to unpack a property layer into");
        return false;
    }
    SERI::CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    SERI::CByteStream2Obj in(reader);
    CPropertyLayerStreamer properties("Properties", myCombination, layer);
    in.streamCollection(properties);
    if (!in.isGood()) {
        traceElementError("ElementTreePacker: the property layer could not be read");
        return false;
    }
    return true;
}

}  // namespace USP
