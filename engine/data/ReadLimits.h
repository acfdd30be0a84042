#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace lumi {

// How much the game agrees to read from one file or JSON text: far above anything it writes or
// ships (a full save file is tens of kilobytes, nested a few levels), yet low enough that a
// damaged or hostile file cannot exhaust the memory or the stack. FileIO::Read refuses a larger
// file and Json::Parse a larger or deeper text, with a message naming the limit; every reader
// treats that as an unreadable file.
//
// The values inside a readable file are held the same way, in two steps. Every number first
// reads within its type's range (json_detail::NumberWithin). A record read from a file then
// brings its numbers into the ranges the game can use (the rules' own limits, else what the
// content can reach) in one member function beside its fields, and may say that it cannot be
// used at all:
//
//     void HoldWithinRanges() { ReadLimits::Hold(currentStacks, 0, kMaxStacks); }
//     std::string UnusableBecause() const;  // why the record is no good, "" when it is
//
// Reading a record (Json::Parse, Json::FromValue, every record nested in one) calls both: a
// number beyond its range reads as the nearest value in it, and an unusable record fails the
// read with its reason, so that its reader treats the file like unreadable text (kept aside
// under a name with the time in it, then the default). Values that hang on another file (a
// saved stack against its event's most stacks) are held by the reader that holds both.
struct ReadLimits {
    static constexpr size_t kMaxBytes = 16 * 1024 * 1024;
    static constexpr int kMaxJsonDepth = 64;
    // The most the game counts of anything (gifts claimed, purchases, stars, merges): far beyond
    // what any play reaches, and far enough below int's maximum that counting on never overflows.
    static constexpr int kMaxCount = 1'000'000'000;
    // The latest time a file may hold, in Unix seconds (2100-01-01): no time from a file
    // overflows the arithmetic of the time away.
    static constexpr int64_t kLatestTime = 4102444800;

    // Why `bytes` is too many, or "" when it is not.
    static std::string SizeProblem(size_t bytes);

    // `value` brought within [lowest, highest]; a float that is no number reads as `lowest`.
    template <class T>
    static T Within(T value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(value))
                return lowest;
        }
        return std::clamp(value, lowest, std::max(lowest, highest));
    }
    template <class T>
    static void Hold(T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
        value = Within(value, lowest, highest);
    }
    // A count: from 0 to kMaxCount.
    static void HoldCount(int& value) { Hold(value, 0, kMaxCount); }
};

}  // namespace lumi
