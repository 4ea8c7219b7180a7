# The game looks for its data in ../share/orvanta from wherever the program lies.
install(TARGETS orvanta DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/data ${CMAKE_BINARY_DIR}/cloud DESTINATION share/orvanta)
install(FILES cmake/orvanta.desktop DESTINATION share/applications)
install(FILES content/art/logo/logo_mark.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME orvanta.svg)
