/*
 * Makes messages from their class names through one process-wide table of creators. The pooled and
 * the not-pooled factory share that table and differ only in the flag they pass to the creator. A
 * class must be registered before its name can be created; an unknown name gives null and an Error
 * line.
 */
#include "MSGI/IMsgFactory.h"

#include "MSGI/IMessage.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <map>
#include <mutex>
#include <string>

namespace MSGI {

namespace {

struct SCreatorTable {
    std::mutex mutex;
    // The transparent comparison lets `find` take a `std::string_view`; with the default one that
    // lookup would not compile.
    std::map<std::string, IMsgFactory::Creator, std::less<>> creators;
};

SCreatorTable& getTable()
{
    // Built on first use, so a creator can be registered during static initialisation, whatever
    // the order of the source files.
    static SCreatorTable table;
    return table;
}

}  // namespace

IMsgFactory* IMsgFactory::getInstance()
{
    static IMsgFactory factory;
    return &factory;
}

void IMsgFactory::registerCreator(const char* className, Creator creator)
{
    // A null creator is never stored, so null from `getCreator` always means that nothing is
    // registered.
    if (className == nullptr || creator == nullptr) {
        return;
    }
    SCreatorTable& table = getTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    // The key is a copy of the name, and a second registration of the same name replaces the
    // first.
    table.creators[className] = creator;
}

IMsgFactory::Creator IMsgFactory::getCreator(const char* className)
{
    if (className == nullptr) {
        return nullptr;
    }
    SCreatorTable& table = getTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    const auto found = table.creators.find(std::string_view(className));
    return found != table.creators.end() ? found->second : nullptr;
}

SERI::IComplexType* IMsgFactory::create(const char* className)
{
    return createMessage(className);
}

IMessage* IMsgFactory::createMessage(const char* className)
{
    return createFromTable(className, true);
}

IMessage* IMsgFactory::createFromTable(const char* className, bool pooled)
{
    const Creator creator = getCreator(className);
    if (creator == nullptr) {
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::MSGI, TCSI::kError)) {
            TCSI::openTraceLine(TCSI::Channel::MSGI, TCSI::kError, TCSI::kDefault)
                ->writeText("MSGI::IMsgFactory: no class creator registered for class: ")
                .writeText(className != nullptr ? className : "");
        }
        return nullptr;
    }
    // The table's lock is already released here, so a creator may itself use the factory without
    // blocking on the non-recursive mutex.
    return creator(pooled);
}

IMsgFactory::IMsgFactoryNotPooled* IMsgFactory::IMsgFactoryNotPooled::getInstance()
{
    static IMsgFactoryNotPooled factory;
    return &factory;
}

SERI::IComplexType* IMsgFactory::IMsgFactoryNotPooled::create(const char* className)
{
    return createMessage(className);
}

IMessage* IMsgFactory::IMsgFactoryNotPooled::createMessage(const char* className)
{
    return IMsgFactory::createFromTable(className, false);
}

}  // namespace MSGI
