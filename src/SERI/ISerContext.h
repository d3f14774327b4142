// The attribute sink that an object's `describe` hands its attributes to.
#pragma once

#include <cstdint>
#include <string>

namespace SERI {

class CComplexAttribute;
class ICollectionAttribute;
class IComplexType;
class ISimpleAttribute;

// Dialects a `describe` may branch on.
enum SerDialect : std::int32_t {
    kDialectDefault = 0,
    // File-dialect reader on a document whose top element is "root".
    kDialectFileRoot = 1,
    // File-dialect writer: map entries are wrapped in "e" elements.
    kDialectFileWriter = 2,
};

// A sink lives from the streamer's `beginObject` to the matching `endObject`.
// Attributes are built on the stack inside `describe`, so the rvalue forms
// let a class write `context.streamSimpleAttribute(CSimpleAttribute("X", m_x));`.
class ISerContext {
public:
    virtual ~ISerContext() = default;

    virtual std::int32_t getDialect() const { return kDialectDefault; }
    // Whether the element being read still has an unread child `name`; only
    // the file-dialect reader knows.
    virtual bool hasElement(const char* /*name*/) const { return false; }
    // The name of the first unread child of the element being read, or
    // empty; only the file-dialect reader knows.
    virtual std::string getNextElementName() const { return {}; }

    virtual void streamComplexType(IComplexType& object) = 0;
    virtual void streamCollection(ICollectionAttribute& collection) = 0;
    virtual void streamComplexAttribute(CComplexAttribute& attribute) = 0;
    virtual void streamSimpleAttribute(ISimpleAttribute& attribute) = 0;

    void streamCollection(ICollectionAttribute&& collection) { streamCollection(collection); }
    void streamComplexAttribute(CComplexAttribute&& attribute) { streamComplexAttribute(attribute); }
    void streamSimpleAttribute(ISimpleAttribute&& attribute) { streamSimpleAttribute(attribute); }
};

}  // namespace SERI
