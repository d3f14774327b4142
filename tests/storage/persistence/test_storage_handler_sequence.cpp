// The life of the storage handler as the state recorder sees it: waiting, requests answered one at a time in the
// order they came, then final after the shut-down, where requests are no longer answered.
#include "PersistenceFixture.h"

#include "support/CStateRecorder.h"

#include "PLAI/IReceiveDataCB.h"
#include "oxf/OMClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using persistencetest::CConfigFactory;
using persistencetest::CConfigObject;

namespace {

using Lines = std::vector<std::string>;

// Writes each answer into the state sequence as "<name> data" or
// "<name> <result code>"; keeps a delivered object so that it is deleted.
class CNotingAnswer : public PLAI::IReceiveDataCB {
public:
    CNotingAnswer(CStateRecorder& states, std::string name) : m_states(states), m_name(std::move(name)) {}

    void receiveData(std::uintptr_t value) override
    {
        m_object.reset(reinterpret_cast<CConfigObject*>(value));
        m_states.note(m_name + " data");
    }
    void receiveResult(std::int32_t code) override { m_states.note(m_name + " " + std::to_string(code)); }

private:
    CStateRecorder& m_states;
    std::string m_name;
    std::unique_ptr<CConfigObject> m_object;
};

class StorageHandlerSequence : public persistencetest::CStorageHandlerTest {
protected:
    void SetUp() override
    {
        CStorageHandlerTest::SetUp();
        writeCatalogImport(archiveClass(5, "CFG", "cfg.oba", "CFG"));
    }

    static void waitForAnswers() { EXPECT_TRUE(OMClock::runUntilIdle()); }

    CStateRecorder m_states;
};

TEST_F(StorageHandlerSequence, waiting_answersRequestsInTheOrderTheyCame_untilTheShutDownEndsInFinal)
{
    startHandler();
    EXPECT_EQ(m_states.take(), Lines{"Enter waiting"});
    m_states.watch(*m_handler);

    CConfigObject object("CFG", 2);
    CConfigFactory factory;
    CNotingAnswer stored(m_states, "store"), selected(m_states, "select"), deleted(m_states, "delete"),
        selectedAgain(m_states, "select again");
    m_handler->storeObject(&object, &stored);
    m_handler->selectObject("CFG", 2, &factory, &selected);
    m_handler->deleteObject("CFG", 2, &deleted);
    m_handler->selectObject("CFG", 2, &factory, &selectedAgain);
    waitForAnswers();
    EXPECT_EQ(m_states.take(), (Lines{"store 1", "select data", "delete 1", "select again data"}))
        << "a selected object that is not stored comes from the factory";

    CNotingAnswer late(m_states, "late store");
    m_handler->shutDown();
    m_handler->storeObject(&object, &late);
    waitForAnswers();
    EXPECT_EQ(m_states.take(),
              (Lines{"Transition waiting->final", "Exit waiting", "Enter final", "Drop evPALStoreObject#4603"}));
}

}  // namespace
