// The modes the machine left, newest on top, for the requests to go back.
#pragma once

#include <cstdint>
#include <deque>

namespace MAC {

struct SModePair {
    std::int32_t runMode{0};
    std::int32_t subMode{0};
    bool operator==(const SModePair&) const = default;
};

// A pair is held at most once; a push of a pair already held moves it to the
// top. After a push the stack holds at most 29 pairs (the oldest go). Never
// stored; used only on the mode controller's thread.
class CPreviousModeStack {
public:
    static constexpr std::size_t kLimit = 30;

    bool isEmpty() const { return m_pairs.empty(); }
    std::size_t getSize() const { return m_pairs.size(); }
    void push(const SModePair& pair);
    // The top pair, removed. Asserts on an empty stack.
    SModePair pop();
    // Bottom first.
    const std::deque<SModePair>& getPairs() const { return m_pairs; }

private:
    std::deque<SModePair> m_pairs;
};

}  // namespace MAC
