#include "devtools/Clipboard.h"

#include "platform/host/Host.h"
#include "platform/java/JavaPlayer.h"

namespace tarsel {

void Clipboard::CopyClipboard(const std::string& text2Copy) {
  if (!JavaRuntime::IsAvailable()) return Host::Current().SetClipboard(text2Copy);

  static const JavaObject* const service =
      new JavaObject(JavaPlayer::CurrentActivity().Call("getSystemService", "clipboard"));
  service->Call(
      "setPrimaryClip",
      JavaClass("android.content.ClipData").CallStatic("newPlainText", "label", text2Copy));
}

}  // namespace tarsel
