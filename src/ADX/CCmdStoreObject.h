// "StoreObject": the host sends an object text back, and every entry of the named object folder takes the property set the text holds for it.
#pragma once

#include "ADX/CStorageCommand.h"

#include <string>

namespace ADX {

// "ClassName" (the device) and "ObjectName" (a folder in the device's root,
// named exactly); the object text follows the argument records up to the end
// of the request and is read in the constructor, on the service's thread.
// An entry without an item in the text, or whose item does not read, keeps
// its properties. An object that is an entry, not a folder, is refused with 7.
class CCmdStoreObject final : public CStorageCommand {
public:
    CCmdStoreObject(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override;
    std::string getName() const override { return "StoreObject"; }

    // The property-set text of the item of `name` in `objectText` (from its
    // "<Content" up to the "<" of its last "</ParameterSet>"); empty when the
    // item or one of its marks is missing.
    static std::string findPropertyText(const std::string& objectText, const std::string& name);

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;
    void onCatalog(const PCC::CCatalogFolderRef& root) override;
    std::int32_t missingRootCode() const override { return 7; }

private:
    static constexpr std::int32_t kRequestChange = kFirstOwnRequest;

    std::string m_device;
    std::string m_objectName;
    std::string m_objectText;
};

}  // namespace ADX
