package android.content;

public record ClipData(CharSequence label, CharSequence text) {
  public static ClipData newPlainText(CharSequence label, CharSequence text) {
    return new ClipData(label, text);
  }
}
