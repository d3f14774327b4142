/*
 * Keeps a table from file-name endings to open and release functions and resolves
 * "container|member" paths through it. `openFile` splits the path, `openContainer` finds the kind
 * by its ending, and the container then supplies the reader. Table access happens under one lock,
 * which is let go before a registered function is called.
 */
#include "SERI/IFileContainer.h"

#include "SERI/SerialTrace.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace SERI {

namespace {

// The cast to `unsigned char` is needed because `std::tolower` is undefined for negative values
// other than `EOF`.
std::string toLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

}  // namespace

IFileContainer::CFactory& IFileContainer::CFactory::instance()
{
    static CFactory factory;
    return factory;
}

// For "a.b.zip" the last dot is at 3, so `substr(4)` gives "zip". A name that ends in a dot has an
// empty ending.
std::string IFileContainer::CFactory::getEnding(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return toLower(dot == std::string::npos ? name : name.substr(dot + 1));
}

void IFileContainer::CFactory::registerContainerType(const std::string& ending, OpenFunction open,
                                                     ReleaseFunction release)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    // `try_emplace` leaves an existing entry untouched, so a second registration changes nothing
    // and only fails the check below.
    const auto [entry, inserted] = m_types.try_emplace(toLower(ending), CType{open, release});
    (void)entry;
    VXK_CHECK(inserted, "IFileContainer", 41);
}

void IFileContainer::CFactory::unregisterContainerType(const std::string& ending)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    m_types.erase(toLower(ending));
}

// Expects `ending` in lower case, as `getEnding` returns it. The entry is copied out so that the
// caller can use it after the lock is released, even if the ending is unregistered meanwhile.
bool IFileContainer::CFactory::findType(const std::string& ending, CType& type)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    const auto found = m_types.find(ending);
    if (found == m_types.end()) {
        return false;
    }
    type = found->second;
    return true;
}

MMU::CRcPtr<IFileContainer> IFileContainer::CFactory::openContainer(const std::string& containerName)
{
    CType type;
    if (!findType(getEnding(containerName), type) || type.open == nullptr) {
        return {};
    }
    MMU::CRcPtr<IFileContainer> container = type.open(containerName);
    if (container.isNull() || !container->isValid()) {
        return {};
    }
    return container;
}

// Collects the functions under the lock and calls them after it. `std::mutex` is not recursive, so
// a release function that came back to this factory while the lock was held would deadlock.
void IFileContainer::CFactory::releaseContainer(const std::string& containerName)
{
    std::vector<ReleaseFunction> releases;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (containerName.empty()) {
            for (const auto& [ending, type] : m_types) {
                releases.push_back(type.release);
            }
        } else if (const auto found = m_types.find(getEnding(containerName)); found != m_types.end()) {
            releases.push_back(found->second.release);
        }
    }
    for (ReleaseFunction release : releases) {
        if (release != nullptr) {
            release(containerName);
        }
    }
}

MMU::CRcPtr<FSAI::IReader> IFileContainer::CFactory::openFile(const std::string& path)
{
    // Only the first bar separates the container: in "a.zip|b|c.xml" it is at 5, leaving
    // "b|c.xml", from which the loop drops the second bar. "a.zip|" asks for a member with an
    // empty name.
    const std::size_t bar = path.find('|');
    if (bar == std::string::npos) {
        return {};
    }
    const std::string containerName = path.substr(0, bar);
    std::string member;
    for (const char c : path.substr(bar + 1)) {
        if (c != '|') {
            member.push_back(c);
        }
    }
    MMU::CRcPtr<IFileContainer> container = openContainer(containerName);
    if (container.isNull()) {
        traceSerialError("IFileContainer: no readable container ", containerName + " for " + path);
        return {};
    }
    MMU::CRcPtr<FSAI::IReader> reader = container->openMember(member);
    if (reader.isNull()) {
        traceSerialError("IFileContainer: no member ", member + " in " + containerName);
    }
    return reader;
}

}  // namespace SERI
