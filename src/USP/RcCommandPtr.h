// The counted reference to a sewing command; the count lives in the command itself.
#pragma once

#include <utility>

namespace USP {

class CCommand;

// Copying takes one more reference, dropping the last one gives the command
// back to its pool. The count is plain: a command is counted on the thread
// that works with it (the sewing controller's).
class RcCommandPtr {
public:
    RcCommandPtr() = default;
    // Takes a reference to `command` (null gives an empty reference).
    explicit RcCommandPtr(CCommand* command);
    RcCommandPtr(const RcCommandPtr& other);
    RcCommandPtr(RcCommandPtr&& other) noexcept : m_command(std::exchange(other.m_command, nullptr)) {}
    ~RcCommandPtr();

    RcCommandPtr& operator=(const RcCommandPtr& other);
    RcCommandPtr& operator=(RcCommandPtr&& other) noexcept;

    // Holds `command` instead (null empties the reference).
    void reset(CCommand* command = nullptr);

    CCommand* get() const { return m_command; }
    CCommand* operator->() const { return m_command; }
    CCommand& operator*() const { return *m_command; }
    bool isNull() const { return m_command == nullptr; }
    explicit operator bool() const { return m_command != nullptr; }
    bool operator==(const RcCommandPtr& other) const { return m_command == other.m_command; }

    // A private copy of the command (`CCommand::clone`); on an empty
    // reference a Warning line and the assertion, and an empty answer.
    RcCommandPtr clone() const;

private:
    CCommand* m_command{nullptr};
};

}  // namespace USP
