package com.tarsel.player;

import java.lang.invoke.MethodType;
import java.lang.reflect.Constructor;
import java.lang.reflect.Executable;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;

/**
 * The Java half of JavaObject. Methods are found by name and by the arguments given, so the native
 * side needs no signatures.
 */
final class NativeBridge {
  private NativeBridge() {}

  /** Unlike JNI's FindClass, this sees the app's classes from any thread. */
  static Object findClass(Object name) throws ClassNotFoundException {
    return Class.forName((String) name);
  }

  static Object getStatic(Object type, Object name) throws ReflectiveOperationException {
    return ((Class<?>) type).getField((String) name).get(null);
  }

  static Object construct(Object type, Object arguments) throws ReflectiveOperationException {
    Class<?> owner = (Class<?>) type;
    Object[] args = (Object[]) arguments;
    List<Constructor<?>> candidates = Arrays.asList(owner.getConstructors());
    return choose(candidates, owner.getName(), args).newInstance(args);
  }

  static Object call(Object target, Object name, Object args) throws ReflectiveOperationException {
    if (target == null) throw new NullPointerException(name + " was called on null");
    return invoke(target.getClass(), target, (String) name, (Object[]) args);
  }

  static Object callStatic(Object type, Object name, Object args)
      throws ReflectiveOperationException {
    return invoke((Class<?>) type, null, (String) name, (Object[]) args);
  }

  static Object describe(Object error) {
    Throwable thrown = (Throwable) error;
    return (thrown instanceof InvocationTargetException ? thrown.getCause() : thrown).toString();
  }

  static Object box(boolean value) { return value; }
  static Object box(int value) { return value; }
  static Object box(long value) { return value; }
  static Object box(float value) { return value; }
  static Object box(double value) { return value; }
  // Texts cross as bytes, because JNI's own strings are not real UTF-8.
  static Object box(byte[] utf8) { return new String(utf8, StandardCharsets.UTF_8); }

  static boolean asBoolean(Object value) { return (Boolean) value; }
  static long asLong(Object value) { return ((Number) value).longValue(); }
  static double asDouble(Object value) { return ((Number) value).doubleValue(); }
  static Object asUtf8(Object value) { return ((String) value).getBytes(StandardCharsets.UTF_8); }

  private static Object invoke(Class<?> type, Object target, String name, Object[] args)
      throws ReflectiveOperationException {
    List<Method> candidates = new ArrayList<>();
    collectMethods(type, name, candidates);
    if (target == null) candidates.removeIf(method -> !Modifier.isStatic(method.getModifiers()));
    Method method = choose(candidates, type.getName() + "." + name, args);
    if (!isPublic(method.getDeclaringClass())) method.setAccessible(true);
    return method.invoke(target, args);
  }

  /** An object of a hidden class is best called through the public type that declares the method. */
  private static void collectMethods(Class<?> type, String name, List<Method> found) {
    if (type == null) return;
    if (!isPublic(type)) {
      collectMethods(type.getSuperclass(), name, found);
      for (Class<?> implemented : type.getInterfaces()) collectMethods(implemented, name, found);
    }
    for (Method method : type.getMethods()) {
      if (method.getName().equals(name)) found.add(method);
    }
  }

  /** The first of the narrowest candidates that take the arguments. */
  private static <T extends Executable> T choose(List<T> candidates, String name, Object[] args)
      throws NoSuchMethodException {
    Class<?>[] given = new Class<?>[args.length];
    Arrays.setAll(given, i -> args[i] == null ? null : args[i].getClass());
    T best = null;
    for (T candidate : candidates) {
      if (!accepts(candidate, given)) continue;
      if (best == null || !accepts(candidate, best.getParameterTypes())) best = candidate;
    }
    if (best != null) return best;
    throw new NoSuchMethodException(
        Arrays.stream(given)
            .map(type -> type == null ? "null" : type.getSimpleName())
            .collect(Collectors.joining(", ", name + "(", ")")));
  }

  private static boolean accepts(Executable candidate, Class<?>[] given) {
    Class<?>[] wanted = candidate.getParameterTypes();
    if (wanted.length != given.length) return false;
    for (int i = 0; i < given.length; i++) {
      boolean fits =
          given[i] == null
              ? !wanted[i].isPrimitive()
              : boxed(wanted[i]).isAssignableFrom(boxed(given[i]));
      if (!fits) return false;
    }
    return true;
  }

  private static Class<?> boxed(Class<?> type) {
    return MethodType.methodType(type).wrap().returnType();
  }

  private static boolean isPublic(Class<?> type) {
    return Modifier.isPublic(type.getModifiers());
  }
}
