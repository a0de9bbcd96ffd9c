// Test support: which programs a check waits for are still empty stand-ins.
// A whole-program check (cobc on a generated program) can only pass once
// every program that writes part of that program exists; until then it
// skips and names what it waits for.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vrx::test {

// The names among `names` that are still empty programs in the toolset's
// libraries (VKIO and VRXAG are loaded first), blank-separated; empty when
// every one of them is a real program.
std::string stillEmptyPrograms(std::initializer_list<std::string_view> names);

}  // namespace vrx::test
