# cmake --install and the Debian package (cpack, or the "package" target). The folders are set
# in InstallDirs.cmake.

# Debian wants manual pages and changelogs compressed with gzip -9n (no name, no time stamp).
set(LEXORA_GENERATED_DOCS ${CMAKE_BINARY_DIR}/install-docs)
function(lexora_gzip in out)
    add_custom_command(
        OUTPUT ${LEXORA_GENERATED_DOCS}/${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${LEXORA_GENERATED_DOCS}
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${in} ${LEXORA_GENERATED_DOCS}/${out}
        DEPENDS ${in}
        VERBATIM)
endfunction()
lexora_gzip(${CMAKE_SOURCE_DIR}/data/man/lexora.6 lexora.6.gz)
lexora_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog changelog.gz)
add_custom_target(lexora_install_docs ALL DEPENDS
    ${LEXORA_GENERATED_DOCS}/lexora.6.gz ${LEXORA_GENERATED_DOCS}/changelog.gz)
# lexora-script is described on the same page.
file(MAKE_DIRECTORY ${LEXORA_GENERATED_DOCS})
# The copyright file carries the word list's own notice whole, as its Debian package gives it.
file(READ ${CMAKE_SOURCE_DIR}/packaging/copyright LEXORA_COPYRIGHT)
set(LEXORA_WORD_NOTICE /usr/share/doc/wamerican/copyright)
if(EXISTS ${LEXORA_WORD_NOTICE})
    file(READ ${LEXORA_WORD_NOTICE} notice)
    string(REGEX REPLACE "\n$" "" notice "${notice}")
    string(REGEX REPLACE "\n\n" "\n.\n" notice "${notice}")
    string(REGEX REPLACE "\n" "\n " notice "${notice}")
    string(APPEND LEXORA_COPYRIGHT "\nLicense: SCOWL\n ${notice}\n")
else()
    message(WARNING "${LEXORA_WORD_NOTICE} is missing: the copyright file lacks the word list's notice")
endif()
file(WRITE ${LEXORA_GENERATED_DOCS}/copyright "${LEXORA_COPYRIGHT}")
file(CREATE_LINK lexora.6.gz ${LEXORA_GENERATED_DOCS}/lexora-script.6.gz SYMBOLIC)

install(TARGETS lexora lexora-script RUNTIME DESTINATION ${LEXORA_INSTALL_GAMESDIR})
install(FILES ${LEXORA_DATA_DIR}/Words.dic DESTINATION ${LEXORA_INSTALL_GAMEDATADIR})
install(FILES data/io.github.lexora.Lexora.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LEXORA_GENERATED_DIR}/${LEXORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${LEXORA_GENERATED_DOCS}/lexora.6.gz ${LEXORA_GENERATED_DOCS}/lexora-script.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md CHANGELOG.md docs/script.md
              ${LEXORA_GENERATED_DOCS}/copyright ${LEXORA_GENERATED_DOCS}/changelog.gz
        DESTINATION ${LEXORA_INSTALL_DOCDIR})

# The package: lexora_<version>_amd64.deb. Its library dependencies are computed from the
# programs (dpkg-shlibdeps); the fonts the game draws its letters in are named here. Nothing
# the tests or benchmarks use goes in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Lexora developers <lexora@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: find the hidden word by typing trial lines")
set(CPACK_PACKAGE_DESCRIPTION
    "Lexora hides an answer of a chosen length: a dictionary word, its reverse,\n"
    "digits, letters, a mix, or a word a friend typed in. Every character of a\n"
    "trial line is coloured green (right place), red (elsewhere in the answer)\n"
    "or grey (absent). Variants rotate or step the answer between lines, hide the\n"
    "colours behind counts, and play on a horizontal or a vertical board.\n"
    "Includes 34 ready-made levels, worked examples, and lexora-script, which\n"
    "replays a game from a script.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The history is kept through Qt SQL, whose SQLite driver is a package of its own.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
