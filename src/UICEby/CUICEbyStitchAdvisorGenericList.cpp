/*
 * Keeps the shown items and turns a chosen value into an entry for the action and the bread-crumb
 * proxy. `setValue` runs in a fixed order: store the value, tell the action, retarget the proxy,
 * notify the observers. The action may call back into the lists meanwhile, so references are taken
 * before anything that could release an item.
 */
#include "UICEby/CUICEbyStitchAdvisorGenericList.h"

#include "UICEby/CUICEbyStitchAdvisorBreadCrumbProxy.h"
#include "UICEby/IUICEbyStitchAdvisorAction.h"

#include <utility>
#include <vector>

namespace UICEby {

CUICEbyStitchAdvisorGenericList::CUICEbyStitchAdvisorGenericList(IUICEbyStitchAdvisorAction* action) : m_action(action)
{
}

CUICEbyStitchAdvisorGenericList::~CUICEbyStitchAdvisorGenericList()
{
    releaseItems();
    UIF::replaceHeld(m_breadCrumbProxy, static_cast<CUICEbyStitchAdvisorBreadCrumbProxy*>(nullptr));
}

CUICEbyStitchAdvisorBreadCrumbProxy* CUICEbyStitchAdvisorGenericList::getBreadCrumbProxy()
{
    // A proxy first asked for after a choice has no target, and so shows 0, until the next
    // accepted `setValue`.
    if (m_breadCrumbProxy == nullptr) {
        UIF::replaceHeld(m_breadCrumbProxy, new CUICEbyStitchAdvisorBreadCrumbProxy());
    }
    return m_breadCrumbProxy;
}

void CUICEbyStitchAdvisorGenericList::setValue(float value)
{
    // A rejected value leaves the old one in place, and neither the action nor the observers hear
    // of it.
    const std::int32_t index = indexOf(value);
    if (index < 0) {
        return;
    }
    m_value = value;
    CUICEbyGenericValue* const entry = m_items[static_cast<std::size_t>(index)];
    // The action may give this list other items: the entry is held meanwhile.
    entry->retain();
    if (m_action != nullptr) {
        m_action->onEntryChosen(entry, this);
    }
    if (m_breadCrumbProxy != nullptr) {
        m_breadCrumbProxy->setTarget(entry->getBreadCrumb());
    }
    entry->release();
    notifyObservers();
}

CUICEbyGenericValue* CUICEbyStitchAdvisorGenericList::getItem(float index) const
{
    const std::int32_t at = indexOf(index);
    return at >= 0 ? m_items[static_cast<std::size_t>(at)] : nullptr;
}

void CUICEbyStitchAdvisorGenericList::setItems(GenericValues items)
{
    // Nothing to show for a null item: it is left out.
    std::erase(items, nullptr);
    // The new items are retained before the old ones are released: an item in both lists might
    // otherwise lose its last reference in between.
    for (CUICEbyGenericValue* item : items) {
        item->retain();
    }
    releaseItems();
    m_items = std::move(items);
    notifyObservers();
}

// Fractions are cut off: with three items 2.7 gives index 2, while 3.0 and -0.5 give -1. An empty
// list gives -1 for every value.
std::int32_t CUICEbyStitchAdvisorGenericList::indexOf(float value) const
{
    // Also false for a value that is not a number.
    if (!(value >= 0.0f && value < static_cast<float>(m_items.size()))) {
        return -1;
    }
    return static_cast<std::int32_t>(value);
}

void CUICEbyStitchAdvisorGenericList::releaseItems()
{
    GenericValues items;
    items.swap(m_items);
    for (CUICEbyGenericValue* item : items) {
        item->release();
    }
}

}  // namespace UICEby
