// The calendar day of a time, at UTC+8: every daily limit of the game counts these days.
#pragma once

#include <cstdint>

// Seconds added to a time (seconds since 1970) to move it to UTC+8.
constexpr int64_t kDayOffsetSeconds = 28800;
constexpr int64_t kSecondsPerDay = 86400;

constexpr int64_t calendarDay(int64_t t) {
    return (t + kDayOffsetSeconds) / kSecondsPerDay;
}
