/*
 * Serves "zip" archives to the container factory and lets one thread at a time work on them. The
 * factory calls static functions, which find the handler through `g_slot`, look up or make the
 * archive's container in the map and return a proxy on it. The proxy locks the handler around each
 * call, and opening a member wraps the reader in a second proxy that goes on holding the lock.
 */
#include "PLA/CZIPFileHandler.h"

#include "PLA/CZIPFileContainer.h"
#include "OSSI/CInstanceSlot.h"

#include <utility>

namespace PLA {

namespace {

OSSI::CInstanceSlot<CZIPFileHandler> g_slot{"CZIPFileHandler", 24};
constexpr const char* kEnding = "zip";

}  // namespace

// A member reader that keeps the handler locked while it exists.
class CZIPFileHandler::CZIPFileReaderProxy : public FSAI::IReader {
public:
    CZIPFileReaderProxy(CZIPFileHandler& handler, MMU::CRcPtr<FSAI::IReader> reader)
        : m_guard(handler.m_lock), m_reader(std::move(reader))
    {
    }

    std::int32_t tell() override { return m_reader->tell(); }
    bool isGood() override { return m_reader->isGood(); }
    std::int32_t read(void* buffer, std::int32_t count) override { return m_reader->read(buffer, count); }
    std::int32_t seek(std::int32_t offset, std::int32_t origin) override { return m_reader->seek(offset, origin); }

private:
    // Declared first: released after the reader is gone.
    BTI::CMutexGuard m_guard;
    MMU::CRcPtr<FSAI::IReader> m_reader;
};

// A cached container used under the handler's lock.
class CZIPFileHandler::CZIPFileContainerProxy : public SERI::IFileContainer {
public:
    CZIPFileContainerProxy(CZIPFileHandler& handler, CZIPFileContainer& container)
        : m_handler(handler), m_container(container)
    {
    }

    void close() override
    {
        BTI::CMutexGuard guard(m_handler.m_lock);
        m_container.close();
    }
    std::uint32_t getMemberSize(const std::string& name) override
    {
        BTI::CMutexGuard guard(m_handler.m_lock);
        return m_container.getMemberSize(name);
    }
    FSAI::CFileEnumeratorRef createEnumerator(const std::string& pattern) override
    {
        BTI::CMutexGuard guard(m_handler.m_lock);
        return m_container.createEnumerator(pattern);
    }
    MMU::CRcPtr<FSAI::IReader> openMember(const std::string& name) override
    {
        BTI::CMutexGuard guard(m_handler.m_lock);
        MMU::CRcPtr<FSAI::IReader> reader = m_container.openMember(name);
        if (reader.isNull()) {
            return {};
        }
        // Made while `guard` is still held, so the thread locks a second time and no other thread
        // gets in between opening the member and the reader's own lock. This needs the lock to be
        // recursive.
        return MMU::CRcPtr<FSAI::IReader>(new CZIPFileReaderProxy(m_handler, reader));
    }
    bool isValid() override
    {
        BTI::CMutexGuard guard(m_handler.m_lock);
        return m_container.isValid();
    }

private:
    // Plain references that keep nothing alive; the handler owns the container.
    CZIPFileHandler& m_handler;
    CZIPFileContainer& m_container;
};

CZIPFileHandler::CZIPFileHandler()
{
    // A handler that does not get the slot never registers and leaves the first one's registration
    // alone.
    if (!g_slot.set(this)) {
        return;
    }
    SERI::IFileContainer::CFactory::instance().registerContainerType(kEnding, &openContainer, &releaseContainer);
}

CZIPFileHandler::~CZIPFileHandler()
{
    // Only the handler in the slot unregisters. It leaves the factory before the containers are
    // deleted, so that the factory no longer asks for proxies on them.
    if (g_slot.releaseIf(this)) {
        SERI::IFileContainer::CFactory::instance().unregisterContainerType(kEnding);
    }
    BTI::CMutexGuard guard(m_lock);
    m_containers.clear();
}

CZIPFileHandler* CZIPFileHandler::getInstance()
{
    return g_slot.find();
}

MMU::CRcPtr<SERI::IFileContainer> CZIPFileHandler::openContainer(const std::string& archiveName)
{
    CZIPFileHandler* handler = g_slot.find();
    if (handler == nullptr) {
        return {};
    }
    BTI::CMutexGuard guard(handler->m_lock);
    // A new name adds a null entry, filled just below. The container is held by pointer and stays
    // put when the map grows, so proxies can refer to it.
    std::unique_ptr<CZIPFileContainer>& container = handler->m_containers[archiveName];
    if (!container) {
        container = std::make_unique<CZIPFileContainer>(archiveName);
    }
    return MMU::CRcPtr<SERI::IFileContainer>(new CZIPFileContainerProxy(*handler, *container));
}

void CZIPFileHandler::releaseContainer(const std::string& archiveName)
{
    CZIPFileHandler* handler = g_slot.find();
    if (handler == nullptr) {
        return;
    }
    BTI::CMutexGuard guard(handler->m_lock);
    if (archiveName.empty()) {
        for (auto& [name, container] : handler->m_containers) {
            // Closed, not erased: proxies handed out earlier still refer to these containers and
            // would be left dangling.
            container->close();
        }
        return;
    }
    if (const auto found = handler->m_containers.find(archiveName); found != handler->m_containers.end()) {
        found->second->close();
    }
}

std::size_t CZIPFileHandler::getContainerCount()
{
    BTI::CMutexGuard guard(m_lock);
    return m_containers.size();
}

std::uint32_t CZIPFileHandler::getDirectoryReads(const std::string& archiveName)
{
    BTI::CMutexGuard guard(m_lock);
    const auto found = m_containers.find(archiveName);
    // The count lives in the container and survives a release: use, release and use again give 2.
    return found != m_containers.end() ? found->second->getDirectoryReads() : 0;
}

}  // namespace PLA
