// One row of the presser-foot loader's table: a recognised foot id, its family's set and the family's last loaded foot.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PARI {
class CParamSetPacker;
}

namespace PFRMorvu2 {

class CFootSetApplier;

// "Id": the foot id published as 355; "Family": the name of the family's
// parameter set. The family set is loaded on first use and kept; one that
// does not load is not tried again.
class CId2PresserFootFamily : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CId2PresserFootFamily";
    static constexpr std::int32_t kPossibleNamesId = 368;

    CId2PresserFootFamily();
    ~CId2PresserFootFamily() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    void setApplier(CFootSetApplier* applier) { m_applier = applier; }
    std::int32_t getId() const { return m_id; }
    const std::string& getFamily() const { return m_family; }
    // The family's name until a foot set was loaded.
    const std::string& getLastLoadedFootSet() const { return m_lastLoaded.empty() ? m_family : m_lastLoaded; }

    // Applies the named set and publishes 369: true for a foot's own set,
    // false for a family set. Answers whether the set was loaded.
    bool loadFootSet(const std::string& setName);
    bool loadFootSetByName(const std::string& footName);
    bool reloadLastFootSet();
    void loadFamilySet();
    bool contains(const std::string& footName);
    bool collectPossibleNames(std::vector<std::string>& names);

private:
    bool ensureFamilySet();
    std::vector<std::string> possibleNames() const;

    std::uint16_t m_objectId{0};
    std::int32_t m_id{0};
    std::string m_family;
    std::string m_lastLoaded;
    bool m_familyTried{false};
    std::unique_ptr<PARI::CParamSetPacker> m_familySet;
    CFootSetApplier* m_applier{nullptr};
};

}  // namespace PFRMorvu2
