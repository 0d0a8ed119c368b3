# The game reads only the built content folder, which the generators in tools/content fill from content/.
set(contentDir ${CMAKE_BINARY_DIR}/content)
set(generatedDir ${CMAKE_BINARY_DIR}/generated)
add_custom_target(content ALL)

# Runs `tools/content/<name>.py SOURCE_DIR OUTPUT_DIR` whenever it or a file that matches one of the patterns changes.
function(kestrun_generator name)
  set(script ${PROJECT_SOURCE_DIR}/tools/content/${name}.py)
  set(stamp ${CMAKE_BINARY_DIR}/stamps/${name})
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARGN})
  # The list is an input too, so that removing or renaming a file reruns the generator.
  file(CONFIGURE OUTPUT ${stamp}.inputs CONTENT "${inputs}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND Python3::Interpreter -B ${script} ${PROJECT_SOURCE_DIR}/content ${contentDir}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${script} ${PROJECT_SOURCE_DIR}/tools/content/output.py ${stamp}.inputs ${inputs}
    COMMENT "Generating ${name}")
  add_custom_target(content-${name} DEPENDS ${stamp})
  add_dependencies(content content-${name})
endfunction()

kestrun_generator(layouts content/layouts/*.xml content/templates/*.xml)
kestrun_generator(services content/services/*)
kestrun_generator(art content/art/*.svg content/art/*.sheet tools/content/art_*.py)
kestrun_generator(scenery content/levels/scenery.rows content/levels/maps.rows tools/content/sources.py)
kestrun_generator(figures content/figures/* tools/content/figurekit/*.py)
kestrun_generator(actors content/figures/* tools/content/figurekit/*.py tools/content/figures.py)
kestrun_generator(tables content/tables/* content/texts/* content/levels/* content/economy/*
                  tools/content/table_rows/*.py
                  tools/content/scenery.py tools/content/schema.py tools/content/sources.py tools/content/texts.py)

# The tables' enumerations are written while configuring, so that the build sees them as ordinary sources and
# recompiles only the users of a header that changed.
file(GLOB_RECURSE schemas CONFIGURE_DEPENDS content/tables/*.schema)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${schemas} tools/content/table_code.py
             tools/content/schema.py tools/content/table_rows/_rosters.py content/levels/rosters.rows)
execute_process(COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tools/content/table_code.py
                        ${PROJECT_SOURCE_DIR}/content ${generatedDir} COMMAND_ERROR_IS_FATAL ANY)
kestrun_generator(sounds content/sounds/*.toml tools/content/sound/*.py)
