// A bounded buffer of the newest values that is read out by draining it.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace TTANG1 {

// Adding to a full buffer drops the oldest value; `drain` answers every
// value, oldest first, and leaves the buffer empty.
template <typename T> class CRingBuffer {
public:
    explicit CRingBuffer(std::size_t capacity) : m_capacity(capacity) {}

    void add(const T& value)
    {
        if (m_capacity == 0) {
            return;
        }
        if (m_values.size() >= m_capacity) {
            m_values.pop_front();
        }
        m_values.push_back(value);
    }
    std::vector<T> drain()
    {
        std::vector<T> values(m_values.begin(), m_values.end());
        m_values.clear();
        return values;
    }
    void clear() { m_values.clear(); }
    std::size_t size() const { return m_values.size(); }
    std::size_t capacity() const { return m_capacity; }
    const std::deque<T>& values() const { return m_values; }

private:
    std::size_t m_capacity{0};
    std::deque<T> m_values;
};

}  // namespace TTANG1
