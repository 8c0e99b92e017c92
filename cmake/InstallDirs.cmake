# Where an installed Lexora lives, Debian's way for games: the programs in games/, the word list
# in share/games/lexora/, relative to the install prefix. The program finds its data folder
# relative to its own folder, so the same build works under any prefix (cmake --install
# --prefix, a package, an unpacked package).
include(GNUInstallDirs)
set(LEXORA_INSTALL_GAMESDIR "games" CACHE STRING "Where the programs go, relative to the prefix")
set(LEXORA_INSTALL_GAMEDATADIR "${CMAKE_INSTALL_DATADIR}/games/lexora"
    CACHE STRING "Where the word list goes, relative to the prefix")
set(LEXORA_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/lexora"
    CACHE STRING "Where the documents go, relative to the prefix")
# Any absolute root will do: only the path between the two folders is kept.
file(RELATIVE_PATH LEXORA_DATA_FROM_PROGRAM "/prefix/${LEXORA_INSTALL_GAMESDIR}"
     "/prefix/${LEXORA_INSTALL_GAMEDATADIR}")
