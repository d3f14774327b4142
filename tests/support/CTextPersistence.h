// A persistence manager stand-in that loads objects by class name from texts in the XML file dialect; nothing is stored.
#pragma once

#include "support/CPersistenceStandIn.h"

#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SERI/IComplexType.h"
#include "PLAI/IReceiveDataCB.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace testsupport {

// One per test program, installed by the first `instance` call (which asks
// for the system manager: a test without one clears that assertion).
class CTextPersistence : public CPersistenceStandIn {
public:
    static CTextPersistence& instance()
    {
        static CTextPersistence* const persistence = [] {
            auto* made = new CTextPersistence();
            PLAI::IPersistenceMGR::setInstance(made);
            return made;
        }();
        return *persistence;
    }

    bool isPersistentClass(const std::string& className) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_objects.count(className) != 0;
    }
    using testsupport::CPersistenceStandIn::loadObject;
    bool loadObject(SERI::IComplexType* object, const std::string& className) override
    {
        std::string text;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            const auto found = m_objects.find(className);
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

    // A store is answered at once with `code` (`PLAI::kResultSuccess`, a
    // failure code) and counted; 0, the start, leaves it unanswered.
    void setStoreAnswer(std::int32_t code) { m_storeAnswer = code; }
    std::int32_t getStoreCount() const { return m_stores; }
    void storeObject(SERI::IComplexType* /*object*/, PLAI::IReceiveDataCB* callback) override
    {
        ++m_stores;
        const std::int32_t code = m_storeAnswer;
        if (code != 0 && callback != nullptr) {
            callback->receiveResult(code);
        }
    }

    // The object of `className` becomes `text`; an empty text removes it.
    void set(const std::string& className, const std::string& text)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (text.empty()) {
            m_objects.erase(className);
        } else {
            m_objects[className] = text;
        }
    }

private:
    CTextPersistence() = default;

    std::mutex m_mutex;
    std::map<std::string, std::string> m_objects;
    std::atomic<std::int32_t> m_storeAnswer{0};
    std::atomic<std::int32_t> m_stores{0};
};

}  // namespace testsupport
