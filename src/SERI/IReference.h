// A link to another stored object: written as its alias and the target's object id.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace SERI {

// Reading or writing a reference registers it in the streamer's object
// list; after the main object, `streamObjectList` writes the targets, or
// creates them with `createTarget` and reads them.
class IReference : public IComplexType {
public:
    IReference(std::string className, std::string alias);

    IInputStreamer& read(IInputStreamer& in) override;
    const char* getClassName() const override { return m_className.c_str(); }
    IOutputStreamer& write(IOutputStreamer& out) override;
    // "Alias" and "ObjectId" (the target's), both mandatory.
    void describe(ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    virtual IComplexType* getTarget() const { return m_target; }
    // A new empty object to read the target into, or null.
    virtual IComplexType* createTarget() = 0;
    // Takes the target's object id when it is not null. The reference does
    // not own the target; `deleteTarget` deletes it.
    virtual void setTarget(IComplexType* target);
    virtual void deleteTarget();

    const std::string& getAlias() const { return m_alias; }
    std::uint16_t getTargetObjectId() const { return m_targetObjectId; }

private:
    std::string m_className;
    std::uint16_t m_objectId{0};
    IComplexType* m_target{nullptr};
    std::string m_alias;
    std::uint16_t m_targetObjectId{0};
};

}  // namespace SERI
