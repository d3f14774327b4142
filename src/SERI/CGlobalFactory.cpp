/*
 * Keeps a table from class name to creator function and makes objects from it. The static
 * registration calls pass through the one shared instance into the table, where the first creator
 * entered under a name stays. The table is only touched under the lock, and a creator runs after
 * the lock is released.
 */
#include "SERI/CGlobalFactory.h"

#include "SERI/SerialTrace.h"
#include "TCSI/Assert.h"

namespace SERI {

CGlobalFactory& CGlobalFactory::instance()
{
    static CGlobalFactory factory;
    return factory;
}

void CGlobalFactory::registerCreator(const std::string& className, Creator creator)
{
    if (!VXK_CHECK(creator != nullptr, "CGlobalFactory", 16)) {
        return;
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    // An existing entry is left untouched and the result is false, so a duplicate name is reported
    // below without changing the table.
    const bool inserted = m_creators.try_emplace(className, creator).second;
    VXK_CHECK(inserted, "CGlobalFactory", 21);
}

IComplexType* CGlobalFactory::create(const char* className)
{
    Creator creator = nullptr;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        // A null name is looked up as the empty string, because a string compare must not get a
        // null pointer.
        const auto found = m_creators.find(className != nullptr ? className : "");
        if (found != m_creators.end()) {
            creator = found->second;
        }
    }
    if (creator == nullptr) {
        traceSerialError("SERI::CGlobalFactory: no class creator registered for class: ",
                         className != nullptr ? className : "");
        return nullptr;
    }
    // Called without the lock, so a creator that itself uses the factory does not block on the
    // non-recursive mutex.
    return creator();
}

bool CGlobalFactory::hasCreator(const std::string& className)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_creators.find(className) != m_creators.end();
}

std::size_t CGlobalFactory::getCreatorCount()
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_creators.size();
}

void CGlobalFactory::registerType(const char* className, Creator creator)
{
    // The name is tested before the call below turns it into a std::string, which is undefined for
    // a null pointer.
    if (!VXK_CHECK(className != nullptr && creator != nullptr, "CGlobalFactory", 56)) {
        return;
    }
    instance().registerCreator(className, creator);
}

void CGlobalFactory::registerTypes(std::span<const CRegistration> registrations)
{
    for (const CRegistration& registration : registrations) {
        registerType(registration.className, registration.creator);
    }
}

}  // namespace SERI
