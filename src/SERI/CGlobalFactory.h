// The process-wide factory of serialisable objects by class name.
#pragma once

#include "SERI/IComplexTypeFactory.h"

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>

namespace SERI {

// The data types register at start-up (one more when the sewing processor
// is first made); the table is locked so that a late registration is safe
// against readers on other threads. Class names come from files, so an
// unknown one is an Error line and no object, never an assertion: the
// reader that asked turns it into a format error.
class CGlobalFactory : public IComplexTypeFactory {
public:
    // A new object of the class, owned by the caller.
    using Creator = IComplexType* (*)();

    // One line of a registration list.
    class CRegistration {
    public:
        const char* className{nullptr};
        Creator creator{nullptr};
    };

    // Made on first use, destroyed at process exit.
    static CGlobalFactory& instance();

    // A class name registered already is reported through the assertion
    // function ("CGlobalFactory"); the first creator stays.
    void registerCreator(const std::string& className, Creator creator);
    // Null (with the Error "SERI::CGlobalFactory: no class creator registered
    // for class: " and the name) when the class has no creator.
    IComplexType* create(const char* className) override;
    bool hasCreator(const std::string& className);
    std::size_t getCreatorCount();

    // The start-up's registration: a null creator is reported through the
    // assertion function ("CGlobalFactory") and not registered.
    static void registerType(const char* className, Creator creator);
    // Registers every line of `registrations`.
    static void registerTypes(std::span<const CRegistration> registrations);

private:
    CGlobalFactory() = default;

    std::mutex m_lock;
    std::map<std::string, Creator, std::less<>> m_creators;
};

// The creator of a class that is made with its default constructor:
// `CGlobalFactory::registerType("CStepTable", &createInstance<PDU::CStepTable>)`.
template <typename T> IComplexType* createInstance()
{
    return new T();
}

}  // namespace SERI
