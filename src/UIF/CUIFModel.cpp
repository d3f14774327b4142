#include "UIF/CUIFModel.h"

#include <algorithm>

namespace UIF {

template <typename Call> void CUIFModel::walkObservers(const Call& call)
{
    // Indexes, not iterators: observers may add or remove entries while the
    // walk runs.
    ++m_walkDepth;
    for (std::size_t i = 0; i < m_observers.size(); ++i) {
        CUIFModelCB* observer = m_observers[i];
        if (observer != nullptr) {
            call(*observer);
        }
    }
    --m_walkDepth;
    if (m_walkDepth == 0) {
        std::erase(m_observers, nullptr);
    }
}

void CUIFModel::notifyObservers()
{
    walkObservers([](CUIFModelCB& observer) { observer.modelChanged(); });
}

void CUIFModel::notifyObserversIn(const IUIFChangedArea& area)
{
    walkObservers([&area](CUIFModelCB& observer) { observer.modelChangedIn(area); });
}

void CUIFModel::addObserver(CUIFModelCB* observer)
{
    if (observer == nullptr || std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end()) {
        return;
    }
    m_observers.push_back(observer);
}

void CUIFModel::removeObserver(CUIFModelCB* observer)
{
    const auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it == m_observers.end()) {
        return;
    }
    // During a walk the entry is only blanked, so no index moves under it.
    if (m_walkDepth > 0) {
        *it = nullptr;
    } else {
        m_observers.erase(it);
    }
}

}  // namespace UIF
