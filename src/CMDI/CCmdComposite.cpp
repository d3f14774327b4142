#include "CMDI/CCmdComposite.h"

#include "CMDI/ICmdFactory.h"
#include "SERI/CComplexCollection.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <algorithm>

namespace CMDI {

void CCmdComposite::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexCollection("Commands", m_commands, &ICmdFactory::getInstance()));
}

void CCmdComposite::addCommand(ICmd* command)
{
    if (command != nullptr) {
        m_commands.emplace_back(command);
        if (getSession() != nullptr) {
            command->attach(getSession());
        }
    }
}

void CCmdComposite::clearCommands()
{
    m_current = nullptr;
    m_commands.clear();
}

bool CCmdComposite::readScript(SERI::IInputStreamer& input)
{
    if (!input.isGood()) {
        return false;
    }
    SERI::ISerContext& context = input.beginObject();
    const std::string top = context.hasElement(kClassName) ? std::string() : context.getNextElementName();
    input.endObject(context);
    ICmdFactory& factory = ICmdFactory::getInstance();
    if (top.empty() || !factory.hasCreator(top)) {
        input.streamComplexType(*this);
        return input.isGood();
    }
    ICmd* command = factory.createCommand(top.c_str());
    if (command == nullptr) {
        return false;
    }
    addCommand(command);
    input.streamComplexType(*command);
    return input.isGood();
}

void CCmdComposite::forwardToChildren()
{
    for (const auto& command : m_commands) {
        forwardChild(command.get());
    }
}

void CCmdComposite::doExecute()
{
    if (m_commands.empty()) {
        notifySuccessful();
        return;
    }
    m_current = m_commands.front().get();
    executeChild(m_current);
}

void CCmdComposite::onChildSucceeded()
{
    const auto found = std::find_if(m_commands.begin(), m_commands.end(), [this](const std::unique_ptr<ICmd>& command) {
        return command.get() == m_current;
    });
    if (!VXK_CHECK(found != m_commands.end(), "CCmdComposite", 133)) {
        notifyFailed();
        return;
    }
    if (found + 1 == m_commands.end()) {
        notifySuccessful();
        return;
    }
    m_current = (found + 1)->get();
    executeChild(m_current);
}

void CCmdComposite::onCancel()
{
    for (const auto& command : m_commands) {
        cancelChild(command.get());
    }
}

void CCmdComposite::onAttached()
{
    for (const auto& command : m_commands) {
        attachChild(command.get());
    }
}

}  // namespace CMDI
