// A map from parameter id to property operation: a segment's reference properties.
#pragma once

#include "USPModel/ElementRefs.h"
#include "USPModel/IOperand.h"
#include "PARI/CParamIdKeySet.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace USP {

class IOperandFactory;

// Keys ascend; each operand is held by one reference. Serialised as
// "OperandMap": the map attribute "OperandMap" of "Key" and "Value" items
// (wrapped in "<e>" ... "</e>" in the file dialect), read through the
// operand factory. Values read must be property operations naming a
// parameter; anything else is a format error and leaves the map empty.
class COperandMap : public SERI::IComplexType {
public:
    COperandMap() = default;
    COperandMap(const COperandMap& other);
    COperandMap& operator=(const COperandMap& other) { return assign(other); }

    const char* getClassName() const override { return m_name.c_str(); }
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    COperandMap& assign(const COperandMap& other);
    COperandRef find(std::uint32_t key) const;
    bool contains(std::uint32_t key) const;
    bool insert(std::uint32_t key, COperandRef operand);
    bool remove(std::uint32_t key);
    // The ids of the entries' parameters; every entry must be a property operation.
    void collectKeys(PARI::CParamIdKeySet& keys) const;
    void setOwnerElement(const CElementRef& element);
    std::size_t count() const { return m_entries.size(); }
    // The entries by ascending key; a copy keeps its operands while the map changes.
    const std::map<std::uint32_t, COperandRef>& getEntries() const { return m_entries; }

    void setOperandFactory(IOperandFactory* factory) { m_factory = factory; }
    IOperandFactory* getOperandFactory() const { return m_factory; }

private:
    std::string m_name{"OperandMap"};
    std::uint16_t m_objectId{0};
    std::map<std::uint32_t, COperandRef> m_entries;
    // Raw pointers only while the map is written or read.
    std::map<std::uint32_t, IOperand*> m_streamed;
    IOperandFactory* m_factory{nullptr};
};

}  // namespace USP
