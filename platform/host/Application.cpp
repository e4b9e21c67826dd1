/*
 * Runs the program from start to exit code, turning any standard exception into a message and a
 * failure code.
 */
#include "platform/host/Application.h"

#include <cstdio>
#include <cstdlib>

#include "platform/host/SdlHost.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scenes.h"
#include "platform/store/PreferenceStore.h"

namespace tarsel {

int RunApplication(const ApplicationOptions& options) {
  try {
    // Checked first, so that missing resources are reported before a window opens.
    if (!Prefab::Exists("Scenes/" + options.firstScene)) {
      throw std::runtime_error("the resources are missing from " + Resources::Folder().string());
    }
    SdlHost host(options);
    // The store needs the host's folder, and is open before the first scene loads.
    PreferenceStore::Open(host.DataFolder());
    Scenes::Load(options.firstScene);
    host.Run();
    Runtime::Quit();
    PreferenceStore::Close();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s cannot run: %s\n", options.title.c_str(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace tarsel
