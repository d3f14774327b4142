/*
 * Keeps the count of a command in step with the references to it: each non-null m_command stands
 * for one takeReference, matched by one dropReference when it is replaced or destroyed.
 */
#include "USP/RcCommandPtr.h"

#include "USP/CCommand.h"

#include <utility>

namespace USP {

RcCommandPtr::RcCommandPtr(CCommand* command) : m_command(command)
{
    if (m_command != nullptr) {
        m_command->takeReference();
    }
}

RcCommandPtr::RcCommandPtr(const RcCommandPtr& other) : m_command(other.m_command)
{
    if (m_command != nullptr) {
        m_command->takeReference();
    }
}

RcCommandPtr::~RcCommandPtr()
{
    if (m_command != nullptr) {
        CCommand::dropReference(m_command);
    }
}

RcCommandPtr& RcCommandPtr::operator=(const RcCommandPtr& other)
{
    // Self-assignment passes the pointer already held, and reset then returns at once.
    reset(other.m_command);
    return *this;
}

RcCommandPtr& RcCommandPtr::operator=(RcCommandPtr&& other) noexcept
{
    if (this != &other) {
        // The source's reference moves over uncounted. The old command is dropped last, when both
        // objects already hold their new values.
        CCommand* old = std::exchange(m_command, std::exchange(other.m_command, nullptr));
        if (old != nullptr) {
            CCommand::dropReference(old);
        }
    }
    return *this;
}

void RcCommandPtr::reset(CCommand* command)
{
    if (command == m_command) {
        return;
    }
    // The new reference first: dropping the old command may drop the last
    // holder of the new one.
    if (command != nullptr) {
        command->takeReference();
    }
    CCommand* old = std::exchange(m_command, command);
    if (old != nullptr) {
        CCommand::dropReference(old);
    }
}

RcCommandPtr RcCommandPtr::clone() const
{
    return CCommand::clone(m_command);
}

}  // namespace USP
