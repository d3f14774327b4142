/*
 * Keeps operands by numeric key and streams them through a second, short-lived map of raw
 * pointers. read and write use m_streamed around the base class call, and describe hands that map
 * to the serialiser together with the operand factory; outside these calls it is empty. Lookups,
 * copies and owner changes work on the counted references in m_entries.
 */
#include "USPModel/COperandMap.h"

#include "USPModel/AElement.h"
#include "USPModel/CPropertyOperation.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IOperandFactory.h"
#include "USPModel/OperationKinds.h"
#include "SERI/CComplexMap.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <utility>

namespace USP {

namespace {

constexpr const char* kCOperandMapSource = "COperandMap";

}  // namespace

COperandMap::COperandMap(const COperandMap& other) : SERI::IComplexType(other)
{
    assign(other);
}

COperandMap& COperandMap::assign(const COperandMap& other)
{
    if (&other == this) {
        return *this;
    }
    m_name = other.m_name;
    m_objectId = other.m_objectId;
    m_factory = other.m_factory;
    // Copies the references, not the operands: both maps then share the same operations, so
    // setOwnerElement on one shows in the other.
    m_entries = other.m_entries;
    return *this;
}

SERI::IInputStreamer& COperandMap::read(SERI::IInputStreamer& in)
{
    // Old operands are released, not destroyed: others may hold them.
    m_entries.clear();
    m_streamed.clear();
    SERI::IComplexType::read(in);
    std::map<std::uint32_t, IOperand*> read;
    // The swap empties m_streamed at once, so no raw pointer stays in the member. Invalid operands
    // are wrapped in references below as well, so that clearing m_entries releases them.
    read.swap(m_streamed);
    bool valid = true;
    for (auto& [key, operand] : read) {
        const auto* property = dynamic_cast<const CPropertyOperation*>(operand);
        valid = valid && property != nullptr && property->getParameterId() >= 0;
        m_entries.emplace(key, COperandRef(operand));
    }
    if (!valid) {
        traceElementError("OperandMap: a value read is no property operation naming a parameter");
        in.setFormatError(kCOperandMapSource);
        m_entries.clear();
    }
    return in;
}

SERI::IOutputStreamer& COperandMap::write(SERI::IOutputStreamer& out)
{
    m_streamed.clear();
    for (const auto& [key, operand] : m_entries) {
        m_streamed.emplace(key, operand.get());
    }
    SERI::IComplexType::write(out);
    m_streamed.clear();
    return out;
}

void COperandMap::describe(SERI::ISerContext& context)
{
    VXK_CHECK(m_factory != nullptr, kCOperandMapSource, 106);
    context.streamCollection(SERI::CComplexMap<std::map<std::uint32_t, IOperand*>>(m_name, m_streamed, m_factory));
}

COperandRef COperandMap::find(std::uint32_t key) const
{
    const auto it = m_entries.find(key);
    return it != m_entries.end() ? it->second : COperandRef();
}

bool COperandMap::contains(std::uint32_t key) const
{
    return static_cast<bool>(find(key));
}

// Replaces an operand already held under the key. Empty references are refused, and read discards
// a map containing one, which is why contains can test the reference and setOwnerElement can call
// through it.
bool COperandMap::insert(std::uint32_t key, COperandRef operand)
{
    if (!operand) {
        return false;
    }
    m_entries[key] = std::move(operand);
    return true;
}

bool COperandMap::remove(std::uint32_t key)
{
    if (!contains(key)) {
        return false;
    }
    m_entries.erase(key);
    return true;
}

// The ids come from the operands' parameters; the map keys themselves are not consulted.
void COperandMap::collectKeys(PARI::CParamIdKeySet& keys) const
{
    for (const auto& [key, operand] : m_entries) {
        if (!VXK_CHECK(operand, kCOperandMapSource, 65) ||
            !VXK_CHECK(operand->getOperationKind() == kOpProperty, kCOperandMapSource, 78)) {
            continue;
        }
        if (const PARI::CParameterRef parameter = operand->getParameter()) {
            keys.insert(parameter->getId());
        }
    }
}

void COperandMap::setOwnerElement(const CElementRef& element)
{
    for (const auto& [key, operand] : m_entries) {
        operand->setElement(element);
    }
}

}  // namespace USP
