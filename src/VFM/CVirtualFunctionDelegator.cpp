/*
 * Turns the key states held by its reflectors into calls of the callback attached last. The
 * reflectors exist as long as the delegator, but the first attach registers them with the handler
 * and the last detach takes them out again.
 */
#include "VFM/CVirtualFunctionDelegator.h"

#include "VFM/CKeyCodeHandler.h"
#include "VFM/CKeyCodeMapEntry.h"
#include "VFM/CKeyStateReflector.h"

#include <algorithm>

namespace VFM {

CVirtualFunctionDelegator::CVirtualFunctionDelegator(const CKeyCodeMapEntry& entry, CKeyCodeHandler& handler)
    : m_entry(entry), m_handler(handler)
{
    for (std::uint16_t keyCode : entry.getKeyCodes()) {
        m_reflectors.push_back(std::make_unique<CKeyStateReflector>(entry, keyCode, *this));
    }
}

// Defined here, where CKeyStateReflector is a complete type, as deleting through the unique_ptr
// members requires.
CVirtualFunctionDelegator::~CVirtualFunctionDelegator() = default;

void CVirtualFunctionDelegator::onVirtualFunction()
{
    if (!isConditionMet() || m_callbacks.empty()) {
        return;
    }
    // front() exists, since the condition never holds without reflectors. With several keys this
    // passes true; with one key it equals ActivationOnPressed, so a function firing on release
    // passes false.
    CKeyCodeHandler::requestAudioFeedback(m_reflectors.front()->isPressed());
    m_callbacks.back()->onVirtualFunction();
}

bool CVirtualFunctionDelegator::isConditionMet() const
{
    if (m_reflectors.empty()) {
        return false;
    }
    if (m_reflectors.size() == 1) {
        return m_reflectors.front()->isPressed() == m_entry.isActivationOnPressed();
    }
    // ActivationOnPressed plays no part in a combination: with keys 4 and 5, releasing 5 while 4
    // is held does not fire.
    return std::all_of(m_reflectors.begin(), m_reflectors.end(),
                       [](const std::unique_ptr<CKeyStateReflector>& reflector) { return reflector->isPressed(); });
}

bool CVirtualFunctionDelegator::attach(IVirtualFunctionCB* callback)
{
    m_callbacks.push_back(callback);
    if (m_callbacks.size() != 1) {
        return true;
    }
    for (const auto& reflector : m_reflectors) {
        if (!m_handler.registerReflector(*reflector)) {
            return false;
        }
    }
    return true;
}

bool CVirtualFunctionDelegator::detach(IVirtualFunctionCB* callback)
{
    if (m_callbacks.empty()) {
        return true;
    }
    const auto found = std::find(m_callbacks.rbegin(), m_callbacks.rend(), callback);
    if (found == m_callbacks.rend()) {
        // An unknown callback counts as success and changes nothing.
        return true;
    }
    // base() points one past the element of a reverse iterator, hence the step first: for the last
    // of three callbacks, found.base() is end() and the advanced one is index 2.
    m_callbacks.erase(std::next(found).base());
    if (!m_callbacks.empty()) {
        return true;
    }
    for (const auto& reflector : m_reflectors) {
        if (!m_handler.unregisterReflector(*reflector)) {
            return false;
        }
    }
    return true;
}

}  // namespace VFM
