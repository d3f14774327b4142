// The shapes the events of the screens' controllers share: no payload, a catalog node, a reader or writer with its
// node, a name. Each is made on the heap and answers the type test for its own id only (the framework event's own
// test); a counted payload is held until the event goes, a name is copied.
#pragma once

#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "PCC/CatalogRefs.h"
#include "oxf/OMEvent.h"

#include <string>
#include <utility>

// In a controller's event header, at the namespace scope of its ids:
//     UICUTIL_CONTROLLER_EVENT(evUICSewEscape, CPlainControllerEvent);
// declares the final class `evUICSewEscape` of the shape with the id
// `evUICSewEscapeId`, its constructors and the class name "evUICSewEscape".
#define UICUTIL_CONTROLLER_EVENT(ClassName, Shape)                       \
    class ClassName final : public ::UICUtil::Shape<ClassName##Id> {     \
    public:                                                              \
        using ::UICUtil::Shape<ClassName##Id>::Shape;                    \
        const char* getClassName() const override { return #ClassName; } \
    }

namespace UICUtil {

template <OMEventId kId> class CPlainControllerEvent : public OMEvent {
public:
    CPlainControllerEvent() : OMEvent(kId) {}
};

template <OMEventId kId> class CNodeControllerEvent : public OMEvent {
public:
    explicit CNodeControllerEvent(PCC::CCatalogNodeRef node) : OMEvent(kId), m_node(std::move(node)) {}
    const PCC::CCatalogNodeRef& getNode() const { return m_node; }

private:
    PCC::CCatalogNodeRef m_node;
};

// A reader the device opened for the node.
template <OMEventId kId> class CReaderControllerEvent : public OMEvent {
public:
    CReaderControllerEvent(SDDI::CDeviceCatalogReaderRef reader, PCC::CCatalogNodeRef node)
        : OMEvent(kId), m_reader(std::move(reader)), m_node(std::move(node))
    {
    }
    const SDDI::CDeviceCatalogReaderRef& getReader() const { return m_reader; }
    const PCC::CCatalogNodeRef& getNode() const { return m_node; }

private:
    SDDI::CDeviceCatalogReaderRef m_reader;
    PCC::CCatalogNodeRef m_node;
};

// A writer the device opened for the node.
template <OMEventId kId> class CWriterControllerEvent : public OMEvent {
public:
    CWriterControllerEvent(SDDI::CDeviceCatalogWriterRef writer, PCC::CCatalogNodeRef node)
        : OMEvent(kId), m_writer(std::move(writer)), m_node(std::move(node))
    {
    }
    const SDDI::CDeviceCatalogWriterRef& getWriter() const { return m_writer; }
    const PCC::CCatalogNodeRef& getNode() const { return m_node; }

private:
    SDDI::CDeviceCatalogWriterRef m_writer;
    PCC::CCatalogNodeRef m_node;
};

// A name the device found (a free entry name).
template <OMEventId kId> class CNameControllerEvent : public OMEvent {
public:
    explicit CNameControllerEvent(std::string name) : OMEvent(kId), m_name(std::move(name)) {}
    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};

}  // namespace UICUtil
