// Creates message objects by their class-name string, from the class pools or from the heap.
#pragma once

#include "SERI/IComplexTypeFactory.h"

namespace MSGI {

class IMessage;

// Scripts, the host link and persistence build messages by name. Each
// message class registers its creator once during start-up; both factories
// share the one table. Class names come from outside, so an unknown name is
// an Error line on "MSGI" and a null answer, never an assertion.
class IMsgFactory : public SERI::IComplexTypeFactory {
public:
    // Makes a new message with count 0 and default fields; `pooled` chooses
    // the class's pool or the heap.
    using Creator = IMessage* (*)(bool pooled);

    // The factory that creates from the class pools.
    static IMsgFactory* getInstance();

    // Enters or replaces the creator of `className` (static text).
    static void registerCreator(const char* className, Creator creator);
    // Null when none is registered.
    static Creator getCreator(const char* className);

    // A new pooled message of `className`, or null.
    SERI::IComplexType* create(const char* className) override;
    IMessage* createMessage(const char* className);

    // The factory that creates on the heap (messages kept outside the pools' budget).
    class IMsgFactoryNotPooled : public SERI::IComplexTypeFactory {
    public:
        static IMsgFactoryNotPooled* getInstance();

        SERI::IComplexType* create(const char* className) override;
        IMessage* createMessage(const char* className);

    private:
        IMsgFactoryNotPooled() = default;
    };

private:
    IMsgFactory() = default;

    static IMessage* createFromTable(const char* className, bool pooled);
};

}  // namespace MSGI
