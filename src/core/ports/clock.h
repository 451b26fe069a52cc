#pragma once
// Today's date and the time, from the machine (fixed in tests).
#include <cstdint>

namespace karvelon {

struct CalendarDate {
    int month;  // 1..12
    int day;    // 1..31
    int year;   // four digits
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarDate Today() const = 0;
    // Seconds since the epoch, used to seed the random generator.
    virtual std::int64_t Seconds() const = 0;
};

}  // namespace karvelon
