/*
 * Keeps the pairs in a deque whose back is the top: push erases an equal pair before appending,
 * pop takes from the back.
 */
#include "MAC/CPreviousModeStack.h"

#include "OSSI/Assert.h"

#include <algorithm>

namespace MAC {

void CPreviousModeStack::push(const SModePair& pair)
{
    const auto found = std::find(m_pairs.begin(), m_pairs.end(), pair);
    if (found != m_pairs.end()) {
        m_pairs.erase(found);
    }
    m_pairs.push_back(pair);
    // The 30th pair drops the oldest at once, leaving 29.
    if (m_pairs.size() >= kLimit) {
        m_pairs.pop_front();
    }
}

SModePair CPreviousModeStack::pop()
{
    if (m_pairs.empty()) {
        assertionFailed("CPreviousModeStack", 1);
        return SModePair{10, 207};
    }
    const SModePair top = m_pairs.back();
    m_pairs.pop_back();
    return top;
}

}  // namespace MAC
