// The command factory: creates script commands by their class name.
#pragma once

#include "SERI/IComplexTypeFactory.h"

#include <map>
#include <mutex>
#include <string>

namespace CMDI {

class ICmd;

// Filled during start-up, read afterwards; a lock keeps a late registration
// safe. Class names come from scripts, so an unknown one is an Error line on
// "CMDI" and a null answer (the reader turns it into a failed load), never
// an assertion.
class ICmdFactory : public SERI::IComplexTypeFactory {
public:
    using Creator = ICmd* (*)();

    static ICmdFactory& getInstance();

    // Enters or replaces.
    void registerCreator(const std::string& className, Creator creator);
    bool hasCreator(const std::string& className);

    // A new command the caller owns, or null.
    SERI::IComplexType* create(const char* className) override;
    ICmd* createCommand(const char* className);

private:
    ICmdFactory() = default;

    std::mutex m_lock;
    std::map<std::string, Creator, std::less<>> m_creators;
};

// The creator of a command made with its default constructor.
template <typename T> ICmd* createCommand()
{
    return new T();
}

// Enters the creator of `T`, made with its default constructor, under
// `T::kClassName`.
template <typename T> void registerCommand()
{
    ICmdFactory::getInstance().registerCreator(T::kClassName, &createCommand<T>);
}

}  // namespace CMDI
