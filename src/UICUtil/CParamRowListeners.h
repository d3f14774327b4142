// The broadcast listeners of the parameter list's rows, kept for reuse: a list pages through hundreds of rows, and a listener made and destroyed per row would cost more than the row itself.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/IUIFReferenceCounted.h"

#include <cstdint>
#include <vector>

namespace UICUtil {

// Counted: the parameter list and every row it made hold it, so it lives
// until the last of them goes, and only then are its listeners destroyed.
// Every listener is made on the thread that first needs it and listens to
// one id at a time. Window thread only.
class CParamRowListeners : public UIF::IUIFReferenceCounted {
public:
    // Told of each broadcast of the id it listens to.
    class IRow {
    public:
        virtual ~IRow() = default;
        virtual void onRowParameterChanged() = 0;
    };

    class CListener;

    CParamRowListeners() = default;
    ~CParamRowListeners() override;
    CParamRowListeners(const CParamRowListeners&) = delete;
    CParamRowListeners& operator=(const CParamRowListeners&) = delete;

    // A listener of `id` that tells `row` (a kept one when there is one).
    CListener* acquire(std::int32_t id, IRow* row);
    // Stops it listening and keeps it for the next row.
    void giveBack(CListener* listener);

    std::size_t keptCount() const { return m_kept.size(); }
    std::size_t madeCount() const { return m_made; }

private:
    std::vector<CListener*> m_kept;
    std::size_t m_made{0};
};

class CParamRowListeners::CListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    // A broadcast queued for an id this listener has left, or one that
    // arrives while it is kept, is ignored.
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CParamItemModel"; }

private:
    friend class CParamRowListeners;

    std::int32_t m_id{-1};
    IRow* m_row{nullptr};
};

}  // namespace UICUtil
