/*
 * Keeps lists of objects that can write their state and passes a writer through one list at a
 * time. The entries are raw pointers that the registry never deletes, so an object has to be taken
 * out before it dies. A visit holds the same lock as adding and removing for its whole run, so a
 * removal on another thread waits until the visit has finished with the object.
 */
#include "TCSI/CObservablesAdmin.h"

#include "OSSI/CInstanceSlot.h"
#include "TCSI/Assert.h"
#include "TCSI/CObservableReactive.h"
#include "TCSI/IObservable.h"

#include <algorithm>

namespace TCSI {

namespace {

OSSI::CInstanceSlot<CObservablesAdmin> g_slot{"CObservablesAdmin", 0};

// Erasing moves the later entries down, so the rest keep their order. With A, B, A in the list,
// removing A leaves B, A: an object added twice needs two removals.
template <typename T> void removeFirst(std::vector<T*>& list, T* entry)
{
    const auto found = std::find(list.begin(), list.end(), entry);
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

void CObservablesAdmin::createInstance()
{
    getInstance();
}

CObservablesAdmin& CObservablesAdmin::getInstance()
{
    // The lambda can call the private constructor because it stands inside a member function.
    return g_slot.obtain([] { return new CObservablesAdmin(); });
}

void CObservablesAdmin::destroyInstance()
{
    g_slot.destroy(46);
}

void CObservablesAdmin::addObservable(IObservable* observable)
{
    OMResourceGuard guard(m_lock);
    if (VXK_CHECK(observable != nullptr, "CObservablesAdmin", 75)) {
        m_observables.push_back(observable);
    }
}

void CObservablesAdmin::removeObservable(IObservable* observable)
{
    OMResourceGuard guard(m_lock);
    if (VXK_CHECK(observable != nullptr, "CObservablesAdmin", 84)) {
        removeFirst(m_observables, observable);
    }
}

void CObservablesAdmin::addReactiveObservable(CObservableReactive* observable)
{
    OMResourceGuard guard(m_lock);
    if (VXK_CHECK(observable != nullptr, "CObservablesAdmin", 93)) {
        m_reactiveObservables.push_back(observable);
    }
}

void CObservablesAdmin::removeReactiveObservable(CObservableReactive* observable)
{
    OMResourceGuard guard(m_lock);
    if (VXK_CHECK(observable != nullptr, "CObservablesAdmin", 111)) {
        removeFirst(m_reactiveObservables, observable);
    }
}

void CObservablesAdmin::visitObservers(BTI::ITypedWriter& writer)
{
    OMResourceGuard guard(m_lock);
    for (const IObservable* observer : m_observers) {
        observer->writeTo(writer);
    }
}

void CObservablesAdmin::visitObservables(BTI::ITypedWriter& writer)
{
    OMResourceGuard guard(m_lock);
    for (const IObservable* observable : m_observables) {
        observable->writeTo(writer);
    }
}

void CObservablesAdmin::visitReactiveObservables(BTI::ITypedWriter& writer)
{
    OMResourceGuard guard(m_lock);
    for (const CObservableReactive* observable : m_reactiveObservables) {
        observable->writeTo(writer);
    }
}

}  // namespace TCSI
