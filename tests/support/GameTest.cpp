/*
 * Joins the driver to a Google Test fixture: a log sink collects lines and turns logged exceptions
 * into failures, and `EarlierRun` forks a child that leaves its data folder and clock to this
 * process.
 */
#include "support/GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/base/Log.h"

namespace tarsel {

GameTest::GameTest() {
  sink_ = Log::AddSink([this](LogLevel level, const std::string& line) {
    log_.push_back(line);
    if (level == LogLevel::Exception && !allowExceptions_) ADD_FAILURE() << "exception: " << line;
  });
}

GameTest::~GameTest() { Log::RemoveSink(sink_); }

bool GameTest::Logged(const std::string& text) const {
  return std::ranges::any_of(log_, [&](const auto& line) { return line.find(text) != line.npos; });
}

void GameTest::EarlierRun(const std::function<void()>& run) {
  const auto clockFile = host.dataFolder / "clock";
  // Buffered output would otherwise be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      run();
    } catch (const std::exception& error) {
      ADD_FAILURE() << "exception: " << error.what();
    }
    std::ofstream(clockFile) << host.UtcNowMillis();
    std::fflush(nullptr);
    // `_exit` skips destructors, so the child doesn't delete the data folder it shares with the
    // parent.
    _exit(HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A run may end by killing itself. It then writes no clock file, and the parent's clock stays as
  // it was.
  const bool killedItself = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (status != 0 && !killedItself) throw std::runtime_error("the earlier run failed");
  if (std::ifstream clock(clockFile); clock) clock >> host.utcMillis;
  std::filesystem::remove(clockFile);
  ++host.seed;
}

}  // namespace tarsel
