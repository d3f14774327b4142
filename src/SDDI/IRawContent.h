// An object that is an entry's bytes themselves: the devices store and read it as they are, with no object form around them.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace SDDI {

// Handed to a device's reader or writer beside its serialisable form (a
// class that is both), it makes the entry's file exactly these bytes.
class IRawContent {
public:
    // The bytes to store, or to fill from the entry.
    virtual std::string& rawBytes() = 0;

protected:
    ~IRawContent() = default;
};

// An entry's bytes as they are, for a reader to fill (or a writer to store): no object form around them.
class CRawBytes : public SERI::IComplexType, public IRawContent {
public:
    // `className` is the class the store looks the entry up by (a design file is a "CDesign").
    explicit CRawBytes(const char* className = "CRawBytes") : m_className(className) {}
    const char* getClassName() const override { return m_className; }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    std::string& rawBytes() override { return m_bytes; }

private:
    const char* m_className;
    std::string m_bytes;
};

// Makes the file `fileName` exactly `bytes`, all of them or nothing (the file
// stays as it was); true when they are stored.
bool storeRawFile(const std::string& fileName, const std::string& bytes);

}  // namespace SDDI
