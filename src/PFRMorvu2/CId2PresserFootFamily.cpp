/*
 * Loads parameter sets by name for one table row and passes them to the applier given by
 * setApplier. A foot's set is loaded afresh on each request, while the family's set is kept and
 * also tells which foot names belong to the row. m_lastLoaded links the loads: it holds the set
 * name that a later reload uses.
 */
#include "PFRMorvu2/CId2PresserFootFamily.h"

#include "PFRMorvu2/CFootSetApplier.h"

#include "PARI/CParamSetPacker.h"
#include "PARI/CParameter.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>

namespace PFRMorvu2 {

CId2PresserFootFamily::CId2PresserFootFamily() = default;

CId2PresserFootFamily::~CId2PresserFootFamily() = default;

void CId2PresserFootFamily::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Id", m_id));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Family", m_family));
}

bool CId2PresserFootFamily::loadFootSet(const std::string& setName)
{
    std::unique_ptr<PARI::CParamSetPacker> set = loadParameterSet(setName);
    if (set == nullptr || m_applier == nullptr) {
        return false;
    }
    m_applier->apply(set->getSet());
    // rfind from position 0 can match only at the start of the name, so this is a prefix test: a
    // family set's name publishes false, other names true.
    m_applier->publishRecognized(setName.rfind(CFootSetApplier::kFamilySetPrefix, 0) != 0);
    return true;
}

bool CId2PresserFootFamily::loadFootSetByName(const std::string& footName)
{
    m_lastLoaded = CFootSetApplier::kFootSetPrefix + footName;
    return loadFootSet(m_lastLoaded);
}

bool CId2PresserFootFamily::reloadLastFootSet()
{
    return loadFootSet(getLastLoadedFootSet());
}

void CId2PresserFootFamily::loadFamilySet()
{
    if (!ensureFamilySet() || m_applier == nullptr) {
        return;
    }
    m_lastLoaded = m_family;
    m_applier->apply(m_familySet->getSet());
    m_applier->publishRecognized(false);
}

bool CId2PresserFootFamily::contains(const std::string& footName)
{
    if (!ensureFamilySet()) {
        return false;
    }
    // A row's family may itself name a single foot's set; that foot belongs to the row without
    // being listed.
    if (CFootSetApplier::kFootSetPrefix + footName == m_family) {
        return true;
    }
    const std::vector<std::string> names = possibleNames();
    return std::find(names.begin(), names.end(), footName) != names.end();
}

bool CId2PresserFootFamily::collectPossibleNames(std::vector<std::string>& names)
{
    if (!ensureFamilySet()) {
        return false;
    }
    const std::vector<std::string> own = possibleNames();
    names.insert(names.end(), own.begin(), own.end());
    return true;
}

bool CId2PresserFootFamily::ensureFamilySet()
{
    if (!m_familyTried) {
        m_familyTried = true;
        m_familySet = loadParameterSet(m_family);
    }
    return m_familySet != nullptr;
}

// Dereferences m_familySet, so callers must first get true from ensureFamilySet.
std::vector<std::string> CId2PresserFootFamily::possibleNames() const
{
    const PARI::CParameterRef parameter = m_familySet->getParameter(kPossibleNamesId);
    const PARI::CVariant* value = parameter ? parameter->getValue() : nullptr;
    // A parameter that is missing or of another type counts as an empty list; collectPossibleNames
    // then still answers true.
    if (value == nullptr || !value->isStringVector()) {
        return {};
    }
    return value->getStringVector();
}

}  // namespace PFRMorvu2
