// Outside programs some tests hand their results to (a Pascal compiler,
// image converters). CMake finds each one when the build is configured and
// passes its path; an empty path means it was not found.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace dlgtest {

// True in a CI run (CI=true), where a missing tool is a failure, not a skip.
inline bool InContinuousIntegration() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

}  // namespace dlgtest

// Ends the test when `path` is empty: skipped with a message outside CI,
// failed in CI, so a green CI run always means the check ran.
#define DLGTEST_REQUIRE_TOOL(path, package)                                           \
  do {                                                                                \
    if (std::string(path).empty()) {                                                  \
      if (::dlgtest::InContinuousIntegration()) {                                     \
        FAIL() << "required tool missing in CI; install the Debian package " package; \
      }                                                                               \
      GTEST_SKIP() << "tool not found; install the Debian package " package           \
                   << " to run this check";                                           \
    }                                                                                 \
  } while (false)
