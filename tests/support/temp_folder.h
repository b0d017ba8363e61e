#pragma once
// A new, empty folder for one test's store. Tests run as separate processes
// at once, so a fixed name would let one test remove another's store.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace testsupport {

inline std::string freshFolder(const std::string& tag) {
  std::string pattern = ::testing::TempDir() + "/" + tag + "-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) ADD_FAILURE() << "cannot make a folder from " << pattern;
  return buf.data();
}

}  // namespace testsupport
