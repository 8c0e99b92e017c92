# Writes OUT from the word list IN: every line that is all lower-case a-z, upper-cased.
file(STRINGS "${IN}" lines REGEX "^[a-z]+$")
list(JOIN lines "\n" text)
string(TOUPPER "${text}" text)
get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(WRITE "${OUT}.tmp" "${text}\n")
file(RENAME "${OUT}.tmp" "${OUT}")
