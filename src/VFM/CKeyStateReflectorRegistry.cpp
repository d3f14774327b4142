/*
 * Passes one key's press or release on to reflectors that it refers to but does not own.
 * Registration sorts each into the plain or the ranked list by its entry's priority; an event goes
 * to the plain ones first, then to a selection of the ranked ones. Since callbacks may change both
 * lists meanwhile, membership is looked up again before each notification.
 */
#include "VFM/CKeyStateReflectorRegistry.h"

#include "VFM/CKeyCodeMapEntry.h"
#include "VFM/CKeyStateReflector.h"
#include "TCSI/Assert.h"

#include <algorithm>

namespace VFM {

namespace {

constexpr const char* kCKeyStateReflectorRegistrySource = "CKeyStateReflectorRegistry";

bool isIn(const std::vector<CKeyStateReflector*>& list, const CKeyStateReflector* reflector)
{
    return std::find(list.begin(), list.end(), reflector) != list.end();
}

}  // namespace

bool CKeyStateReflectorRegistry::add(CKeyStateReflector* reflector)
{
    if (!VXK_CHECK(reflector != nullptr, kCKeyStateReflectorRegistrySource, 1)) {
        return false;
    }
    auto& list = reflector->getEntry().getPriority() == 0 ? m_plain : m_priority;
    if (isIn(list, reflector)) {
        return false;
    }
    list.push_back(reflector);
    return true;
}

bool CKeyStateReflectorRegistry::remove(CKeyStateReflector* reflector)
{
    if (!VXK_CHECK(reflector != nullptr, kCKeyStateReflectorRegistrySource, 2)) {
        return false;
    }
    // The first match is enough, because add() refuses a reflector that is already in its list.
    for (auto* list : {&m_plain, &m_priority}) {
        const auto found = std::find(list->begin(), list->end(), reflector);
        if (found != list->end()) {
            list->erase(found);
            return true;
        }
    }
    return false;
}

bool CKeyStateReflectorRegistry::contains(const CKeyStateReflector* reflector) const
{
    return isIn(m_plain, reflector) || isIn(m_priority, reflector);
}

void CKeyStateReflectorRegistry::onKeyPressed(std::uint16_t keyCode)
{
    onKey(keyCode, true);
}

void CKeyStateReflectorRegistry::onKeyReleased(std::uint16_t keyCode)
{
    onKey(keyCode, false);
}

void CKeyStateReflectorRegistry::onKey(std::uint16_t keyCode, bool pressed)
{
    // Copies: the lists may change while the reflectors are told.
    const std::vector<CKeyStateReflector*> plain = m_plain;
    const std::vector<CKeyStateReflector*> ranked = m_priority;
    for (CKeyStateReflector* reflector : plain) {
        tell(reflector, keyCode, pressed);
    }
    for (CKeyStateReflector* reflector : ranked) {
        // The flag is still set from an earlier event and would otherwise suppress the
        // notification at the end.
        reflector->clearNotified();
    }
    std::vector<CKeyStateReflector*> selection;
    // Example in list order: 10 (priority 1), 20 (priority 2, excludes 10), 30 (priority 1,
    // excludes 20). 10 is selected, 20 replaces it, and 30 conflicts with 20 without outranking
    // it, so only 20 is told.
    for (CKeyStateReflector* candidate : ranked) {
        const CKeyCodeMapEntry& entry = candidate->getEntry();
        bool conflicted = false;
        // A reference to the slot, so that the assignment below changes the selection itself.
        for (CKeyStateReflector*& selected : selection) {
            const CKeyCodeMapEntry& other = selected->getEntry();
            // Only the later candidate's list is asked, so list order matters: if 10 excludes 20
            // but not the reverse, and 10 comes first, both stay selected.
            if (entry.excludes(other.getVirtualFunctionCode())) {
                conflicted = true;
                // At equal priority the function selected earlier stays.
                if (other.getPriority() < entry.getPriority()) {
                    selected = candidate;
                }
            }
        }
        if (!conflicted) {
            selection.push_back(candidate);
        }
    }
    for (CKeyStateReflector* reflector : selection) {
        // A candidate that replaced two selected functions stands in the selection twice; being
        // told sets its flag, so the second occurrence is skipped.
        if (!reflector->isNotified()) {
            tell(reflector, keyCode, pressed);
        }
    }
}

void CKeyStateReflectorRegistry::tell(CKeyStateReflector* reflector, std::uint16_t keyCode, bool pressed) const
{
    if (!contains(reflector)) {
        return;
    }
    if (pressed) {
        reflector->onKeyPressed(keyCode);
    } else {
        reflector->onKeyReleased(keyCode);
    }
}

}  // namespace VFM
