#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "support/Driver.h"

namespace tarsel {

using namespace std::chrono_literals;

/// A test with a headless host, a data folder of its own and the driver's hands. Every test runs in
/// its own process. An exception that reaches the frame loop fails the test.
class GameTest : public testing::Test, public Driver {
 protected:
  GameTest();
  ~GameTest() override;

  /// Runs `run` as an earlier start of the program, in a process of its own on the same data
  /// folder; the clock goes on from where it ended. Call it before this process touches the game or
  /// the store. Without `Quit()` it ends as if killed. Its variables are lost with it.
  void EarlierRun(const std::function<void()>& run);

  /// Lets logged exceptions pass, for tests of failing callbacks.
  void AllowExceptions() { allowExceptions_ = true; }
  /// Whether a log line so far contains `text`.
  bool Logged(const std::string& text) const;

 private:
  std::vector<std::string> log_;
  bool allowExceptions_ = false;
  int sink_ = 0;
};

}  // namespace tarsel
