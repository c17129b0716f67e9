# Installation and the Debian package (`make package`, or `cpack` in the build folder).
#
#   /usr/bin/scopeforge                        the game
#   /usr/lib/scopeforge/libscopeforge_*.so     its three layers (private: found through RPATH)
#   /usr/share/scopeforge/assets/              authored data and the build's generated files
#   /usr/share/applications/scopeforge.desktop the menu entry, with its icon in hicolor
#   /usr/share/man/man6/scopeforge.6.gz        the man page, from --help
#
# Paths are relative ($ORIGIN), so the unpacked tree runs from any folder; the binary finds
# its assets beside it (app/AssetsLocation) and keeps saves in the user's data folder.
set(SCOPEFORGE_VERSION 0.1.0)
set(SCOPEFORGE_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

set_target_properties(scopeforge PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/scopeforge")
set_target_properties(engine game app PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS scopeforge RUNTIME DESTINATION bin)
install(TARGETS engine game app LIBRARY DESTINATION lib/scopeforge)

# The whole assets folder and, merged into it, what the generators wrote into the build folder.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/scopeforge/assets
        PATTERN "*.swp" EXCLUDE)
install(DIRECTORY ${SCOPEFORGE_GENERATED_DIR}/ DESTINATION share/scopeforge/assets)

install(FILES ${SCOPEFORGE_PACKAGING_DIR}/scopeforge.desktop DESTINATION share/applications)
install(FILES ${SCOPEFORGE_GENERATED_DIR}/Sprites/Logo.png
        DESTINATION share/icons/hicolor/512x512/apps RENAME scopeforge.png)

# Written straight into the install tree (the staging folder under cpack), so two packagings
# at once share no file.
install(CODE "execute_process(COMMAND \${CMAKE_COMMAND}
    -DBINARY=$<TARGET_FILE:scopeforge> -DVERSION=${SCOPEFORGE_VERSION}
    \"-DOUT=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/man/man6/scopeforge.6\"
    -DBUILD_ASSETS=${CMAKE_SOURCE_DIR}/assets \"-DNAME_LINE=merge weapons, then take them on sniper missions\"
    -P ${SCOPEFORGE_PACKAGING_DIR}/ManPage.cmake
    RESULT_VARIABLE manStatus)
  if(NOT manStatus EQUAL 0)
    message(FATAL_ERROR \"the man page could not be made\")
  endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scopeforge)
set(CPACK_PACKAGE_VERSION ${SCOPEFORGE_VERSION})
set(CPACK_PACKAGE_VENDOR "ScopeForge")
set(CPACK_PACKAGE_CONTACT "ScopeForge developers <scopeforge@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Merge weapons, then take them on sniper missions")
set(CPACK_PACKAGE_DESCRIPTION "A single-player game joining two loops around one weapon collection: \
a merge board that earns coins while the game is closed, and first-person sniper missions in 3D.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies from the binaries themselves; the fonts and the GL drivers are read at
# run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
# Stripped as Debian ships binaries; gzip packs fast enough to make the package in every test run.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_OUTPUT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackConfig.cmake)
include(CPack)
