// A design file to load: its catalog entry and a reader opened on it, for the embroidery screens.
#pragma once

#include "MSGI/MessageClass.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CatalogRefs.h"
#include "SDDI/CDeviceCatalogReader.h"

#include <cstdint>

namespace EBYI {

// Carries counted references, no attributes: one made by name (a script, a
// host) has neither, and is not delivered (a Warning on "EBYI").
class CMsgEBYLoadStitchData : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYLoadStitchDataSender : public MSGI::IMsgSender {
    public:
        CMsgEBYLoadStitchDataSender() : IMsgSender(&getClassChannel()) {}
        // The reader first, the entry second; the message takes a reference to each.
        std::uint32_t sendMsgEBYLoadStitchData(const SDDI::CDeviceCatalogReaderRef& reader,
                                               const PCC::CCatalogEntryRef& entry);
    };

    class CMsgEBYLoadStitchDataReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYLoadStitchDataReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYLoadStitchData(const CMsgEBYLoadStitchData& message) = 0;
    };

    CMsgEBYLoadStitchData() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYLoadStitchDataReceiver&>(receiver).onMsgEBYLoadStitchData(*this);
    }
    // Only a message with its entry and its reader reaches the receivers.
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    // Counted references for the caller (empty in a message made by name).
    SDDI::CDeviceCatalogReaderRef getReader() const { return m_reader; }
    PCC::CCatalogEntryRef getEntry() const { return m_entry; }

private:
    SDDI::CDeviceCatalogReaderRef m_reader;
    PCC::CCatalogEntryRef m_entry;
};

}  // namespace EBYI
