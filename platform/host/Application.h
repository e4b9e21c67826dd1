#pragma once

#include <string>

namespace tarsel {

struct ApplicationOptions {
  std::string title = "Tarsel";
  std::string firstScene = "StartScene";
  /// The folder of saved data, under the user's data home.
  std::string dataFolderName = "tarsel";
  bool developmentBuild = false;
};

/// Opens the window and the store, runs frames until the player quits, and gives the exit code.
int RunApplication(const ApplicationOptions& options);

}  // namespace tarsel
