/*
 * Keeps the two observer lists and passes a parameter id to the callback that belongs to the
 * event. The lists hold bare pointers and own nothing, so an observer has to unregister before it
 * is destroyed.
 */
#include "USP/CControlLinkObservers.h"

#include <algorithm>

namespace USP {

void CControlLinkObservers::registerObserver(EList list, USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    if (observer == nullptr) {
        return;
    }
    unregisterObserver(list, observer);
    listOf(list).push_back(observer);
}

void CControlLinkObservers::unregisterObserver(EList list, USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    auto& observers = listOf(list);
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
}

void CControlLinkObservers::notify(EList list, EEvent event, std::int32_t paramId)
{
    // An observer registered during this round is not in the copy and hears of the next event
    // first.
    const std::vector<USPI::IUniversalSewingProcessorParameterObserver*> observers = listOf(list);
    for (USPI::IUniversalSewingProcessorParameterObserver* observer : observers) {
        // One told earlier may have taken this one out.
        const auto& current = listOf(list);
        // The live list is searched before the pointer is used, because an observer that was taken
        // out may already be destroyed.
        if (std::find(current.begin(), current.end(), observer) == current.end()) {
            continue;
        }
        switch (event) {
        case EEvent::kChangeRange:
            observer->onCLChangeRange(paramId);
            break;
        case EEvent::kChangeScope:
            observer->onCLChangeScope(paramId);
            break;
        case EEvent::kChangeValue:
            observer->onCLChangeValue(paramId);
            break;
        case EEvent::kEnterScope:
            observer->onCLEnterScope(paramId);
            break;
        case EEvent::kExitScope:
            observer->onCLExitScope(paramId);
            break;
        }
    }
}

}  // namespace USP
