# The game looks for its data in ../share/orvanta from wherever the program lies.
install(TARGETS orvanta DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/data ${CMAKE_BINARY_DIR}/cloud DESTINATION share/orvanta)
install(FILES content/art/logo/logo_mark.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME orvanta.svg)

# The desktop entry names the program and its icon where they were installed, so that it works from
# a prefix that is not on the PATH, such as ~/.local or /opt/orvanta.
install(CODE "
  set(program \"\${CMAKE_INSTALL_PREFIX}/bin/orvanta\")
  set(icon \"\${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps/orvanta.svg\")
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/orvanta.desktop.in
    ${CMAKE_BINARY_DIR}/orvanta.desktop @ONLY)
  file(INSTALL ${CMAKE_BINARY_DIR}/orvanta.desktop
    DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
")
