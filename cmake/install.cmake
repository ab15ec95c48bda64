# What an installation holds: the program, its desktop entry and icon, the database scripts and
# the documents an administrator needs.
include(GNUInstallDirs)

set(SHOP_DATA_DIR ${CMAKE_INSTALL_DATADIR}/shopclient)
set(SHOP_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/shopclient)

install(TARGETS shopclient RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/shopclient.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/shopclient.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(FILES sql/schema.sql sql/demo.sql DESTINATION ${SHOP_DATA_DIR}/sql)
# The upgrade scripts are picked up when installing, so a new one needs no change here.
install(DIRECTORY sql/ DESTINATION ${SHOP_DATA_DIR}/sql
        FILES_MATCHING REGEX "/upgrade/[^/]+\\.sql$")

install(FILES README.md docs/legacy-import.md DESTINATION ${SHOP_DOC_DIR})
