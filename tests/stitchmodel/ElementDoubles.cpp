/*
 * Implements the test doubles that stand around the element model: a notifier that reduces each
 * parameter set to its ids, and an element that holds its children by counted reference. Children
 * enter through addChild, which makes this element their owner, and the destructor takes that back
 * before the references go. Linking and unlinking run steps of the base element in a fixed order
 * and stop at the first failure. The parameter helpers at the end create the variants that a new
 * parameter receives.
 */
#include "ElementDoubles.h"

#include "PARI/CVariant.h"
#include "PARI/IParameterSet.h"

#include <algorithm>

namespace stitchmodeltest {

namespace {

std::vector<std::int32_t> idsOf(const PARI::IParameterSet& parameters)
{
    std::vector<std::int32_t> ids;
    for (const auto& [id, parameter] : parameters.getParameters()) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace

void CRecordingNotifier::registerParameters(const PARI::IParameterSet& parameters)
{
    // One entry is added per call, so an empty set still leaves an empty list that a test can
    // count.
    registered.push_back(idsOf(parameters));
}

void CRecordingNotifier::unregisterParameters(const PARI::IParameterSet& parameters)
{
    unregistered.push_back(idsOf(parameters));
}

CTestElement::CTestElement(USP::IElementFactory& factory, std::int32_t level, std::string title)
    : USP::AElement(factory, 0.0F, 0.0F), m_level(level), m_title(std::move(title))
{
}

CTestElement::~CTestElement()
{
    // A child may outlive this element through a reference held elsewhere, so its owner is reset
    // first and never points at a destroyed element. Orphans need no reset, since addChild refused
    // them before setting an owner.
    for (const USP::CElementRef& child : m_children) {
        child->setOwner(nullptr);
    }
    m_children.clear();
}

const char* CTestElement::getClassName() const
{
    switch (m_level) {
    case USP::kLevelCombination:
        return "Combination";
    case USP::kLevelPattern:
        return "Pattern";
    case USP::kLevelSegment:
        return "Segment";
    default:
        return "Action";
    }
}

bool CTestElement::linkAll()
{
    // A failing step keeps the later ones from running. The valid flag comes last, so a test that
    // clears it gets every link made and still the answer false.
    return linkBalance() && linkElongation() && linkRemainingParameters() && computeAllLinkIdSets() && valid;
}

bool CTestElement::unlinkAll()
{
    return unlinkBalance() && unlinkElongation() && unlinkRemainingParameters() && clearLinkIdSets();
}

bool CTestElement::addChild(USP::CElementRef child)
{
    // A refused child keeps the owner it had, which addNew relies on to detect the refusal.
    if (!child || m_level == USP::kLevelAction) {
        return false;
    }
    // Must come before the move, which may leave child empty.
    child->setOwner(this);
    m_children.push_back(std::move(child));
    return true;
}

USP::AElement* CTestElement::getChild(std::int32_t index) const
{
    // The range check precedes the cast, where -1 would turn into a huge unsigned index.
    if (index < 0 || index >= getChildCount()) {
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)].get();
}

std::int32_t CTestElement::indexOfChild(const USP::AElement* child) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == child) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

void CTestElement::findCoordinateExtremaX(double& e1, double& e2, double& e3, double& e4, std::int32_t /*first*/,
                                          std::int32_t /*selector*/)
{
    e1 = extrema[0];
    e2 = extrema[1];
    e3 = extrema[2];
    e4 = extrema[3];
}

void CTestElement::findCoordinateExtremaY(double& e1, double& e2, double& e3, double& e4, std::int32_t first,
                                          std::int32_t selector)
{
    findCoordinateExtremaX(e1, e2, e3, e4, first, selector);
}

CTestElement& CTestElement::addNew(std::string title)
{
    auto* child = new CTestElement(getElementFactory(), m_level + 1, std::move(title));
    // Keeps the new child alive across addChild. Without it a refused child would be gone before
    // its owner is read below.
    USP::CElementRef held(child);
    addChild(held);
    // Below an action nothing is taken: the child is kept alive for the test.
    if (child->getOwner() == nullptr) {
        m_orphans.push_back(held);
    }
    return *child;
}

PARI::CParameterRef makeFloatParameter(std::int32_t id, float value, const float* min, const float* max)
{
    // The id is cut to 16 bits, so 65537 would become 1. A null limit is passed on as null.
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    min != nullptr ? new PARI::CVariant(*min) : nullptr,
                                                    max != nullptr ? new PARI::CVariant(*max) : nullptr));
}

PARI::CParameterRef makeLimitedParameter(std::int32_t id, float value, float min, float max)
{
    // The addresses of the two arguments hold only during this call, which is enough because the
    // values are copied into new variants.
    return makeFloatParameter(id, value, &min, &max);
}

}  // namespace stitchmodeltest
