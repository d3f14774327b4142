// The configured condition sets ("CCV_ConditionSets"): set names mapped to the item names of each set.
#pragma once

#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CCV {

// "ConditionSets": a map from the set name to a "ConditionSet". The list is
// the factory of the map's values: whatever class a stream names, it makes
// an empty "ConditionSet". Set names are compared exactly.
class CConditionSetDescriptorList : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    static constexpr const char* kClassName = "CCV_ConditionSets";

    // "Conditions": the item names of the set, in any order; may be empty.
    class CConditionSetDescriptor : public SERI::IComplexType {
    public:
        static constexpr const char* kClassName = "ConditionSet";

        CConditionSetDescriptor() = default;
        explicit CConditionSetDescriptor(std::vector<std::string> names) : m_names(std::move(names)) {}

        const char* getClassName() const override { return kClassName; }
        void describe(SERI::ISerContext& context) override;
        std::uint16_t getObjectId() const override { return m_objectId; }
        void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

        const std::vector<std::string>& getConditionNames() const { return m_names; }
        // The ids of the names, in their order, without the names outside the
        // item table; made on first use and kept while it is not empty.
        const std::vector<std::int32_t>& getConditionItemIds();

    private:
        std::vector<std::string> m_names;
        std::vector<std::int32_t> m_ids;
        std::uint16_t m_objectId{0};
    };

    using Sets = std::map<std::string, std::unique_ptr<CConditionSetDescriptor>>;

    CConditionSetDescriptorList() = default;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    SERI::IComplexType* create(const char* className) override;

    // The descriptor of that name, or null.
    CConditionSetDescriptor* findConditionSet(const std::string& name) const;
    // Every name outside the item table gives "Unknown Condition: <name>" on
    // "CCV" at level Error; true when there is none.
    bool validate() const;

    void addConditionSet(const std::string& name, std::vector<std::string> names);
    const Sets& getConditionSets() const { return m_sets; }

private:
    Sets m_sets;
    std::uint16_t m_objectId{1};
};

}  // namespace CCV
