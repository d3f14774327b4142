// The singleton slot behind each manager interface's `setInstance` and `getInstance`.
#pragma once

#include "SYMI/ISubSystemMGR.h"
#include "SYMI/ISystemMGR.h"
#include "TCSI/Assert.h"

#include <atomic>
#include <cstdint>

namespace SYMI {

// `set` installs the manager once and registers it with the system manager;
// `get` reports every use to the system manager, which is how it learns
// who uses whom while relations are resolved. Declared as a function-local
// or namespace-scope static in the interface's source:
//     CSubSystemSlot<ISewingControllerMGR> g_slot{"ISewingControllerMGR", 46, 47};
template <typename T> class CSubSystemSlot {
public:
    // `source`, `lineTwice`, `lineNull`: what the assertions report.
    constexpr CSubSystemSlot(const char* source, std::int32_t lineTwice, std::int32_t lineNull)
        : m_source(source), m_lineTwice(lineTwice), m_lineNull(lineNull)
    {
    }

    // Asserts when set before or with null; then registers the manager.
    void set(T* manager)
    {
        if (!VXK_CHECK(m_instance.load() == nullptr, m_source, m_lineTwice) ||
            !VXK_CHECK(manager != nullptr, m_source, m_lineNull)) {
            return;
        }
        m_instance.store(manager);
        if (ISystemMGR* system = ISystemMGR::getInstance()) {
            system->registerSubSystem(manager);
        }
    }

    // Null when nothing is installed; otherwise tells the system manager
    // that the caller uses the manager.
    T* get() const
    {
        T* manager = m_instance.load();
        if (manager != nullptr) {
            if (ISystemMGR* system = ISystemMGR::findInstance()) {
                system->resolveRelation(manager);
            }
        }
        return manager;
    }

    // The manager without reporting a use.
    T* peek() const { return m_instance.load(); }
    // Empties the slot (tests that build several systems in one process).
    void clear() { m_instance.store(nullptr); }

private:
    std::atomic<T*> m_instance{nullptr};
    const char* m_source;
    std::int32_t m_lineTwice;
    std::int32_t m_lineNull;
};

}  // namespace SYMI
