/*
 * Streams named sets of condition item names, turns the names into ids on demand and reports names
 * the item table lacks. The names are what is stored and the ids are derived later, so streaming
 * accepts an unknown name and getConditionItemIds() skips it silently; validate() is the step that
 * makes it visible.
 */
#include "CCV/CConditionSetDescriptorList.h"

#include "CCVI/ConditionItems.h"
#include "SERI/CComplexMap.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace CCV {

void CConditionSetDescriptorList::CConditionSetDescriptor::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CSimpleCollection("Conditions", m_names));
    // Ids resolved from earlier names must not outlive them; the next getConditionItemIds() builds
    // them anew.
    m_ids.clear();
}

const std::vector<std::int32_t>& CConditionSetDescriptorList::CConditionSetDescriptor::getConditionItemIds()
{
    // Empty also means "not resolved yet", so a set without a known name is looked up again on
    // each call.
    if (m_ids.empty()) {
        for (const std::string& name : m_names) {
            const std::int32_t id = CCVI::getConditionItemId(name);
            if (id != CCVI::kNoConditionItem) {
                m_ids.push_back(id);
            }
        }
    }
    return m_ids;
}

void CConditionSetDescriptorList::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexMap("ConditionSets", m_sets, this));
}

SERI::IComplexType* CConditionSetDescriptorList::create(const char* /*className*/)
{
    return new CConditionSetDescriptor();
}

CConditionSetDescriptorList::CConditionSetDescriptor* CConditionSetDescriptorList::findConditionSet(
    const std::string& name) const
{
    const auto found = m_sets.find(name);
    return found != m_sets.end() ? found->second.get() : nullptr;
}

bool CConditionSetDescriptorList::validate() const
{
    bool valid = true;
    for (const auto& [setName, descriptor] : m_sets) {
        for (const std::string& name : descriptor->getConditionNames()) {
            if (CCVI::getConditionItemId(name) == CCVI::kNoConditionItem) {
                // The loop goes on after a hit, so one run traces every unknown name.
                TCSI::trace(TCSI::Channel::CCV, TCSI::kError, TCSI::kDefault, "Unknown Condition: " + name);
                valid = false;
            }
        }
    }
    return valid;
}

void CConditionSetDescriptorList::addConditionSet(const std::string& name, std::vector<std::string> names)
{
    // An existing set of that name is replaced and its descriptor destroyed, which ends pointers
    // findConditionSet() gave out for it.
    m_sets[name] = std::make_unique<CConditionSetDescriptor>(std::move(names));
}

}  // namespace CCV
