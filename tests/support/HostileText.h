#pragma once
#include <string>

namespace test {

// The texts of hostile-input tables, with their big parts made only when a case runs: every test
// process builds all of a program's tables, and a few copies of 64 MiB each would crowd the machine.
// In the text, HUGE stands for 64 MiB and one byte of 'x' (one more than any reader takes), DEEP for
// 100,000 nested lists, and LONG for 1 MiB of 'k'.
std::string Expanded(std::string text);

}  // namespace test
