// "LoadObject": every entry of one object folder of a device with its property set, as XML text after a "LoadResult" head.
#pragma once

#include "ADX/CStorageCommand.h"

#include <cstdint>
#include <string>

namespace ADX {

// "ClassName" (the device), "ObjectName" and "ObjectId" (4-byte integer).
// The object is the first child of the device's root, in descending order
// of upper-cased names, named "ObjectName" exactly or, when an "ObjectId"
// was given, whose 16-bit id is that id. An object that is an entry, not a
// folder, is refused with 7.
class CCmdLoadObject final : public CStorageCommand {
public:
    static constexpr std::int32_t kErrorBadId = 5;

    CCmdLoadObject(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override;
    std::string getName() const override { return "LoadObject"; }
    bool hasStreamedReply() const override { return true; }
    const std::string& getReplyHead() override;
    void writeResponseStream(MMU::CRcPtr<BTI::ITypedWriter> writer) override;

    // The text of an object folder: its id, then each entry's name and properties.
    static std::string describeObjectFolder(const PCC::CCatalogFolderRef& folder);

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;
    void onCatalog(const PCC::CCatalogFolderRef& root) override;
    std::int32_t missingRootCode() const override { return 7; }

private:
    std::string m_device;
    std::string m_objectName;
    std::int32_t m_objectId{0};
    bool m_hasObjectId{false};
    bool m_ready{true};
    std::string m_objectText;
    std::string m_head;
};

}  // namespace ADX
