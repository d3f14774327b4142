// "LoadFile": the bytes of one catalog entry after a "LoadResult" head that describes it.
#pragma once

#include "ADX/CDesignData.h"
#include "ADX/CFileCommand.h"

#include <string>

namespace ADX {

// "Path": device, folders (matched exactly) and the entry's name (matched
// without regard to case; the head names the entry as stored). The head
// carries the entry's type, read-only flag and, when it has one, its
// design information (property 79).
class CCmdLoadFile final : public CFileCommand {
public:
    CCmdLoadFile(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    std::string getName() const override { return "LoadFile"; }
    bool hasStreamedReply() const override { return true; }
    const std::string& getReplyHead() override { return m_head; }
    void writeResponseStream(MMU::CRcPtr<BTI::ITypedWriter> writer) override;

protected:
    void onEntry(const PCC::CCatalogFolderRef& folder, const PCC::CCatalogNodeRef& entry) override;
    void onOwnAnswer(std::int32_t request, SStorageAnswer& answer) override;

private:
    static constexpr std::int32_t kRequestReader = kFirstOwnRequest;

    PCC::CCatalogNodeRef m_entry;
    CDesignData m_data;
    std::string m_head;
};

}  // namespace ADX
