/*
 * Carries out the deep copy behind copying and assigning a command list, and the two pops that
 * hand an entry's reference over to the caller.
 */
#include "USP/CCommandList.h"

#include "USP/CCommand.h"

#include <utility>

namespace USP {

CCommandList::CCommandList(const CCommandList& other)
{
    cloneEntries(other.m_entries, m_entries);
}

CCommandList& CCommandList::operator=(const CCommandList& other)
{
    if (this != &other) {
        // The clones are gathered in a local list first, so a clone that throws leaves the present
        // entries as they were; only then does the finished list replace them.
        Entries copies;
        cloneEntries(other.m_entries, copies);
        m_entries = std::move(copies);
    }
    return *this;
}

RcCommandPtr CCommandList::popFront()
{
    if (m_entries.empty()) {
        return RcCommandPtr();
    }
    RcCommandPtr command = std::move(m_entries.front());
    m_entries.pop_front();
    return command;
}

RcCommandPtr CCommandList::popBack()
{
    if (m_entries.empty()) {
        return RcCommandPtr();
    }
    RcCommandPtr command = std::move(m_entries.back());
    m_entries.pop_back();
    return command;
}

void CCommandList::cloneEntries(const Entries& source, Entries& target)
{
    for (const RcCommandPtr& command : source) {
        target.push_back(command.isNull() ? RcCommandPtr() : command.clone());
    }
}

}  // namespace USP
