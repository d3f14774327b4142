#include "CConsoleSetting.h"

#include "TCSI/CTraceChannel.h"
#include "TCSI/CStdOutWriter.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/TraceTypes.h"
#include "os/CSettingsStore.h"

#include <iostream>
#include <sstream>
#include <string>

CConsoleSetting::CConsoleSetting(os::CSettingsStore& store) : m_store(store)
{
}

bool CConsoleSetting::isConsoleVisible()
{
    if (!m_store.createKey(kKey)) {
        return false;
    }
    if (const auto value = m_store.readDword(kKey, kValueName)) {
        return *value != 0;
    }
    m_store.writeDword(kKey, kValueName, 0);
    return false;
}

void CConsoleSetting::hideConsole()
{
}

void CConsoleSetting::applyTraceLevels()
{
    const auto value = m_store.readString(kKey, kTraceLevelsName);
    if (!value) {
        return;
    }
    std::istringstream words(*value);
    std::string word;
    while (words >> word) {
        const std::size_t equals = word.find('=');
        const std::string name = equals == std::string::npos ? std::string() : word.substr(0, equals);
        const std::string level = equals == std::string::npos ? std::string() : word.substr(equals + 1);
        const bool levelValid = level.size() == 1 && level[0] >= '0' && level[0] <= '4';
        TCSI::CTraceChannel* channel =
            name.empty() ? nullptr
                         : TCSI::CTraceChannelRegistry::findChannel(TCSI::CTraceChannel::computeId(name.c_str()));
        if (!levelValid || channel == nullptr || name != channel->getName()) {
            // The word comes from the settings file: shown as a console line shows it.
            std::cerr << "Setting " << kTraceLevelsName << ": '" << TCSI::consoleText(word)
                      << "' skipped (a trace channel's name, '=' and a level 0 to 4)\n";
            continue;
        }
        // The setting is this machine's default for the channel: a trace
        // monitor that leaves puts the channel back to it.
        channel->setDefaultLevel(level[0] - '0');
        channel->setCurrentLevel(level[0] - '0');
    }
}
