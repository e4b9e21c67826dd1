package com.tarsel.player;

import java.lang.ref.PhantomReference;
import java.lang.ref.Reference;
import java.lang.ref.ReferenceQueue;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/** Implements a listener interface by native callbacks, on whichever thread calls it. */
public final class NativeProxy implements InvocationHandler {
  private static final ReferenceQueue<NativeProxy> collected = new ReferenceQueue<>();
  private static final Map<Reference<NativeProxy>, Long> living = new ConcurrentHashMap<>();

  private final long callbacks;

  private NativeProxy(long callbacks) {
    this.callbacks = callbacks;
  }

  /** Unless it throws, takes over the callbacks and frees them after the proxy is collected. */
  public static Object create(Class<?> type, long callbacks) {
    for (Reference<?> gone = collected.poll(); gone != null; gone = collected.poll()) {
      release(living.remove(gone));
    }
    NativeProxy handler = new NativeProxy(callbacks);
    ClassLoader loader = NativeProxy.class.getClassLoader();
    Object proxy = Proxy.newProxyInstance(loader, new Class<?>[] {type}, handler);
    living.put(new PhantomReference<>(handler, collected), callbacks);
    return proxy;
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) {
    if (method.getDeclaringClass() == Object.class) {
      if (method.getName().equals("equals")) return proxy == args[0];
      return method.getName().equals("hashCode") ? System.identityHashCode(proxy) : "NativeProxy";
    }
    String failure = dispatch(callbacks, method.getName(), args == null ? new Object[0] : args);
    if (failure != null) throw new RuntimeException(failure);
    return null;
  }

  // Not static, so that the handler cannot be collected during the call.
  private native String dispatch(long callbacks, String method, Object[] args);

  private static native void release(long callbacks);
}
