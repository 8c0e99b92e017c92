# Writes OUT from the word list IN: every whole line that is all lower-case a-z, upper-cased,
# one per line. Lines are split at line feeds only: file(STRINGS) would also split a line at
# every byte it does not take for text (accented letters in UTF-8, for one), and keep the
# pieces, so "Düsseldorf" would give "SSELDORF".
file(READ "${IN}" text)
# Each line gets line feeds of its own on both sides, so that one match never takes the line
# feed the next line needs: "\nabc\n\ndef\n".
string(REPLACE "\n" "\n\n" text "\n${text}\n")
string(REGEX MATCHALL "\n[a-z]+\n" words "${text}")
list(JOIN words "" text)
string(REPLACE "\n\n" "\n" text "${text}")
string(REGEX REPLACE "^\n" "" text "${text}")
string(TOUPPER "${text}" text)
get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(WRITE "${OUT}.tmp" "${text}")
file(RENAME "${OUT}.tmp" "${OUT}")
