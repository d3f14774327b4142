/*
 * Stores and loads a named parameter set and tracks whether it changed since the last read or
 * write. The packer owns the set and a reference object pointing to it, and observes the set to
 * learn of changes. Streaming goes through read or write, which note the streamer and direction
 * that describe then uses to choose the file form or the stored form. The value operations are
 * passed on to the set, which reports the parameters it changed.
 */
#include "PARI/CParamSetPacker.h"

#include "PARI/CParamSetPackerRef.h"
#include "PARI/CParameterSetValueStreamer.h"
#include "PARI/CRwParamSet.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <utility>

namespace PARI {

namespace {

constexpr const char* kCParamSetPackerSource = "CParamSetPacker";
constexpr const char* kReferenceName = "ParameterSetRef";

}  // namespace

CParamSetPacker::CParamSetPacker(std::string name)
    : m_name(std::move(name)),
      m_set(std::make_unique<CRwParamSet>()),
      m_reference(std::make_unique<CParameterRef>(*m_set))
{
    m_set->addObserver(this);
}

CParamSetPacker::~CParamSetPacker()
{
    // Stops observing first, so that taking the set apart cannot call back into a packer under
    // destruction. The reference goes before the set it points to.
    m_set->removeObserver(this);
    m_reference.reset();
    m_set.reset();
}

CParamSetPacker* CParamSetPacker::makeCopy() const
{
    // The caller owns the copy. It gets its own set and observes that one, not the original's.
    auto* copy = new CParamSetPacker(m_name);
    copy->m_objectId = m_objectId;
    *copy->m_set = *m_set;
    return copy;
}

SERI::IInputStreamer& CParamSetPacker::read(SERI::IInputStreamer& in)
{
    // Set before streaming starts, because isFileForm and forgetReference depend on the direction
    // and the streamer.
    m_streamer = &in;
    m_reading = true;
    SERI::IComplexType::read(in);
    m_streamer = nullptr;
    // Cleared after streaming, since filling the set can raise the mark through
    // onParameterChanged.
    m_modified = false;
    return in;
}

SERI::IOutputStreamer& CParamSetPacker::write(SERI::IOutputStreamer& out)
{
    m_streamer = &out;
    m_reading = false;
    SERI::IComplexType::write(out);
    m_streamer = nullptr;
    // What was just written matches the set, so nothing is left to store.
    m_modified = false;
    return out;
}

void CParamSetPacker::describe(SERI::ISerContext& context)
{
    if (isFileForm(context)) {
        context.streamComplexType(*m_set);
        return;
    }
    describeStoredForm(context);
}

CRwParamSet& CParamSetPacker::getSet()
{
    VXK_CHECK(m_set != nullptr, kCParamSetPackerSource, 70);
    return *m_set;
}

const CRwParamSet& CParamSetPacker::getSet() const
{
    VXK_CHECK(m_set != nullptr, kCParamSetPackerSource, 76);
    return *m_set;
}

PARI::CParameterRef CParamSetPacker::getParameter(std::int32_t id) const
{
    return m_set->getParameter(id);
}

PARI::CParameterRef CParamSetPacker::applyValue(const PARI::CParameterRef& requested)
{
    return m_set->applyValue(requested);
}

void CParamSetPacker::clearLayerAll(EParamLayer layer, IParameterSet& changed)
{
    m_set->clearLayerFor(layer, changed);
}

PARI::CParameterRef CParamSetPacker::clearLayerOf(std::int32_t id, EParamLayer layer, bool& cleared)
{
    cleared = false;
    PARI::CParameterRef parameter = m_set->getParameter(id);
    if (!parameter.isNull()) {
        // True only if the layer held something that could be cleared; an empty layer leaves the
        // flag false although a parameter is returned.
        cleared = parameter->clearLayer(layer);
    }
    return parameter;
}

void CParamSetPacker::resetToFactory(IParameterSet& changed, std::uint32_t scopeMask)
{
    m_set->clearLayerByMask(kLayerTemp, changed, scopeMask);
    m_set->clearLayerByMask(kLayerUser, changed, scopeMask);
}

void CParamSetPacker::commitTemp(IParameterSet& changed)
{
    m_set->moveTempToUser(changed);
}

void CParamSetPacker::onParameterChanged(CParameter& /*parameter*/)
{
    m_modified = true;
}

bool CParamSetPacker::isFileForm(const SERI::ISerContext& context) const
{
    // Reading and writing use different dialect codes for the file form, so the direction decides
    // which one to compare with.
    return m_reading ? context.getDialect() == SERI::kDialectFileRoot
                     : context.getDialect() == SERI::kDialectFileWriter;
}

void CParamSetPacker::describeStoredForm(SERI::ISerContext& context)
{
    // The order of these steps is the stored format: reference, set, TEMP values, USER values.
    // Reading runs through the same steps, so a change here affects data already stored.
    context.streamComplexAttribute(SERI::CComplexAttribute(kReferenceName, *m_reference));
    // The set follows its reference at once, whether or not the streamer keeps
    // an object list.
    context.streamComplexType(*m_set);
    forgetReference();
    context.streamCollection(CParameterSetValueStreamer(kLayerTemp, *m_set));
    context.streamCollection(CParameterSetValueStreamer(kLayerUser, *m_set));
}

void CParamSetPacker::forgetReference()
{
    // A streamer without an object list has recorded no reference to take out.
    if (m_streamer == nullptr || m_streamer->getObjectList() == nullptr) {
        return;
    }
    SERI::IStreamer::ObjectList& list = *m_streamer->getObjectList();
    list.erase(std::remove(list.begin(), list.end(), m_reference.get()), list.end());
}

}  // namespace PARI
