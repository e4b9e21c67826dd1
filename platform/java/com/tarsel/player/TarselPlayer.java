package com.tarsel.player;

/** Where the native side finds the activity. The activity sets it before it starts the game. */
public final class TarselPlayer {
  public static volatile Object currentActivity;

  private TarselPlayer() {}
}
