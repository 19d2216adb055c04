// A readable account of where two generated texts part.
#pragma once

#include <string>

namespace dlgtest {

// Empty when equal; otherwise the first differing line with its number and
// a few lines around it, "-" expected and "+" actual, CR shown as "\r".
std::string DescribeDifference(const std::string& expected, const std::string& actual);

}  // namespace dlgtest
