// The framework events of the shared screens (file browser, knob mapper, sound player, message boxes): made on the heap unless pooled; counted parameters and messages are held by the event until it is destroyed, texts are copied.
#pragma once

#include "UICUtil/UICUtilEventIds.h"

#include "MMU/PooledClass.h"
#include "MSGI/CMsgRef.h"
#include "SDDI/CCountedParamSet.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "PCC/CCatalogNode.h"
#include "PCC/CatalogRefs.h"
#include "PARI/CParameter.h"
#include "UICI/UICIEvents.h"
#include "oxf/OMEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace SDDI {
class ILogicDevice;
}

namespace UICI {
class CMsgUICMessageBoxShow;
}

namespace UICUtil {

class CNodePresentationModel;

// An event without data.
#define UICUTIL_PLAIN_EVENT(name)                                   \
    class name : public OMEvent {                                   \
    public:                                                         \
        name() : OMEvent(name##Id) {}                               \
        const char* getClassName() const override { return #name; } \
    }

UICUTIL_PLAIN_EVENT(evUICUtilTerminate);
UICUTIL_PLAIN_EVENT(evUICUtilDevicePassivated);
UICUTIL_PLAIN_EVENT(evUICUtilDeviceActivated);
UICUTIL_PLAIN_EVENT(evUICUtilSDError);
UICUTIL_PLAIN_EVENT(evUICUtilSDSuccess);
UICUTIL_PLAIN_EVENT(evUICUtilSDMakeUniqueEntryName);
UICUTIL_PLAIN_EVENT(evUICUtilSDDeleteAllCatalogEntries);
UICUTIL_PLAIN_EVENT(evUICUtilFinished);
UICUTIL_PLAIN_EVENT(evUICUtilSDEmptyAllCatalogEntries);
UICUTIL_PLAIN_EVENT(evUICUtilTestSoundOn);
UICUTIL_PLAIN_EVENT(evUICUtilTestSoundOff);
UICUTIL_PLAIN_EVENT(evUICUtilSDDeleteAllCatalogEntriesRecursively);

#undef UICUTIL_PLAIN_EVENT

// The browser's life-cycle steps; the token (may be null) is held by the event.
class evUICUtilInitialize : public UICI::evUICITokenEvent {
public:
    explicit evUICUtilInitialize(UICI::CUIConfirmationToken* token) : evUICITokenEvent(evUICUtilInitializeId, token) {}
    const char* getClassName() const override { return "evUICUtilInitialize"; }
};

class evUICUtilDeinitialize : public UICI::evUICITokenEvent {
public:
    explicit evUICUtilDeinitialize(UICI::CUIConfirmationToken* token) : evUICITokenEvent(evUICUtilDeinitializeId, token)
    {
    }
    const char* getClassName() const override { return "evUICUtilDeinitialize"; }
};

// One knob increment for the knob mapper; from the pool
// "evUICUtilMIEValueChanged" of 30 blocks (the heap once they are used up).
class evUICUtilMIEValueChanged : public OMEvent {
public:
    MMU_POOLED_CLASS();
    static constexpr std::uint32_t kPoolBlocks = 30;

    explicit evUICUtilMIEValueChanged(std::int32_t increment)
        : OMEvent(evUICUtilMIEValueChangedId), m_increment(increment)
    {
    }
    const char* getClassName() const override { return "evUICUtilMIEValueChanged"; }
    std::int32_t increment() const { return m_increment; }

private:
    std::int32_t m_increment;
};

class evUICUtilSDAcquire : public OMEvent {
public:
    // `name` is the caller's constant text, not copied.
    evUICUtilSDAcquire(const char* name, const PARI::CParameterRef& start, bool notify)
        : OMEvent(evUICUtilSDAcquireId), m_name(name), m_start(start), m_notify(notify)
    {
    }
    const char* getClassName() const override { return "evUICUtilSDAcquire"; }
    const char* name() const { return m_name; }
    const PARI::CParameterRef& start() const { return m_start; }
    bool notify() const { return m_notify; }

private:
    const char* m_name{nullptr};
    PARI::CParameterRef m_start;
    bool m_notify{false};
};

class evUICUtilSDReceiveDevice : public OMEvent {
public:
    explicit evUICUtilSDReceiveDevice(SDDI::ILogicDevice* device)
        : OMEvent(evUICUtilSDReceiveDeviceId), m_device(device)
    {
    }
    const char* getClassName() const override { return "evUICUtilSDReceiveDevice"; }
    SDDI::ILogicDevice* device() const { return m_device; }

private:
    SDDI::ILogicDevice* m_device{nullptr};
};

// The events that carry one catalog node.
class evUICUtilNodeEvent : public OMEvent {
public:
    evUICUtilNodeEvent(OMEventId id, const PCC::CCatalogNodeRef& node) : OMEvent(id), m_node(node) {}
    const PCC::CCatalogNodeRef& node() const { return m_node; }

private:
    PCC::CCatalogNodeRef m_node;
};

#define UICUTIL_NODE_EVENT(name)                                                                \
    class name : public evUICUtilNodeEvent {                                                    \
    public:                                                                                     \
        explicit name(const PCC::CCatalogNodeRef& node) : evUICUtilNodeEvent(name##Id, node) {} \
        const char* getClassName() const override { return #name; }                             \
    }

UICUTIL_NODE_EVENT(evUICUtilPCCReceiveFolder);
UICUTIL_NODE_EVENT(evUICUtilSDOpenCatalogEntryReader);
UICUTIL_NODE_EVENT(evUICUtilPCCOpenFolder);
UICUTIL_NODE_EVENT(evUICUtilPCCCatalogChanged);
UICUTIL_NODE_EVENT(evUICUtilPCCReceiveEntry);
UICUTIL_NODE_EVENT(evUICUtilSDOpenCatalogEntryWriter);

#undef UICUTIL_NODE_EVENT

class evUICUtilSDReceiveReader : public OMEvent {
public:
    explicit evUICUtilSDReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader)
        : OMEvent(evUICUtilSDReceiveReaderId), m_reader(reader)
    {
    }
    const char* getClassName() const override { return "evUICUtilSDReceiveReader"; }
    const SDDI::CDeviceCatalogReaderRef& reader() const { return m_reader; }

private:
    SDDI::CDeviceCatalogReaderRef m_reader;
};

class evUICUtilSDReceiveWriter : public OMEvent {
public:
    explicit evUICUtilSDReceiveWriter(const SDDI::CDeviceCatalogWriterRef& writer)
        : OMEvent(evUICUtilSDReceiveWriterId), m_writer(writer)
    {
    }
    const char* getClassName() const override { return "evUICUtilSDReceiveWriter"; }
    const SDDI::CDeviceCatalogWriterRef& writer() const { return m_writer; }

private:
    SDDI::CDeviceCatalogWriterRef m_writer;
};

class evUICUtilSDCreateCatalogEntry : public OMEvent {
public:
    evUICUtilSDCreateCatalogEntry(std::string name, const SDDI::CCountedParamSetRef& properties)
        : OMEvent(evUICUtilSDCreateCatalogEntryId), m_name(std::move(name)), m_properties(properties)
    {
    }
    const char* getClassName() const override { return "evUICUtilSDCreateCatalogEntry"; }
    const std::string& name() const { return m_name; }
    const SDDI::CCountedParamSetRef& properties() const { return m_properties; }

private:
    std::string m_name;
    SDDI::CCountedParamSetRef m_properties;
};

// A copied name: the entry to delete, or the unique name the device made.
class evUICUtilNameEvent : public OMEvent {
public:
    evUICUtilNameEvent(OMEventId id, std::string name) : OMEvent(id), m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

class evUICUtilSDDeleteCatalogEntry : public evUICUtilNameEvent {
public:
    explicit evUICUtilSDDeleteCatalogEntry(std::string name)
        : evUICUtilNameEvent(evUICUtilSDDeleteCatalogEntryId, std::move(name))
    {
    }
    const char* getClassName() const override { return "evUICUtilSDDeleteCatalogEntry"; }
};

class evUICUtilSDReceiveEntryName : public evUICUtilNameEvent {
public:
    explicit evUICUtilSDReceiveEntryName(std::string name)
        : evUICUtilNameEvent(evUICUtilSDReceiveEntryNameId, std::move(name))
    {
    }
    const char* getClassName() const override { return "evUICUtilSDReceiveEntryName"; }
};

// A node with new properties: a change (with its flag) or an overwrite.
class evUICUtilSDChangeCatalogEntry : public OMEvent {
public:
    evUICUtilSDChangeCatalogEntry(const PCC::CCatalogNodeRef& node, const SDDI::CCountedParamSetRef& properties,
                                  bool flag)
        : OMEvent(evUICUtilSDChangeCatalogEntryId), m_node(node), m_properties(properties), m_flag(flag)
    {
    }
    const char* getClassName() const override { return "evUICUtilSDChangeCatalogEntry"; }
    const PCC::CCatalogNodeRef& node() const { return m_node; }
    const SDDI::CCountedParamSetRef& properties() const { return m_properties; }
    bool flag() const { return m_flag; }

private:
    PCC::CCatalogNodeRef m_node;
    SDDI::CCountedParamSetRef m_properties;
    bool m_flag{false};
};

class evUICUtilSDOverwriteCatalogEntry : public OMEvent {
public:
    evUICUtilSDOverwriteCatalogEntry(const PCC::CCatalogNodeRef& node, const SDDI::CCountedParamSetRef& properties)
        : OMEvent(evUICUtilSDOverwriteCatalogEntryId), m_node(node), m_properties(properties)
    {
    }
    const char* getClassName() const override { return "evUICUtilSDOverwriteCatalogEntry"; }
    const PCC::CCatalogNodeRef& node() const { return m_node; }
    const SDDI::CCountedParamSetRef& properties() const { return m_properties; }

private:
    PCC::CCatalogNodeRef m_node;
    SDDI::CCountedParamSetRef m_properties;
};

// A message-box request that waits for the requests before it; holds one
// reference to the message until it is destroyed.
class evUICUtilMessageBoxShow : public OMEvent {
public:
    explicit evUICUtilMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message);
    const char* getClassName() const override { return "evUICUtilMessageBoxShow"; }
    const UICI::CMsgUICMessageBoxShow& message() const;

private:
    MSGI::CMsgRef m_message;
};

// A thumbnail request to the thumbnail generator. The sender has added one
// reference to the model for the request; the event does not hold one of its
// own: the reference goes on with the request and the receiver gives it back.
class evUICUtilLoadThumbnail : public OMEvent {
public:
    explicit evUICUtilLoadThumbnail(CNodePresentationModel* model) : OMEvent(evUICUtilLoadThumbnailId), m_model(model)
    {
    }
    const char* getClassName() const override { return "evUICUtilLoadThumbnail"; }
    CNodePresentationModel* model() const { return m_model; }

private:
    CNodePresentationModel* m_model{nullptr};
};

// A served request on its way back to the window thread (the request's reference passed on).
class evUICUtilThumbnailLoaded : public OMEvent {
public:
    explicit evUICUtilThumbnailLoaded(CNodePresentationModel* model)
        : OMEvent(evUICUtilThumbnailLoadedId), m_model(model)
    {
    }
    const char* getClassName() const override { return "evUICUtilThumbnailLoaded"; }
    CNodePresentationModel* model() const { return m_model; }

private:
    CNodePresentationModel* m_model{nullptr};
};

}  // namespace UICUtil
