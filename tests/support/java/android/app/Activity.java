package android.app;

import android.content.ClipData;
import standin.Phone;

public final class Activity {
  public static final class ClipboardManager {
    public void setPrimaryClip(ClipData clip) {
      Phone.record("setPrimaryClip", clip.label(), clip.text());
    }
  }

  public Object getSystemService(String name) {
    return name.equals("clipboard") ? new ClipboardManager() : null;
  }

  public Object getApplicationContext() {
    return this;
  }

  @Override
  public String toString() {
    return "activity";
  }
}
