// An attribute bound to one member of a simple type (number, bool, string, byte array).
#pragma once

#include "SERI/ISerializable.h"

#include <string>

namespace SERI {

class IStreamer;

// Built on the stack inside `describe`; never owns its member. The alias is
// empty unless a reader found one on the attribute's element and stored a
// clone of the attribute with it in the streamer's alias list.
class ISimpleAttribute : public ISerializable {
public:
    // `name` is not copied: it must be a string constant.
    explicit ISimpleAttribute(const char* name) : m_name(name) {}

    const char* getName() const override { return m_name; }

    void accept(IStreamer& streamer);
    // A heap copy bound to the same member, or null when the kind cannot be
    // cloned.
    virtual ISimpleAttribute* clone() const { return nullptr; }
    // Whether the member equals the attribute's default; writers that can
    // leave attributes out skip those.
    virtual bool isDefault() const { return false; }
    virtual bool isMandatory() const = 0;

    const std::string& getAlias() const { return m_alias; }
    void setAlias(const std::string& alias) { m_alias = alias; }

protected:
    ISimpleAttribute(const ISimpleAttribute&) = default;
    ISimpleAttribute& operator=(const ISimpleAttribute&) = default;

private:
    const char* m_name{nullptr};
    std::string m_alias;
};

}  // namespace SERI
