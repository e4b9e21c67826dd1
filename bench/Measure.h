#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarsel {

/// Milliseconds on a clock that all processes share.
inline double NowMillis() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

template <class Work>
double MillisOf(Work&& work) {
  const double start = NowMillis();
  work();
  return NowMillis() - start;
}

inline double Percentile(std::vector<double> samples, int percent) {
  if (samples.empty()) throw std::runtime_error("nothing was measured");
  std::ranges::sort(samples);
  return samples[(samples.size() - 1) * percent / 100];
}

inline double Median(const std::vector<double>& samples) { return Percentile(samples, 50); }

/// This process's resident memory: "VmRSS:" now, or "VmHWM:" at its peak.
inline double MemoryMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    double kilobytes = 0;
    if (word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the system does not tell " + field);
}

/// Hands a figure to the process that prints the table.
inline void Report(const std::string& name, double value) {
  std::printf("%f %s\n", value, name.c_str());
  std::fflush(stdout);
}

}  // namespace tarsel
