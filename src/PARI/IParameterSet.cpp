#include "PARI/IParameterSet.h"

#include "PARI/CParameterSetContent.h"
#include "SERI/CObj2StringStreamer.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <algorithm>

namespace PARI {

namespace {

constexpr const char* kIParameterSetSource = "IParameterSet";

}  // namespace

IParameterSet::~IParameterSet()
{
    m_observers.clear();
    clear();
}

void IParameterSet::describe(SERI::ISerContext& context)
{
    context.streamCollection(CParameterSetContent(*this));
}

void IParameterSet::symmetricDifference(const IParameterSet& other, IParameterSet& result) const
{
    if (!checkDistinct(other, result)) {
        return;
    }
    result.clear();
    for (const auto& [id, parameter] : m_parameters) {
        if (!other.contains(id)) {
            result.insertParameter(parameter);
        }
    }
    for (const auto& [id, parameter] : other.m_parameters) {
        if (!contains(id)) {
            result.insertParameter(parameter);
        }
    }
}

void IParameterSet::intersection(const IParameterSet& other, IParameterSet& result) const
{
    if (!checkDistinct(other, result)) {
        return;
    }
    result.clear();
    for (const auto& [id, parameter] : m_parameters) {
        if (other.contains(id)) {
            result.insertParameter(parameter);
        }
    }
}

void IParameterSet::unionWith(const IParameterSet& other, IParameterSet& result) const
{
    if (!checkDistinct(other, result)) {
        return;
    }
    result.clear();
    for (const auto& [id, parameter] : m_parameters) {
        result.insertParameter(parameter);
    }
    for (const auto& [id, parameter] : other.m_parameters) {
        if (!result.contains(id)) {
            result.insertParameter(parameter);
        }
    }
}

void IParameterSet::userLayerSubset(IParameterSet& result) const
{
    if (!VXK_CHECK(&result != this, kIParameterSetSource, 79)) {
        return;
    }
    result.clear();
    for (const auto& [id, parameter] : m_parameters) {
        if (parameter->hasLayer(kLayerUser)) {
            result.insertParameter(parameter);
        }
    }
}

std::int32_t IParameterSet::nextId(CIterator& it) const
{
    if (!isValid(it)) {
        return -1;
    }
    const std::int32_t id = it->first;
    ++it;
    return id;
}

CParameter* IParameterSet::nextParameter(CIterator& it) const
{
    if (!isValid(it)) {
        return nullptr;
    }
    CParameter* parameter = it->second.get();
    ++it;
    return parameter;
}

CParameter* IParameterSet::find(std::int32_t id) const
{
    if (id < 0 || id > 0xFFFF) {
        return nullptr;
    }
    const auto it = m_parameters.find(static_cast<std::uint16_t>(id));
    return it != m_parameters.end() ? it->second.get() : nullptr;
}

bool IParameterSet::contains(std::int32_t id) const
{
    return find(id) != nullptr;
}

void IParameterSet::insertShared(const CParameterRef& parameter)
{
    if (parameter.isNull()) {
        return;
    }
    // Held before the old one leaves: it may be the same object.
    const CParameterRef incoming(parameter);
    CParameterRef& slot = m_parameters[incoming->getId()];
    if (!slot.isNull() && slot.get() != incoming.get()) {
        letLeave(*slot);
    }
    slot = incoming;
    if (!m_observers.empty()) {
        slot->addCallback(this);
    }
}

void IParameterSet::remove(std::int32_t id)
{
    take(id);
}

CParameterRef IParameterSet::take(std::int32_t id)
{
    if (id < 0 || id > 0xFFFF) {
        return CParameterRef();
    }
    const auto it = m_parameters.find(static_cast<std::uint16_t>(id));
    if (it == m_parameters.end()) {
        return CParameterRef();
    }
    CParameterRef parameter = std::move(it->second);
    m_parameters.erase(it);
    letLeave(*parameter);
    return parameter;
}

void IParameterSet::clear()
{
    // Emptied before the references go: releasing a parameter may run code
    // that looks at this set.
    ParameterMap leaving;
    leaving.swap(m_parameters);
    for (auto& [id, parameter] : leaving) {
        letLeave(*parameter);
    }
}

void IParameterSet::copyAllInto(IParameterSet& target) const
{
    if (&target == this) {
        return;
    }
    target.clear();
    for (const auto& [id, parameter] : m_parameters) {
        target.insertShared(parameter);
    }
}

void IParameterSet::cloneInto(IParameterSet& target) const
{
    if (&target == this) {
        return;
    }
    target.clear();
    for (const auto& [id, parameter] : m_parameters) {
        target.insertShared(CParameterRef(parameter->clone()));
    }
}

std::size_t IParameterSet::countWithLayer(EParamLayer layer) const
{
    return static_cast<std::size_t>(std::count_if(m_parameters.begin(), m_parameters.end(), [layer](const auto& entry) {
        return entry.second->hasLayer(layer);
    }));
}

void IParameterSet::addObserver(CParameter::CParameterCB* observer)
{
    if (observer == nullptr || hasObserver(observer)) {
        return;
    }
    m_observers.push_back(observer);
    for (auto& [id, parameter] : m_parameters) {
        parameter->addCallback(this);
    }
}

void IParameterSet::removeObserver(CParameter::CParameterCB* observer)
{
    const auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it == m_observers.end()) {
        return;
    }
    m_observers.erase(it);
    if (m_observers.empty()) {
        for (auto& [id, parameter] : m_parameters) {
            parameter->removeCallback(this);
        }
    }
}

bool IParameterSet::hasObserver(const CParameter::CParameterCB* observer) const
{
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

void IParameterSet::toString(std::string& text)
{
    SERI::CStringBufferWriter writer(text);
    SERI::CObj2StringStreamer streamer(writer);
    streamer.streamComplexType(*this);
    writer.flush();
}

void IParameterSet::onParameterChanged(CParameter& parameter)
{
    // An observer may remove itself or others while it runs.
    const std::vector<CParameter::CParameterCB*> observers = m_observers;
    for (CParameter::CParameterCB* observer : observers) {
        if (hasObserver(observer)) {
            observer->onParameterChanged(parameter);
        }
    }
}

bool IParameterSet::checkDistinct(const IParameterSet& other, const IParameterSet& result) const
{
    return VXK_CHECK(&other != this && &result != this && &result != &other, kIParameterSetSource, 252);
}

void IParameterSet::letLeave(CParameter& parameter)
{
    parameter.removeCallback(this);
}

}  // namespace PARI
