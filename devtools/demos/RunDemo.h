#pragma once

#include "platform/host/Application.h"

namespace tarsel {

/// Runs a demo scene as a development build. The demos keep their own saved data, since one of them
/// deletes the backend account.
inline int RunDemo(const char* title, const char* scene) {
  return RunApplication({.title = title,
                         .firstScene = scene,
                         .dataFolderName = "tarsel-demos",
                         .developmentBuild = true});
}

}  // namespace tarsel
