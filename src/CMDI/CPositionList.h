// The positions a session's push commands keep for its pop commands, oldest first, with a bounded length.
#pragma once

#include "CMDI/CCmdSession.h"
#include "CMDI/ICmd.h"
#include "CMDI/ICmdContext.h"
#include "TCSI/TraceTypes.h"

#include <cstddef>
#include <deque>

namespace CMDI {

// Each axis derives a class of its own from it, so that a session finds each
// axis's list by its type. A script (a host's too) may push in a loop: the
// list holds at most kCapacity positions and refuses a push beyond them.
template <typename T> class CPositionList : public ICmdContext {
public:
    using Value = T;
    static constexpr std::size_t kCapacity = 1000;
    static constexpr const char* kFullText = "Position stack is full";

    // False, keeping the list, when it holds kCapacity positions.
    bool push(T position)
    {
        if (m_positions.size() >= kCapacity) {
            return false;
        }
        m_positions.push_back(position);
        return true;
    }
    // The oldest position; false when empty.
    bool pop(T& position)
    {
        if (m_positions.empty()) {
            return false;
        }
        position = m_positions.front();
        m_positions.pop_front();
        return true;
    }
    std::size_t size() const { return m_positions.size(); }

private:
    std::deque<T> m_positions;
};

// Pushes `position` onto the list of type List of the command's session,
// made at the first push. False without a session, and with kFullText as an
// Error line of the command when the list is full.
template <typename List> bool pushPosition(ICmd& command, typename List::Value position)
{
    CCmdSession* session = command.getSession();
    if (session == nullptr) {
        return false;
    }
    auto* positions = session->findContext<List>();
    if (positions == nullptr) {
        positions = new List();
        session->addContext(positions);
    }
    if (!positions->push(position)) {
        command.traceText(List::kFullText, TCSI::kError);
        return false;
    }
    return true;
}

}  // namespace CMDI
