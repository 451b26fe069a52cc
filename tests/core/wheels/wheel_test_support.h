#pragma once
// Stored wheels for the wheel tests.
#include <string>
#include <vector>

#include "core/wheels/wheel_record.h"

namespace karvelon::testing {

// Name "W", description "D", Picks 3, PoolSize 4, Guaranty 2, RequiredHits 3, Tickets 2,
// items A1 B1 C0 D0, tickets ABC and ABD.
inline const std::vector<unsigned char> SmallWheelBytes = {
    0x10, 0x00, 0x03, 0x04, 0x02, 0x03, 0x02, 0x00, 0x01, 0x01, 0x00, 0x00,
    0x00, 0x01, 0x02, 0x00, 0x01, 0x03, 0x57, 0x00, 0x44, 0x0D, 0x0A, 0x00,
};

// A wheel of picks numbers per ticket whose items are all in group (one ticket: A, B, ...).
inline WheelRecord OneTicketWheel(const std::string& name, int picks, int group = 0) {
    WheelRecord record;
    record.head.Picks = static_cast<std::uint8_t>(picks);
    record.head.PoolSize = static_cast<std::uint8_t>(picks);
    record.head.Guaranty = 1;
    record.head.RequiredHits = 1;
    record.head.Tickets = 1;
    record.groups.assign(picks, static_cast<std::uint8_t>(group));
    for (int i = 0; i < picks; ++i) record.templates.push_back(static_cast<std::uint8_t>(i));
    record.name = name;
    record.description = "One ticket\r\n";
    record.head.BodyLength = static_cast<std::uint16_t>(record.BodySize());
    return record;
}

}  // namespace karvelon::testing
