// The shared part of the four condition-item messages: the item id, carried as the item's name.
#pragma once

#include "MSGI/IMessage.h"

#include <cstdint>
#include <string>

namespace CCVI {

// "ConditionItemName": written from the id; read into the name, from which
// the id is computed (0 for a name outside the table). The typed sends take
// the id and leave the name empty.
class CConditionItemMessage : public MSGI::IMessage {
public:
    void describe(SERI::ISerContext& context) override;

    std::int32_t getItemId() const { return m_itemId; }
    // The typed sends name the item by id; only they may be asserted on.
    void setItemId(std::int32_t id);
    // The name as read or set; empty for a message made by a typed send.
    const std::string& getItemName() const { return m_itemName; }
    void setItemName(const std::string& name);

protected:
    // False, with an Error line naming the class, for a message that carries
    // no valid item: one made by name (read from outside) with an unknown or
    // empty name. A typed send with id 0 is a programming error of the sender
    // (asserted).
    bool checkItemForDelivery(const char* source, std::int32_t line) const;

private:
    std::int32_t m_itemId{0};
    std::string m_itemName;
    bool m_typedSend{false};
};

}  // namespace CCVI
