# The `resources` target turns the content sources into the folder beside the programs.

find_program(PYTHON python3 REQUIRED)
set(packaged ${PROJECT_BINARY_DIR}/resources)

add_custom_target(resources ALL
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/pack_resources.py
          ${PROJECT_SOURCE_DIR}/resources ${packaged}
  COMMENT "Packing resources" VERBATIM)

# Runs tools/<tool>.py with ARGS whenever it or one of DEPENDS has changed.
function(tarsel_content_tool tool)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ARGS;DEPENDS")
  set(script ${PROJECT_SOURCE_DIR}/tools/${tool}.py)
  if(NOT EXISTS ${script})
    return()
  endif()
  add_custom_command(OUTPUT ${tool}.stamp
    COMMAND ${PYTHON} ${script} ${arg_ARGS}
    COMMAND ${CMAKE_COMMAND} -E touch ${tool}.stamp
    DEPENDS ${script} ${arg_DEPENDS} VERBATIM)
  add_custom_target(${tool} DEPENDS ${tool}.stamp)
  add_dependencies(resources ${tool})
endfunction()

file(MAKE_DIRECTORY ${packaged}/Sounds ${packaged}/Fonts)
tarsel_content_tool(make_sounds ARGS ${packaged}/Sounds)

file(GLOB_RECURSE quest_levels CONFIGURE_DEPENDS content/quest/*)
tarsel_content_tool(make_quest_levels ARGS ${PROJECT_SOURCE_DIR}/content/quest ${packaged}
                    DEPENDS ${quest_levels})

# The game's face, and two for the scripts that it lacks.
foreach(font opentype/dosis/Dosis-ExtraBold.otf truetype/dejavu/DejaVuSans-Bold.ttf
             truetype/droid/DroidSansFallbackFull.ttf)
  cmake_path(GET font FILENAME name)
  configure_file(/usr/share/fonts/${font} ${packaged}/Fonts/${name} COPYONLY)
endforeach()
