#include "EMMCmd/CCmdEMMInsertTieOn.h"

#include "EMMCmd/CEbyDesign.h"
#include "EMMCmd/ScriptCmdSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <memory>

namespace EMMCmd {

namespace {

// A zero offset never gets shorter: halving stops there.
bool isLonger(const CDriveSpeedItem& item, std::uint32_t limit)
{
    return static_cast<std::int64_t>(item.getStitchLength()) > limit;
}

}  // namespace

void CCmdEMMInsertTieOn::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxStitchLength", m_maxStitchLength));
}

void CCmdEMMInsertTieOn::doExecute()
{
    if (insert()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

bool CCmdEMMInsertTieOn::insert()
{
    CEbyDesign* design = findModuleDesign();
    if (design == nullptr) {
        return false;
    }
    std::uint32_t first = 0;
    const CDriveSpeedItem* a = design->getBufferItem(0);
    if (a != nullptr && a->getStitchLength() == 0) {
        first = 1;
        a = design->getBufferItem(1);
    }
    const CDriveSpeedItem* b = a != nullptr ? design->getBufferItem(first + 1) : nullptr;
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const std::int32_t startX = startXOf(*a);
    const std::int32_t startY = startYOf(*a);

    auto c = std::make_unique<CDriveSpeedItem>(*a);
    std::unique_ptr<CDriveSpeedItem> d;
    if (isLonger(*a, m_maxStitchLength)) {
        do {
            halveOffset(*c);
            c->setPosition(startX + c->getOffsetX(), startY + c->getOffsetY());
            c->setStitchIndex(0);
        } while (isLonger(*c, m_maxStitchLength) && (c->getOffsetX() != 0 || c->getOffsetY() != 0));
        d = std::make_unique<CDriveSpeedItem>(*c);
        d->setPosition(c->getPositionX() + c->getOffsetX(), c->getPositionY() + c->getOffsetY());
        d->setStitchIndex(0);
    } else {
        d = std::make_unique<CDriveSpeedItem>(*b);
        d->setStitchIndex(0);
        while (isLonger(*d, m_maxStitchLength) && (d->getOffsetX() != 0 || d->getOffsetY() != 0)) {
            halveOffset(*d);
            d->setPosition(c->getPositionX() + d->getOffsetX(), c->getPositionY() + d->getOffsetY());
        }
    }
    auto e = std::make_unique<CDriveSpeedItem>(*c);
    e->setOffset(c->getPositionX() - d->getPositionX(), c->getPositionY() - d->getPositionY());
    e->setStitchIndex(0);
    auto f = std::make_unique<CDriveSpeedItem>(*e);
    f->setPosition(startX, startY);
    f->setOffset(startX - c->getPositionX(), startY - c->getPositionY());
    f->setStitchIndex(0);

    design->pushFrontBufferItem(std::move(f));
    design->pushFrontBufferItem(std::move(e));
    design->pushFrontBufferItem(std::move(d));
    design->pushFrontBufferItem(std::move(c));
    return true;
}

}  // namespace EMMCmd
