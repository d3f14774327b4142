// A doubly linked list of counted command references; a copy of the whole list clones every command.
#pragma once

#include "USP/RcCommandPtr.h"

#include <cstddef>
#include <list>

namespace USP {

// The history of the command supply and the lists exchanged with the
// processor. Adding, removing and moving single entries only changes the
// commands' counts; copying or assigning a whole list gives a list of
// private copies that shares no command with the source.
class CCommandList {
public:
    using Entries = std::list<RcCommandPtr>;
    using iterator = Entries::iterator;
    using const_iterator = Entries::const_iterator;

    CCommandList() = default;
    CCommandList(const CCommandList& other);
    CCommandList(CCommandList&& other) noexcept = default;
    CCommandList& operator=(const CCommandList& other);
    CCommandList& operator=(CCommandList&& other) noexcept = default;
    ~CCommandList() = default;

    void pushBack(const RcCommandPtr& command) { m_entries.push_back(command); }
    void pushFront(const RcCommandPtr& command) { m_entries.push_front(command); }
    // Empty references on an empty list.
    RcCommandPtr popFront();
    RcCommandPtr popBack();
    RcCommandPtr front() const { return m_entries.empty() ? RcCommandPtr() : m_entries.front(); }
    RcCommandPtr back() const { return m_entries.empty() ? RcCommandPtr() : m_entries.back(); }
    iterator insert(const_iterator position, const RcCommandPtr& command)
    {
        return m_entries.insert(position, command);
    }
    iterator erase(const_iterator position) { return m_entries.erase(position); }
    // Moves the entries of `other` before `position`, without copying a command.
    void splice(const_iterator position, CCommandList& other) { m_entries.splice(position, other.m_entries); }
    // Moves the one entry `element` of `other` before `position`; neither the
    // command nor the list's node is copied.
    void splice(const_iterator position, CCommandList& other, const_iterator element)
    {
        m_entries.splice(position, other.m_entries, element);
    }
    void clear() { m_entries.clear(); }

    std::size_t size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.empty(); }
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    // Clones of the commands of `source`; an empty entry stays empty.
    static void cloneEntries(const Entries& source, Entries& target);

    Entries m_entries;
};

}  // namespace USP
