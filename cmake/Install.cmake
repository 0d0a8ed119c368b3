# The game looks for its content at ../share/kestrun/content from its own file, so the prefix can be moved.
install(TARGETS kestrun DESTINATION bin)
install(DIRECTORY ${contentDir} DESTINATION share/kestrun)
install(FILES ${contentDir}/Art/appIcon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME kestrun.svg)

# The entry names the program by its full path, which `--prefix` settles only while installing.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}/\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/kestrun.desktop.in\" \"${generatedDir}/kestrun.desktop\" @ONLY)")
install(FILES ${generatedDir}/kestrun.desktop DESTINATION share/applications)
