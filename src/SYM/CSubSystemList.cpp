/*
 * Keeps the subsystem runners in an order where a used subsystem stands before its user, with a
 * cursor on the current runner. findFirstUnresolved() sets the cursor, resolveRelation() pulls the
 * managers the current one uses in front of it, and markCurrentResolved() closes that runner. The
 * send methods then walk the list from front to back, so they follow this order. After
 * releaseRunners() only the manager pointers remain.
 */
#include "SYM/CSubSystemList.h"

#include "SYM/CSubSystemRunner.h"
#include "TCSI/Assert.h"

namespace SYM {

// The end position stands for "no current runner" throughout the class.
CSubSystemList::CSubSystemList() : m_current(m_runners.end())
{
}

CSubSystemList::~CSubSystemList() = default;

void CSubSystemList::append(std::unique_ptr<CSubSystemRunner> runner)
{
    m_runners.push_back(std::move(runner));
}

void CSubSystemList::setFirst()
{
    m_current = m_runners.begin();
}

void CSubSystemList::setLast()
{
    // Stepping back from the end of an empty list is undefined, hence the separate case.
    m_current = m_runners.empty() ? m_runners.end() : std::prev(m_runners.end());
}

bool CSubSystemList::advance()
{
    if (m_current == m_runners.end()) {
        return false;
    }
    ++m_current;
    return m_current != m_runners.end();
}

bool CSubSystemList::stepBack()
{
    // At the front the cursor stays put; from the end there is no way back except setLast() or
    // another method that sets the cursor.
    if (m_current == m_runners.begin() || m_current == m_runners.end()) {
        return false;
    }
    --m_current;
    return true;
}

CSubSystemRunner* CSubSystemList::getCurrent() const
{
    return m_current != m_runners.end() ? m_current->get() : nullptr;
}

bool CSubSystemList::findFirstUnresolved()
{
    // The search starts at the front, not at the cursor, because resolveRelation() may have put
    // unresolved runners ahead of it.
    for (auto it = m_runners.begin(); it != m_runners.end(); ++it) {
        if (!(*it)->isRelationsResolved()) {
            m_current = it;
            return true;
        }
    }
    return false;
}

void CSubSystemList::markCurrentResolved()
{
    if (m_current != m_runners.end()) {
        (*m_current)->setRelationsResolved();
    }
}

void CSubSystemList::resolveRelation(SYMI::ISubSystemMGR* usedManager)
{
    CSubSystemRunner* current = getCurrent();
    if (!VXK_CHECK(usedManager != nullptr, "CSubSystemList", 136) || current == nullptr ||
        !VXK_CHECK(usedManager != current->getManager(), "CSubSystemList", 139)) {
        return;
    }
    const auto used = findRunner(usedManager);
    if (!VXK_CHECK(used != m_runners.end(), "CSubSystemList", 195)) {
        return;
    }
    // A runner already ahead of the current one is in the right order and is not moved.
    if (!isBehindCurrent(used)) {
        return;
    }
    if (!VXK_CHECK(!(*used)->isRelationsResolved(), "CSubSystemList", 153)) {
        return;
    }
    // Splicing relinks the node, so iterators stay valid and the cursor keeps its runner. With A,
    // B, C and A current, using C gives C, A, B; using B next gives C, B, A.
    m_runners.splice(m_current, m_runners, used);
}

void CSubSystemList::sendSystemInitialized()
{
    for (const auto& runner : m_runners) {
        runner->sendSystemInitialized();
    }
}

void CSubSystemList::sendSystemCalibrated()
{
    for (const auto& runner : m_runners) {
        runner->sendSystemCalibrated();
    }
}

void CSubSystemList::sendNextStepToAll()
{
    for (const auto& runner : m_runners) {
        runner->sendNextStep();
    }
}

void CSubSystemList::sendFatalErrorToAll()
{
    for (const auto& runner : m_runners) {
        runner->sendFatalError();
    }
}

void CSubSystemList::releaseRunners()
{
    for (const auto& runner : m_runners) {
        // The pointers are recorded before clear() destroys the runners, so getManagers() can
        // still list them.
        m_releasedManagers.push_back(runner->releaseManager());
    }
    m_runners.clear();
    // clear() invalidates the old cursor, so it is set to the end again.
    m_current = m_runners.end();
}

std::vector<SYMI::ISubSystemMGR*> CSubSystemList::getManagers() const
{
    std::vector<SYMI::ISubSystemMGR*> managers = m_releasedManagers;
    for (const auto& runner : m_runners) {
        managers.push_back(runner->getManager());
    }
    return managers;
}

CSubSystemList::Runners::iterator CSubSystemList::findRunner(const SYMI::ISubSystemMGR* manager)
{
    for (auto it = m_runners.begin(); it != m_runners.end(); ++it) {
        if ((*it)->getManager() == manager) {
            return it;
        }
    }
    return m_runners.end();
}

bool CSubSystemList::isBehindCurrent(Runners::const_iterator runner) const
{
    if (m_current == m_runners.end()) {
        return false;
    }
    // List iterators have no less-than, so the position is found by walking. The walk starts one
    // past the cursor: the current runner is not behind itself.
    for (auto it = std::next(Runners::const_iterator(m_current)); it != m_runners.end(); ++it) {
        if (it == runner) {
            return true;
        }
    }
    return false;
}

}  // namespace SYM
