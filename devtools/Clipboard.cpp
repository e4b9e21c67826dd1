/*
 * Copies text through the host's clipboard when no Java runtime is available, and otherwise
 * through Android's clipboard service.
 */
#include "devtools/Clipboard.h"

#include "platform/host/Host.h"
#include "platform/java/JavaPlayer.h"

namespace tarsel {
namespace {

struct AndroidClipboard {
  // Has to stay the first member, because the ones after it are initialised from it in declaration
  // order.
  JavaObject activity = JavaPlayer::CurrentActivity();
  JavaObject service = activity.Call("getSystemService", "clipboard");
  JavaObject context = activity.Call("getApplicationContext");
};

}  // namespace

void Clipboard::CopyClipboard(const std::string& text2Copy) {
  if (!JavaRuntime::IsAvailable()) return Host::Current().SetClipboard(text2Copy);

  // Made on the first Android copy and never deleted, so its Java references are not released
  // during static destruction.
  static const AndroidClipboard* const clipboard = new AndroidClipboard();
  clipboard->service.Call(
      "setPrimaryClip",
      JavaClass("android.content.ClipData").CallStatic("newPlainText", "label", text2Copy));
}

}  // namespace tarsel
