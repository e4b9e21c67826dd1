# Only the JNI header is needed to build: the Java VM, where there is one, is the host's.
find_path(JAVA_HOME include/jni.h REQUIRED NO_DEFAULT_PATH
          PATHS /usr/lib/jvm/java-17-openjdk-amd64 /usr/lib/jvm/java-17-openjdk-arm64
                /usr/lib/jvm/default-java ENV JAVA_HOME)
target_include_directories(platform SYSTEM PRIVATE ${JAVA_HOME}/include ${JAVA_HOME}/include/linux)

# Compiles the game's Java classes and the stand-ins for a phone's, for `target` to run in a real VM.
function(tarsel_java_stand_ins target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS platform/java/*.java tests/support/java/*.java)
  set(classes ${PROJECT_BINARY_DIR}/java)
  add_custom_command(OUTPUT java.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
    COMMAND ${JAVA_HOME}/bin/javac -encoding UTF-8 -Xlint:all,-auxiliaryclass -Werror -d ${classes} ${sources}
    COMMAND ${CMAKE_COMMAND} -E touch java.stamp
    DEPENDS ${sources} COMMENT "Compiling the Java side" VERBATIM)
  add_custom_target(java_stand_ins DEPENDS java.stamp)
  add_dependencies(${target} java_stand_ins)
  set_source_files_properties(tests/support/StandInPhone.cpp PROPERTIES
    INCLUDE_DIRECTORIES "${JAVA_HOME}/include;${JAVA_HOME}/include/linux"
    COMPILE_DEFINITIONS "TARSEL_JVM=\"${JAVA_HOME}/lib/server/libjvm.so\"")
endfunction()
