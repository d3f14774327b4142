// The slot behind each manager interface's `setInstance` and `getInstance`.
#pragma once

#include "OSSI/CInstanceSlot.h"
#include "SYMI/ISubSystemMGR.h"
#include "SYMI/ISystemMGR.h"

#include <cstdint>

namespace SYMI {

// An `OSSI::CInstanceSlot` that also tells the system manager about the
// manager: `set` installs it once and registers it; `get` reports every use,
// which is how the system manager learns who uses whom while relations are
// resolved. Declared at namespace scope in the interface's source:
//     CSubSystemSlot<ISewingControllerMGR> g_slot{"ISewingControllerMGR", 46, 47};
template <typename T> class CSubSystemSlot {
public:
    // `source`, `idTwice`, `idNull`: what the assertions report.
    constexpr CSubSystemSlot(const char* source, std::int32_t idTwice, std::int32_t idNull)
        : m_slot(source, idTwice, idNull)
    {
    }

    // Asserts when set before or with null; then registers the manager.
    void set(T* manager)
    {
        if (!m_slot.set(manager)) {
            return;
        }
        if (ISystemMGR* system = ISystemMGR::getInstance()) {
            system->registerSubSystem(manager);
        }
    }

    // Null when nothing is installed; otherwise tells the system manager
    // that the caller uses the manager.
    T* get() const
    {
        T* manager = m_slot.find();
        if (manager != nullptr) {
            if (ISystemMGR* system = ISystemMGR::findInstance()) {
                system->resolveRelation(manager);
            }
        }
        return manager;
    }

    // The manager without reporting a use.
    T* peek() const { return m_slot.find(); }
    // Empties the slot (tests that build several systems in one process).
    void clear() { m_slot.release(); }

private:
    OSSI::CInstanceSlot<T> m_slot;
};

}  // namespace SYMI
