# What the program says about itself, in one place: the AppStream file and the About box are
# both made from these values (configure_file), so they cannot disagree.
set(LEXORA_APP_ID io.github.lexora.Lexora)
set(LEXORA_SUMMARY "Find the hidden word by typing trial lines")
set(LEXORA_LICENSE GPL-3.0-or-later)
set(LEXORA_LICENSE_NAME "GNU General Public License, version 3 or any later version")
set(LEXORA_COPYRIGHT "Copyright 2026 The Lexora developers")
set(LEXORA_DEVELOPER "The Lexora developers")
# No homepage or bug tracker address: the project has none it can stand behind yet, and
# software centres show whatever is given here as a link.
# The word list's origin, for the About box (the package's copyright file carries its notice).
get_filename_component(LEXORA_WORD_SOURCE_NAME "${LEXORA_WORD_SOURCE}" NAME)
set(LEXORA_WORD_CREDIT
    "Debian's ${LEXORA_WORD_SOURCE_NAME} word list (SCOWL, by Kevin Atkinson and others)")

set(LEXORA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/cmake/metadata.h.in
               ${LEXORA_GENERATED_DIR}/lexora/metadata.h @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/${LEXORA_APP_ID}.metainfo.xml.in
               ${LEXORA_GENERATED_DIR}/${LEXORA_APP_ID}.metainfo.xml @ONLY)
