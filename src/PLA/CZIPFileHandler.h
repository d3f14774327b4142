// Keeps one ZIP container per archive name for the whole run and serialises all access to them.
#pragma once

#include "SERI/IFileContainer.h"
#include "BTI/CMutex.h"
#include "FSAI/IReader.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace PLA {

class CZIPFileContainer;

// Each archive's central directory is read once per run (until the archive
// is released). The handler hands out proxies: every container operation of
// a proxy holds the handler's lock for its duration, and a member reader
// holds it from its creation to its deletion, so ZIP access of other threads
// waits while one thread reads a member. The lock is recursive: the holding
// thread itself may go on opening and reading. Hence a thread holding a
// member reader must not wait for another thread that needs ZIP access.
//
// One handler exists at a time (the persistence manager's). While it
// exists it serves the file-name ending "zip" of the container factory
// (`SERI::IFileContainer::CFactory`), through `openContainer` and
// `releaseContainer`. Proxies and member readers must not outlive it.
class CZIPFileHandler {
public:
    // Registers with the container factory; asserts when a handler exists
    // already ("CZIPFileHandler").
    CZIPFileHandler();
    // Leaves the container factory and deletes every cached container.
    ~CZIPFileHandler();

    CZIPFileHandler(const CZIPFileHandler&) = delete;
    CZIPFileHandler& operator=(const CZIPFileHandler&) = delete;

    // A proxy on the cached container of `archiveName` (names compared byte
    // by byte), made on first use without reading anything yet; empty
    // without a handler.
    static MMU::CRcPtr<SERI::IFileContainer> openContainer(const std::string& archiveName);
    // Closes the cached container of `archiveName`, or every one for an
    // empty name; they stay cached and read their directory again on next use.
    static void releaseContainer(const std::string& archiveName);

    static CZIPFileHandler* getInstance();

    // How many archives are cached.
    std::size_t getContainerCount();
    // How often the central directory of `archiveName` has been read (0
    // when it is not cached).
    std::uint32_t getDirectoryReads(const std::string& archiveName);

private:
    class CZIPFileContainerProxy;
    class CZIPFileReaderProxy;

    BTI::CMutex m_lock;
    std::map<std::string, std::unique_ptr<CZIPFileContainer>> m_containers;
};

}  // namespace PLA
