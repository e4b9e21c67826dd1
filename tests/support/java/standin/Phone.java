package standin;

import android.app.Activity;
import com.tarsel.player.TarselPlayer;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import java.util.stream.Collectors;

/** Records the calls that reach the stand-ins, and runs their answers on the SDK's thread. */
public final class Phone {
  private static final List<String> calls = new CopyOnWriteArrayList<>();
  private static final Executor sdkThread =
      Executors.newSingleThreadExecutor(
          task -> {
            Thread thread = new Thread(task);
            thread.setDaemon(true);
            return thread;
          });

  private Phone() {}

  public static void boot() {
    TarselPlayer.currentActivity = new Activity();
  }

  public static void record(String method, Object... args) {
    String list = Arrays.stream(args).map(String::valueOf).collect(Collectors.joining(", "));
    calls.add(method + "(" + list + ")");
  }

  /** One call to a line. */
  public static String takeCalls() {
    String text = String.join("\n", calls);
    calls.clear();
    return text;
  }

  /** For a call that the game may make while it holds a lock that the answer needs. */
  public static void answerLater(Runnable callback) {
    sdkThread.execute(callback);
  }

  /** Waits until this answer and all before it have been given. */
  public static void answer(Runnable callback) {
    CompletableFuture.runAsync(callback, sdkThread).join();
  }
}
