/*
 * Save actions put the current parameters into the owner's snapshot, and restore actions send them
 * back as change requests. Both kinds keep a plain pointer to the owner and only forward to its
 * save and restore, so all actions made by one owner share one snapshot. A restore before the
 * first save sends nothing, and a later save replaces what an earlier one kept.
 */
#include "UICUtil/CUIActionSaveRestoreParams.h"

#include "UICI/CUIParameters.h"

#include "OSSI/Assert.h"

namespace UICUtil {

namespace {

constexpr const char* kSaveRestoreSource = "CUIActionSaveRestoreParams";
constexpr std::int32_t kAssertNoParameters = 78;
constexpr std::int32_t kAssertSaveWithoutOwner = 35;
constexpr std::int32_t kAssertRestoreWithoutOwner = 57;

}  // namespace

CUIActionSaveRestoreParams::CActionSave::CActionSave(CUIActionSaveRestoreParams* owner, std::int32_t firstId,
                                                     std::int32_t secondId)
    : m_owner(owner), m_ids{firstId, secondId}
{
    VXK_CHECK(owner != nullptr, kSaveRestoreSource, kAssertSaveWithoutOwner);
}

void CUIActionSaveRestoreParams::CActionSave::run(float /*context*/)
{
    // The constructor's check does not keep a null owner out of the member, so each run tests it
    // again.
    if (m_owner != nullptr) {
        m_owner->save(m_ids);
    }
}

CUIActionSaveRestoreParams::CActionRestore::CActionRestore(CUIActionSaveRestoreParams* owner) : m_owner(owner)
{
    VXK_CHECK(owner != nullptr, kSaveRestoreSource, kAssertRestoreWithoutOwner);
}

void CUIActionSaveRestoreParams::CActionRestore::run(float /*context*/)
{
    if (m_owner != nullptr) {
        m_owner->restore();
    }
}

CUIActionSaveRestoreParams::CUIActionSaveRestoreParams(UICI::CUIParameters* parameters) : m_parameters(parameters)
{
    VXK_CHECK(parameters != nullptr, kSaveRestoreSource, kAssertNoParameters);
}

CUIActionSaveRestoreParams::~CUIActionSaveRestoreParams() = default;

CUIActionSaveRestoreParams::CActionSave* CUIActionSaveRestoreParams::createActionSave(std::int32_t firstId,
                                                                                      std::int32_t secondId)
{
    return new CActionSave(this, firstId, secondId);
}

CUIActionSaveRestoreParams::CActionRestore* CUIActionSaveRestoreParams::createActionRestore()
{
    return new CActionRestore(this);
}

void CUIActionSaveRestoreParams::save(const std::vector<std::int32_t>& ids)
{
    // Cleared before the null test, so a save without a parameter set leaves an empty snapshot
    // rather than an outdated one.
    m_snapshot.clear();
    if (m_parameters == nullptr) {
        return;
    }
    // A change replaces the store's object, so the held ones keep the values
    // of this moment.
    for (const std::int32_t id : ids) {
        m_snapshot.push_back(m_parameters->currentParameter(id));
    }
}

void CUIActionSaveRestoreParams::restore()
{
    for (const PARI::CParameterRef& parameter : m_snapshot) {
        // An id without a parameter left an empty entry; with two ids and only the second known,
        // one request goes out.
        if (parameter) {
            sendMsgPARChangeParameter(parameter);
        }
    }
}

void CUIActionSaveRestoreParams::terminate()
{
    m_snapshot.clear();
    delete this;
}

}  // namespace UICUtil
