// Fixture of the expression-network tests: a network built from a file text on an emulator thread, a settings store of its own, test kinds for inputs and probes.
#pragma once

#include "support/MessageThreadsFixture.h"

#include "PFE/CExpressionNamespace.h"
#include "PFE/CInputExpression.h"
#include "PFE/COutputExpression.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace os {
class CSettingsStore;
}

namespace emulatortest {

// "TestInput": an input expression set by the test.
class CTestInput : public PFE::CInputExpression {
public:
    const char* getClassName() const override { return "TestInput"; }
};

// "TestProbe": the value of operand "Value", recording every reported change.
class CTestProbe : public PFE::COutputExpression {
public:
    const char* getClassName() const override { return "TestProbe"; }
    void onValueChanged(double value) override { reported.push_back(value); }

    std::vector<double> reported;
};

// The names of the test items in the order they were announced.
std::vector<std::string>& announcedItems();

// "TestOutputItem" / "TestInputItem": items with the attribute "ItemId"
// (String) that log their announcement into `announcedItems`.
template <typename Base> class CTestItem : public Base {
public:
    explicit CTestItem(const char* className) : m_className(className) {}
    const char* getClassName() const override { return m_className; }
    std::string getItemId() const override { return m_itemId; }
    void announceItem(SYMI::CTokenRef token) override
    {
        announcedItems().push_back(this->getExpressionName());
        token.reset();
    }

protected:
    void resolve() override
    {
        Base::resolve();
        m_itemId = this->readText("ItemId");
    }

private:
    const char* m_className;
    std::string m_itemId;
};

// Pieces of a network file in the XML file dialect.
std::string attribute(const std::string& key, const std::string& type, const std::string& value);
std::string floatAttribute(const std::string& key, double value);
// An expression object under the map key `key`.
std::string expression(const std::string& key, const std::string& kind, const std::string& attributes = "",
                       const std::string& operands = "");
// An "ExpressionReference" to `target` under the key `role`.
std::string reference(const std::string& role, const std::string& target);
std::string input(const std::string& key, double initialValue = 0.0);
std::string probe(const std::string& key, const std::string& target);
std::string network(const std::string& expressions);

class NetworkFixture : public testsupport::MessageThreadsFixture {
protected:
    NetworkFixture();
    ~NetworkFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Reads and links `text` into the fixture's network (the one before is
    // destroyed first); answers whether it was accepted. The trace lines
    // written meanwhile are in `m_trace`.
    bool build(const std::string& text);
    // Destroys the network on its thread.
    void drop();

    PFE::CExpression* find(const std::string& name);
    void set(const std::string& inputName, double value);
    double value(const std::string& name);
    CTestProbe& probeOf(const std::string& name);
    // One tick sent on the emulator thread, the clock then moved by 10 ms.
    void tick(std::uint32_t count = 1);

    os::CSettingsStore& store() { return *m_store; }

    OMThread* m_thread{nullptr};
    std::unique_ptr<PFE::CExpressionNamespace> m_network;
    std::string m_trace;

private:
    std::filesystem::path m_folder;
    std::unique_ptr<os::CSettingsStore> m_store;
};

}  // namespace emulatortest
