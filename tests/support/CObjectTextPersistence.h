// A persistence manager stand-in that loads objects by class name and object id from texts in the XML file dialect; nothing is stored.
#pragma once

#include "support/CPersistenceStandIn.h"

#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace testsupport {

// One per test program, installed by the first `instance` call. It lists
// the ids of a class, so that managers that load every stored object of a
// class (the hoop manager) find them.
class CObjectTextPersistence : public testsupport::CPersistenceStandIn {
public:
    static CObjectTextPersistence& instance()
    {
        static CObjectTextPersistence* const persistence = [] {
            auto* made = new CObjectTextPersistence();
            PLAI::IPersistenceMGR::setInstance(made);
            return made;
        }();
        return *persistence;
    }

    bool getObjIdsOfClass(const std::string& className, PLAI::IStorageHandler::ObjectIds& ids) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (const auto& [key, text] : m_objects) {
            if (key.first == className) {
                ids.push_back(key.second);
            }
        }
        return true;
    }
    bool isPersistentClass(const std::string& className) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (const auto& [key, text] : m_objects) {
            if (key.first == className) {
                return true;
            }
        }
        return false;
    }
    using testsupport::CPersistenceStandIn::loadObject;
    bool loadObject(SERI::IComplexType* object, const std::string& className) override
    {
        std::string text;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            const auto found = m_objects.find({className, object->getObjectId()});
            if (found == m_objects.end()) {
                return false;
            }
            text = found->second;
        }
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        streamer.streamComplexType(*object);
        return streamer.getState() == SERI::kStateGood;
    }

    void set(const std::string& className, std::uint16_t objectId, const std::string& text)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (text.empty()) {
            m_objects.erase({className, objectId});
        } else {
            m_objects[{className, objectId}] = text;
        }
    }
    void clear()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_objects.clear();
    }

private:
    CObjectTextPersistence() = default;

    std::mutex m_mutex;
    std::map<std::pair<std::string, std::uint16_t>, std::string> m_objects;
};

}  // namespace testsupport
