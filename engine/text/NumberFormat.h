#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumi {

// .NET-style number formatting, invariant culture ("," groups, "." decimals):
//   ""/"G"   integers as they are; doubles in the shortest text that reads back the same,
//            scientific ("1E+15", "1E-05") from 1e15 up and from 1e-5 down
//   "Fn"     n decimals (default 2)            "Nn"  n decimals with thousands separators
//   "Pn"     times 100, n decimals, then "%"  "Dn"  integers, at least n digits
//   custom   "0", "#", ".", "," and literal text around them: "00", "0.0#", "#,##0"; a "%"
//            in the literal text multiplies by 100
// Rounding to the asked decimals works on the exact decimal value of the double and takes
// midpoints away from zero (0.125 -> "0.13" with F2; 2.675, stored as 2.67499..., -> "2.67").
// As in .NET, a negative double that rounds to zero keeps its sign with F, N and P ("-0.0").
// A format that does not apply (D on a double, an unknown letter) warns once and falls back to
// the plain text.
std::string FormatNumber(int64_t value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);

}  // namespace lumi
