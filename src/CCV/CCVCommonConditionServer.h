// Makes and owns the conditions component's built-in condition servers.
#pragma once

#include "CCV/CConditionServer.h"

#include <memory>
#include <vector>

namespace CCV {

// Made on the manager's thread; the servers publish their first states while
// they are made and are deleted in the order they were made.
class CCVCommonConditionServer {
public:
    // The presser foot that must not be fitted for sewing (the embroidery foot).
    static constexpr const char* kEmbroideryPresserFootName = "26";

    CCVCommonConditionServer();
    ~CCVCommonConditionServer();

    CCVCommonConditionServer(const CCVCommonConditionServer&) = delete;
    CCVCommonConditionServer& operator=(const CCVCommonConditionServer&) = delete;

    std::size_t getServerCount() const { return m_servers.size(); }

private:
    std::vector<std::unique_ptr<CConditionServer>> m_servers;
};

}  // namespace CCV
