/*
 * Keeps pointers to the living channels in one vector and guards every access to it with one
 * mutex. Channels enter and leave through their constructor and destructor; the other calls search
 * or walk the list under the same lock. Levels are changed in the channels' own atomics, which is
 * why the level test before a trace line needs no lock.
 */
#include "TCSI/CTraceChannelRegistry.h"

#include "TCSI/CTraceChannel.h"
#include "BTI/CMutex.h"
#include "BTI/ITypedWriter.h"

#include <algorithm>
#include <vector>

namespace TCSI {

namespace {

// The channels are not owned: an entry is an address that the channel's destructor takes out
// again.
struct SRegistry {
    BTI::CMutex lock;
    std::vector<CTraceChannel*> channels;
};

// Made by the first channel (during static initialisation) and kept to the
// very end of the process, so that channels of objects destroyed late at exit
// still find it.
SRegistry& registry()
{
    // The language runs this initialisation once, even when two threads arrive together.
    static SRegistry* instance = new SRegistry;
    return *instance;
}

// Takes no lock itself; the caller must hold `reg.lock` for the whole search.
CTraceChannel* findUnlocked(const SRegistry& reg, std::uint32_t id)
{
    for (CTraceChannel* channel : reg.channels) {
        if (channel->getId() == id) {
            return channel;
        }
    }
    return nullptr;
}

}  // namespace

void CTraceChannelRegistry::add(CTraceChannel& channel)
{
    SRegistry& reg = registry();
    BTI::CMutexGuard guard(reg.lock);
    reg.channels.push_back(&channel);
}

void CTraceChannelRegistry::remove(CTraceChannel& channel)
{
    SRegistry& reg = registry();
    BTI::CMutexGuard guard(reg.lock);
    auto found = std::find(reg.channels.begin(), reg.channels.end(), &channel);
    if (found != reg.channels.end()) {
        // Closes the gap instead of moving the last entry into it, since first-match lookup and
        // the written list rely on registration order.
        reg.channels.erase(found);
    }
}

const char* CTraceChannelRegistry::getTraceChannelName(std::uint32_t id)
{
    SRegistry& reg = registry();
    BTI::CMutexGuard guard(reg.lock);
    const CTraceChannel* channel = findUnlocked(reg, id);
    return channel != nullptr ? channel->getName() : "???";
}

CTraceChannel* CTraceChannelRegistry::findChannel(std::uint32_t id)
{
    SRegistry& reg = registry();
    BTI::CMutexGuard guard(reg.lock);
    // The lock covers the search only, not what the caller does with the channel afterwards.
    return findUnlocked(reg, id);
}

void CTraceChannelRegistry::resetTraceLevels()
{
    SRegistry& reg = registry();
    BTI::CMutexGuard guard(reg.lock);
    for (CTraceChannel* channel : reg.channels) {
        channel->setCurrentLevel(channel->getDefaultLevel());
    }
}

void CTraceChannelRegistry::setTraceLevel(std::uint32_t id, std::int32_t level)
{
    SRegistry& reg = registry();
    BTI::CMutexGuard guard(reg.lock);
    CTraceChannel* channel = findUnlocked(reg, id);
    if (channel != nullptr) {
        channel->setCurrentLevel(level);
    }
}

void CTraceChannelRegistry::setAllTraceLevels(std::int32_t level)
{
    SRegistry& reg = registry();
    BTI::CMutexGuard guard(reg.lock);
    for (CTraceChannel* channel : reg.channels) {
        channel->setCurrentLevel(level);
    }
}

void CTraceChannelRegistry::writeTraceChannels(BTI::ITypedWriter& writer)
{
    SRegistry& reg = registry();
    BTI::CMutexGuard guard(reg.lock);
    // The writer runs under the lock, so a slow one holds up lookups and registrations of other
    // threads.
    for (const CTraceChannel* channel : reg.channels) {
        writer.writeULong(channel->getId());
        writer.writeText(channel->getName());
        // A negative level goes out as its unsigned pattern: -1 becomes 4294967295.
        writer.writeULong(static_cast<std::uint32_t>(channel->getCurrentLevel()));
    }
}

std::uint32_t CTraceChannelRegistry::getChannelCount()
{
    SRegistry& reg = registry();
    BTI::CMutexGuard guard(reg.lock);
    return static_cast<std::uint32_t>(reg.channels.size());
}

}  // namespace TCSI
