// The one slot that holds a process-wide instance: every singleton and manager instance lives in one.
#pragma once

#include "OSSI/Assert.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace OSSI {

// A set-once, thread-safe pointer to one process-wide instance, declared at
// namespace scope in the source of the class or interface it serves:
//     OSSI::CInstanceSlot<IUepMGR> g_slot{"IUepMGR", 45, 46};
// Every failed precondition is reported through the assertion function with
// the slot's source name and the fixed id given here; an id of 0 means "this
// case is allowed and not reported". Reads are lock-free; only `obtain`
// (create on first use) takes the slot's own mutex.
template <typename T> class CInstanceSlot {
public:
    // `source`: the class name the assertions report. `idTwice`: set while
    // set; `idNull`: set with null; `idEmpty`: `get` while empty.
    constexpr CInstanceSlot(const char* source, std::int32_t idTwice, std::int32_t idNull = 0, std::int32_t idEmpty = 0)
        : m_source(source), m_idTwice(idTwice), m_idNull(idNull), m_idEmpty(idEmpty)
    {
    }

    CInstanceSlot(const CInstanceSlot&) = delete;
    CInstanceSlot& operator=(const CInstanceSlot&) = delete;

    // Installs `instance` once. A set while set (checked first) or with null
    // is refused and reported (where its id is not 0); it changes nothing.
    bool set(T* instance)
    {
        if (!check(m_instance.load() == nullptr, m_idTwice) || !check(instance != nullptr, m_idNull)) {
            return false;
        }
        T* expected = nullptr;
        return check(m_instance.compare_exchange_strong(expected, instance), m_idTwice);
    }

    // The instance; reports an empty slot when `idEmpty` is not 0.
    T* get() const
    {
        T* instance = m_instance.load();
        check(instance != nullptr, m_idEmpty);
        return instance;
    }

    // The instance or null, never reported.
    T* find() const { return m_instance.load(); }

    // The instance, made by `make()` on first use (at most once, however many
    // threads ask at the same time).
    template <typename Make> T& obtain(Make make)
    {
        if (T* instance = m_instance.load()) {
            return *instance;
        }
        std::lock_guard<std::mutex> guard(m_createLock);
        T* instance = m_instance.load();
        if (instance == nullptr) {
            instance = make();
            m_instance.store(instance);
        }
        return *instance;
    }

    // Makes the instance with `make()` and installs it; reports `idTwice`
    // and makes nothing when the slot is already set.
    template <typename Make> T* create(Make make)
    {
        std::lock_guard<std::mutex> guard(m_createLock);
        if (!check(m_instance.load() == nullptr, m_idTwice)) {
            return nullptr;
        }
        T* instance = make();
        m_instance.store(instance);
        return instance;
    }

    // Empties the slot and hands back what it held (null when empty).
    T* release() { return m_instance.exchange(nullptr); }

    // Empties the slot only while it holds `instance` (a destructor that
    // takes itself out); true when it did.
    bool releaseIf(T* instance) { return m_instance.compare_exchange_strong(instance, nullptr); }

    // Deletes the instance the slot owns and empties it; an empty slot is
    // reported with `idEmpty` (0: not reported) and gives false.
    bool destroy(std::int32_t idEmpty = 0)
    {
        T* instance = release();
        if (!check(instance != nullptr, idEmpty)) {
            return false;
        }
        delete instance;
        return true;
    }

private:
    bool check(bool condition, std::int32_t id) const
    {
        return id == 0 ? condition : VXK_CHECK(condition, m_source, id);
    }

    std::atomic<T*> m_instance{nullptr};
    std::mutex m_createLock;
    const char* m_source;
    std::int32_t m_idTwice;
    std::int32_t m_idNull;
    std::int32_t m_idEmpty;
};

}  // namespace OSSI
